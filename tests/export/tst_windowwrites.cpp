#include "../common/specialfiles.h"
#include "app/quizbuttons.h"
#include "app/tscalec.h"
#include "app/worksheetdialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Every file the window writes: Save Picture As, and the worksheet dialog's
// Save PDF, Print... to a PDF file, Save ODT and Save Quiz in both formats.
enum class WindowWriter { Picture, Pdf, Print, Odt, Moodle, Qti };
enum class Target { FullDisk, DeviceNode, LinkToAFile };

// Prints the dialog's sheet to `path` through the print dialog, as a user
// does: the dialog's own file field, and Yes to its question whether to
// replace a file.
void printToFile(WorksheetDialog& dialog, const QString& path)
{
    bool typed = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &dialog, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::Yes)->click();
        } else if (auto* print = qobject_cast<QPrintDialog*>(modal); print && !typed) {
            typed = true;
            print->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(path);
            print->accept();
        }
    });
    answer.start(10);
    dialog.printButton->click();
}

// Writes with `writer` to `path`; true when the window took it for written.
// What the window shows of a failure goes to `shown`.
bool writeFromWindow(WindowWriter writer, const QString& path, QStringList& shown)
{
    const auto show = [&shown](const QString& message) { shown << message; };
    if (writer == WindowWriter::Picture) {
        TScalec window;
        window.showSaveError = show;
        window.TabbedNotebook1->setCurrentIndex(2);
        return window.savePicture(path, 1);
    }
    WorksheetDialog dialog(show);
    dialog.start(startupExercises(), Instrument::Balance);
    QuizButtons buttons(&dialog);
    const bool started = [&] {
        switch (writer) {
        case WindowWriter::Pdf:
            return dialog.savePdf(path);
        case WindowWriter::Print:
            printToFile(dialog, path);
            return true;
        case WindowWriter::Odt:
            return buttons.save(path, QuizFileFormat::OpenDocument);
        case WindowWriter::Moodle:
            return buttons.save(path, QuizFileFormat::MoodleXml);
        default:
            return buttons.save(path, QuizFileFormat::QtiPackage);
        }
    }();
    // The dialog writes in the background; what it shows once done tells.
    return started && QTest::qWaitFor([&dialog] { return !dialog.fileJobRunning(); }, 60000) && shown.isEmpty();
}

} // namespace

Q_DECLARE_METATYPE(WindowWriter)
Q_DECLARE_METATYPE(Target)

// The window's writers all write where the user points, and only there: a
// full disk keeps the earlier file and says why, a device is written as it
// is, a link leads to the file it names.
class TestWindowWrites : public QObject {
    Q_OBJECT
private slots:
    void writesWhereTheUserPoints_data();
    void writesWhereTheUserPoints();
};

void TestWindowWrites::writesWhereTheUserPoints_data()
{
    QTest::addColumn<WindowWriter>("writer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Target>("target");
    const std::tuple<const char*, WindowWriter, const char*> writers[] = {
        {"Save Picture As", WindowWriter::Picture, "picture.png"},
        {"Save PDF", WindowWriter::Pdf, "sheet.pdf"},
        {"Print to a PDF file", WindowWriter::Print, "printed.pdf"},
        {"Save ODT", WindowWriter::Odt, "sheet.odt"},
        {"Save Quiz, Moodle XML", WindowWriter::Moodle, "bank.xml"},
        {"Save Quiz, QTI", WindowWriter::Qti, "package.zip"},
    };
    const std::pair<const char*, Target> targets[] = {
        {"a full disk", Target::FullDisk},
        {"a device node", Target::DeviceNode},
        {"a link to a file", Target::LinkToAFile},
    };
    for (const auto& [writerName, writer, name] : writers)
        for (const auto& [targetName, target] : targets)
            QTest::addRow("%s, %s", writerName, targetName) << writer << QString::fromLatin1(name) << target;
}

void TestWindowWrites::writesWhereTheUserPoints()
{
    QFETCH(WindowWriter, writer);
    QFETCH(QString, name);
    QFETCH(Target, target);
    const QTemporaryDir folder;
    const QString disk = folder.filePath(QStringLiteral("disk"));
    const SmallDisk smallDisk(disk, 4 << 20);
    const QString path = QDir(disk).filePath(name);
    const QString linked = QDir(disk).filePath(QStringLiteral("earlier"));
    const QByteArray earlier = "the teacher's earlier file";
    switch (target) {
    case Target::FullDisk:
        if (!smallDisk.mounted())
            QSKIP("This process may not mount a small disk");
        writeFile(path, earlier);
        QVERIFY(smallDisk.fill(QStringLiteral("filler")));
        break;
    case Target::DeviceNode:
        if (!makeDeviceNode(path, nullDevice))
            QSKIP("This process may not make a device node");
        break;
    case Target::LinkToAFile:
        writeFile(linked, earlier);
        QVERIFY(QFile::link(QStringLiteral("earlier"), path));
        break;
    }
    const QStringList before = entries(disk);

    QStringList shown;
    const bool written = writeFromWindow(writer, path, shown);
    QCOMPARE(entries(disk), before);
    switch (target) {
    case Target::FullDisk:
        QVERIFY(!written);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains(QDir::toNativeSeparators(path)) && shown[0].contains(u"No space left on device"),
                 qPrintable(shown[0]));
        QCOMPARE(contents(path), earlier);
        break;
    case Target::DeviceNode:
        QVERIFY2(written, qPrintable(shown.join(u'\n')));
        QCOMPARE(fileKind(path), mode_t(S_IFCHR));
        break;
    case Target::LinkToAFile:
        QVERIFY2(written, qPrintable(shown.join(u'\n')));
        QCOMPARE(fileKind(path), mode_t(S_IFLNK));
        QVERIFY(contents(linked) != earlier);
        QVERIFY(contents(linked).size() > 1000);
        break;
    }
}

int runWindowWriteTests(int argc, char** argv)
{
    TestWindowWrites test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowwrites.moc"
