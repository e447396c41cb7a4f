/*
 * Checks how a picture becomes a PNG file at two levels. The lower tests call savePng and
 * pngFileName directly, reading files back to compare pixels and resolution, and making saves fail
 * to see that an earlier file survives. The upper tests drive a TScalec window, through
 * savePicture or its save dialog, with timers playing the user while the modal dialog blocks. The
 * tests share one temporary folder, which init() makes anew and cleanup() deletes around each test
 * row, so rows cannot see each other's files.
 */
#include "exportfixtures.h"
#include "../common/specialfiles.h"
#include "app/tscalec.h"
#include "export/picturefile.h"
#include "cylinder/cylinderpage.h"
#include "ruler/rulerpage.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/fsuid.h>
#include <unistd.h>

namespace {

// A picture of noise, which does not compress: its PNG takes some 3 bytes a
// pixel (300 x 300 some hundred kilobytes, 60 x 60 some 11).
QImage noisyPicture(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    // The fixed seed gives the same noise on each run, so the PNG's size, which the disk-full rows
    // depend on, does not vary.
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000);
    return image;
}

// A folder this process cannot write to, root included: as root the file
// system checks run as nobody until the guard goes.
class UnwritableFolder {
public:
    // As user 65534 the process is neither root nor the folder's owner, so the permissions for
    // others apply to it. They allow reading and entering, which leaves writing as the thing
    // refused. On Linux setfsuid acts on the calling thread alone, so the save has to run on the
    // thread that made this guard.
    explicit UnwritableFolder(const QString& path) : m_path(path)
    {
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        if (geteuid() == 0)
            setfsuid(65534);
    }
    ~UnwritableFolder()
    {
        // The user goes back first: nobody does not own the folder and could not change its
        // permissions. geteuid() still answers 0 here because setfsuid leaves the effective user
        // alone. The write permission must return too, or an ordinary user could not delete the
        // folder's files in cleanup().
        if (geteuid() == 0)
            setfsuid(0);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QString m_path;
};

// How a save is made to fail. DiskFull is played by a limit on file size, which is why its rows
// expect "File too large" and not the message of a disk without space.
enum class Failure { MissingFolder, FolderIsAFile, UnwritableFolder, NameTooLong, DiskFull };

} // namespace

// Lets Failure be a column of a test table, whose values are stored by meta type. The macro has to
// stand at global scope, after the unnamed namespace closes.
Q_DECLARE_METATYPE(Failure)

// Saving pictures to PNG files: the file name, the atomic write and its
// failures, and "Save Picture As..." in the window.
class TestSave : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void pngFileName_data();
    void pngFileName();
    void savesAndOverwrites();
    void failedSaveLeavesEverythingAsItWas_data();
    void failedSaveLeavesEverythingAsItWas();

    void windowSavesWhatCopyTakes_data();
    void windowSavesWhatCopyTakes();
    void windowSaveFailureIsReported();
    void saveDialogPrintResolution();
    void saveDialogAsksAboutTheFileItWrites_data();
    void saveDialogAsksAboutTheFileItWrites();
    void saveDialogStartsInAFolderItCanRead_data();
    void saveDialogStartsInAFolderItCanRead();

private:
    // Set from init() to cleanup(), and null outside a test row.
    std::unique_ptr<QTemporaryDir> folder;
};

void TestSave::init()
{
    folder = std::make_unique<QTemporaryDir>();
    // When this fails, Qt Test skips the test function, so the tests may use the folder without
    // checking it.
    QVERIFY(folder->isValid());
}

void TestSave::cleanup()
{
    folder.reset();
}

void TestSave::pngFileName_data()
{
    // The rows ask for ".png" to be added unless the path already ends in it, in either case.
    // Another suffix stays, so "ruler.jpg" becomes "ruler.jpg.png", and a ".png" in a folder's
    // name does not count.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("no suffix") << "/tmp/ruler" << "/tmp/ruler.png";
    QTest::newRow("png") << "/tmp/ruler.png" << "/tmp/ruler.png";
    QTest::newRow("capital PNG") << "/tmp/ruler.PNG" << "/tmp/ruler.PNG";
    QTest::newRow("other suffix") << "/tmp/ruler.jpg" << "/tmp/ruler.jpg.png";
    QTest::newRow("png in the folder only") << "/tmp/pictures.png/ruler" << "/tmp/pictures.png/ruler.png";
    QTest::newRow("png without dot") << "/tmp/rulerpng" << "/tmp/rulerpng.png";
}

void TestSave::pngFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    // The "::" is needed: inside the class the plain name means this test method, which hides the
    // function under test.
    QCOMPARE(::pngFileName(path), fileName);
}

void TestSave::savesAndOverwrites()
{
    const QString path = folder->filePath(QStringLiteral("picture.png"));
    QImage first = patterned(40, 30);
    first.setDotsPerMeterX(5400);
    first.setDotsPerMeterY(5400);
    QCOMPARE(savePng(first, path), QString());
    const QImage read(path);
    // Comparing two QImages also compares their formats, and the PNG reader picks its own, hence
    // the conversion. The comparison ignores resolution, so that is checked separately below.
    QCOMPARE(read.convertToFormat(QImage::Format_RGB32), first);
    QCOMPARE(read.dotsPerMeterX(), 5400);
    QCOMPARE(read.dotsPerMeterY(), 5400);

    // A different shape from the first, 70 x 20 after 40 x 30, so remains of the earlier picture
    // could not pass for this one.
    const QImage second = patterned(70, 20);
    QCOMPARE(savePng(second, path), QString());
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), second);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("picture.png")});
}

void TestSave::failedSaveLeavesEverythingAsItWas_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder does not exist") << Failure::MissingFolder << 300 << "No such file or directory";
    QTest::newRow("folder is a file") << Failure::FolderIsAFile << 300 << "Not a directory";
    QTest::newRow("read-only folder") << Failure::UnwritableFolder << 300 << "Permission denied";
    QTest::newRow("name the file system refuses") << Failure::NameTooLong << 300 << "File name too long";
    QTest::newRow("disk fills during the write") << Failure::DiskFull << 300 << "File too large";
    // Smaller than a file's write buffer, as every real picture is: only an
    // unbuffered write meets the full disk while it can still say so.
    QTest::newRow("disk fills, small picture") << Failure::DiskFull << 60 << "File too large";
}

void TestSave::failedSaveLeavesEverythingAsItWas()
{
    QFETCH(Failure, failure);
    QFETCH(int, side);
    QFETCH(QString, reason);
    // This earlier file is the save's own target for the read-only folder and the full disk,
    // stands in the place of a folder for FolderIsAFile, and is a bystander for the other two.
    const QString old = folder->filePath(QStringLiteral("picture.png"));
    const QByteArray oldBytes = "an earlier picture";
    writeFile(old, oldBytes);
    const QImage picture = noisyPicture(side);

    QString error;
    switch (failure) {
    case Failure::MissingFolder:
        error = savePng(picture, folder->filePath(QStringLiteral("missing/picture.png")));
        break;
    case Failure::FolderIsAFile:
        error = savePng(picture, old + QStringLiteral("/picture.png"));
        break;
    case Failure::UnwritableFolder: {
        // The guard lives to the end of this case's block, so the folder is writable again before
        // the checks below and before cleanup().
        const UnwritableFolder readOnly(folder->path());
        error = savePng(picture, old);
        break;
    }
    case Failure::NameTooLong:
        // 304 characters with the suffix, past the 255 bytes that common Linux file systems allow
        // for one name.
        error = savePng(picture, folder->filePath(QString(300, QLatin1Char('r')) + QStringLiteral(".png")));
        break;
    case Failure::DiskFull: {
        // 4096 bytes is below both pictures: the 60 x 60 one needs about 60 x 60 x 3 = 10800. The
        // limit ends with the block, before the results are checked.
        const FileSizeLimit full(4096);
        error = savePng(picture, old);
        break;
    }
    }
    QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
    QCOMPARE(contents(old), oldBytes);
    // No temporary file is left behind.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("picture.png")});
}

void TestSave::windowSavesWhatCopyTakes_data()
{
    // Print scale is four times the screen's, 4 x 5400 = 21600 for the ruler. For the other pages
    // 15118 is not 4 x 3780 = 15120: 15118 / 4 = 3779.5, which rounds to 3780. The resolution must
    // therefore be scaled before it is rounded.
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("pixelsPerMetre");
    QTest::newRow("ruler, screen") << 0 << 1 << 5400;
    QTest::newRow("ruler, print") << 0 << 4 << 21600;
    QTest::newRow("cylinder, screen") << 1 << 1 << 3780;
    QTest::newRow("cylinder, print") << 1 << 4 << 15118;
    QTest::newRow("balance, screen") << 2 << 1 << 3780;
    QTest::newRow("balance, print") << 2 << 4 << 15118;
    QTest::newRow("thermometer, screen") << 3 << 1 << 3780;
    QTest::newRow("thermometer, print") << 3 << 4 << 15118;
    QTest::newRow("caliper, screen") << 4 << 1 << 3780;
    QTest::newRow("caliper, print") << 4 << 4 << 15118;
}

// The file holds the very picture the matching copy puts on the clipboard.
void TestSave::windowSavesWhatCopyTakes()
{
    QFETCH(int, page);
    QFETCH(int, scale);
    QFETCH(int, pixelsPerMetre);
    TScalec window;
    FakeClipboard clipboard;
    window.copier.setClipboard(clipboard);
    window.TabbedNotebook1->setCurrentIndex(page);
    (scale == 1 ? window.Copy1 : window.CopyPrint1)->trigger();
    // Given without a suffix, so the test also shows that savePicture adds ".png".
    const QString path = folder->filePath(QStringLiteral("saved"));
    QVERIFY(window.savePicture(path, scale));
    const QImage saved(path + QStringLiteral(".png"));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), clipboard.held);
    QCOMPARE(saved.dotsPerMeterX(), pixelsPerMetre);
    QCOMPARE(saved.dotsPerMeterY(), pixelsPerMetre);
}

void TestSave::windowSaveFailureIsReported()
{
    TScalec window;
    FakeClipboard clipboard;
    window.copier.setClipboard(clipboard);
    QStringList shown;
    // Collects the message in place of the window's own way of showing it, so no dialog waits for
    // an answer.
    window.showSaveError = [&](const QString& message) { shown << message; };
    window.TabbedNotebook1->setCurrentIndex(0);
    // A deep copy, so that drawing into the page's bitmap during the save could not change it as
    // well. The save below uses print scale, and the picture on the page must come out the same.
    const QImage before = window.rulerPage->rulerim()->Bitmap().image().copy();
    const QString path = folder->filePath(QStringLiteral("missing/ruler"));
    QVERIFY(!window.savePicture(path, 4));
    QCOMPARE(shown.size(), 1);
    // The message has to name the file that was tried, with ".png" added, not the path as given.
    QVERIFY2(shown[0].contains(QDir::toNativeSeparators(path + QStringLiteral(".png"))), qPrintable(shown[0]));
    QVERIFY2(shown[0].contains(QStringLiteral("No such file or directory")), qPrintable(shown[0]));
    QCOMPARE(clipboard.calls, 0);
    QCOMPARE(window.rulerPage->rulerim()->Bitmap().image(), before);
}

// Through the dialog: the print-resolution file type, and a name typed
// without ".png".
void TestSave::saveDialogPrintResolution()
{
    TScalec window;
    FakeClipboard clipboard;
    window.copier.setClipboard(clipboard);
    window.TabbedNotebook1->setCurrentIndex(0);
    QFileDialog* dialog = window.saveDialog();
    QCOMPARE(dialog->nameFilters().size(), 2);
    QString suggested;
    // Queued before the trigger below, which does not return until the dialog closes; the lambda
    // runs inside the dialog's event loop. The suggested name is read first because the later
    // calls replace it.
    QTimer::singleShot(0, dialog, [&] {
        suggested = dialog->selectedFiles().value(0);
        dialog->setDirectory(folder->path());
        dialog->selectNameFilter(dialog->nameFilters().at(1));
        dialog->selectFile(QStringLiteral("worksheet"));
        // The cast is needed because accept() is protected in QFileDialog but public in QDialog.
        // It is virtual, so the file dialog's version still runs.
        static_cast<QDialog*>(dialog)->accept(); // the dialog's own accept, which checks the name
    });
    window.SavePicture1->trigger();
    QVERIFY2(suggested.endsWith(QStringLiteral("/ruler.png")), qPrintable(suggested));
    QCOMPARE(clipboard.calls, 0);
    const QImage saved(folder->filePath(QStringLiteral("worksheet.png")));
    // At print scale: 2280 x 480 is four times 570 x 120, as 21600 is four times 5400.
    QCOMPARE(saved.size(), QSize(2280, 480));
    QCOMPARE(saved.dotsPerMeterX(), 21600);
}

void TestSave::saveDialogAsksAboutTheFileItWrites_data()
{
    // `existing` is on disk beforehand, `typed` goes into the dialog, and `replace` is the answer
    // to a question. An empty `written` means that nothing is saved, and an empty `asked` that no
    // question may appear.
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("asked");
    QTest::newRow("\".png\" added to an existing file, kept") << "notes.txt.png" << "notes.txt" << false << ""
                                                             << "notes.txt.png";
    QTest::newRow("\".png\" added to an existing file, replaced")
        << "notes.txt.png" << "notes.txt" << true << "notes.txt.png" << "notes.txt.png";
    QTest::newRow("the typed name exists, the file written does not")
        << "lesson.txt" << "lesson.txt" << false << "lesson.txt.png" << "";
    QTest::newRow("the typed name exists with \".png\"") << "sheet.png" << "sheet.png" << true << "sheet.png"
                                                        << "sheet.png";
}

// The question about replacing a file names the file that is written, and an
// answer of No leaves it alone and asks for a name again.
void TestSave::saveDialogAsksAboutTheFileItWrites()
{
    QFETCH(QString, existing);
    QFETCH(QString, typed);
    QFETCH(bool, replace);
    QFETCH(QString, written);
    QFETCH(QString, asked);
    const QByteArray earlier = "an earlier file";
    writeFile(folder->filePath(existing), earlier);
    TScalec window;
    window.TabbedNotebook1->setCurrentIndex(1);
    QFileDialog* dialog = window.saveDialog();
    dialog->setDirectory(folder->path());
    int dialogsShown = 0;
    QStringList questions;
    // Answers whatever the save asks, as a user would: the dialog with the
    // typed name, the question with `replace`, and the dialog shown again with
    // Cancel.
    QTimer answer;
    // Fires every 10 ms in the event loops that run under the trigger below, and acts on whichever
    // modal widget is in front at that moment.
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            questions << box->text();
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        } else if (QApplication::activeModalWidget() == dialog && dialog->isVisible()) {
            // A second showing means the save asked for a name again. Cancelling it ends the save;
            // typing the same name again would bring the same question back without end.
            if (++dialogsShown > 1) {
                dialog->reject();
                return;
            }
            // Typed over the suggested name, as a user types it.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    answer.start(10);
    window.SavePicture1->trigger();
    answer.stop();

    const QStringList expectedQuestions = asked.isEmpty()
        ? QStringList()
        : QStringList{QStringLiteral("%1 already exists.\nDo you want to replace it?")
                          .arg(QDir::toNativeSeparators(folder->filePath(asked)))};
    QCOMPARE(questions, expectedQuestions);
    // An answer of No shows the dialog twice, first for the name and then again after the refusal;
    // any other row shows it once.
    QCOMPARE(dialogsShown, written.isEmpty() ? 2 : 1);
    if (written != existing)
        QCOMPARE(contents(folder->filePath(existing)), earlier);
    // The existing file holds plain text, so reading a picture of the page's size from this path
    // proves that it was written, also where it replaced that file.
    if (!written.isEmpty())
        QCOMPARE(QImage(folder->filePath(written)).size(), window.cylinderPage->copySize());
    // For "lesson.txt" this gives "lesson.txt" and "lesson.txt.png"; for a replaced or kept file,
    // the one name. Sorted, as entryList() returns names in order.
    QStringList files{existing};
    if (!written.isEmpty() && written != existing)
        files << written;
    files.sort();
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), files);
}

void TestSave::saveDialogStartsInAFolderItCanRead_data()
{
    // A null string stands for HOME unset; other values are names inside the test's folder, where
    // "file" exists as a file and "missing" does not exist.
    QTest::addColumn<QString>("home");
    QTest::newRow("HOME unset") << QString();
    QTest::newRow("HOME names no folder") << QStringLiteral("missing");
    QTest::newRow("HOME names a file") << QStringLiteral("file");
}

void TestSave::saveDialogStartsInAFolderItCanRead()
{
    QFETCH(QString, home);
    writeFile(folder->filePath(QStringLiteral("file")), "not a folder");
    const QByteArray oldHome = qgetenv("HOME");
    if (home.isNull())
        qunsetenv("HOME");
    else
        qputenv("HOME", folder->filePath(home).toLocal8Bit());
    const QString working = QDir::currentPath();
    // With no usable HOME the dialog is expected to open in the working directory, so that is made
    // a known folder before the window is built.
    QVERIFY(QDir::setCurrent(folder->path()));
    TScalec window;
    const QString opened = window.saveDialog()->directory().absolutePath();
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // later tests in a folder that cleanup() deletes.
    QDir::setCurrent(working);
    qputenv("HOME", oldHome);
    QCOMPARE(opened, QDir(folder->path()).absolutePath());
}

// Runs the tests above for a caller that has already made the QApplication their windows need.
// Returns 0 when all pass.
int runSaveTests(int argc, char** argv)
{
    TestSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_save.moc"
