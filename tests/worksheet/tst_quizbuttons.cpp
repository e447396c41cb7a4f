/*
 * Drives the quiz and worksheet export buttons through a real window, its worksheet dialog and the
 * file dialogs, then reads back what was written. Each test opens the dialog with withDialog and
 * does its work in a callback while the dialog is up. File dialogs block the click that opens
 * them, so acceptWhenShown queues their answers beforehand. Save errors go into a list instead of
 * a message box, and the saved files are checked by unzipping or parsing them.
 */
#include "dialogdriver.h"
#include "quizfixtures.h"
#include "zipentries.h"

#include "app/quizbuttons.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A file that cannot be opened reads as empty, so a save that never happened fails in the
// comparisons that follow.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// File > Export Quiz... and the worksheet dialog's Save ODT... and Save
// Quiz..., driven through their widgets.
class TestQuizButtons : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init and cleanup around every test function and around each row of its data,
    // so counts and file types chosen in one row do not reach the next.
    void init();
    void cleanup();

    void exportQuizOpensTheWorksheetDialog();
    void buttonsFollowTheSheetsProblems();
    void savesQuizOfTheTypeChosen_data();
    void savesQuizOfTheTypeChosen();
    void asksBeforeReplacingTheFileNamed_data();
    void asksBeforeReplacingTheFileNamed();
    void savesOdtThroughItsFileDialog();
    void failedSaveIsShown();

private:
    // Opens the dialog from `action`, runs `drive` in it, then closes it.
    void withDialog(QAction* action, const std::function<void(WorksheetDialog*)>& drive);
    // Accepts `files` on `name` in `folder` once it shows, after `choose`.
    static void acceptWhenShown(QFileDialog* files, const QString& folder, const QString& name,
                                const std::function<void()>& choose = {});

    // Made in init and released in cleanup, so it is there only while a test runs.
    std::unique_ptr<TScalec> window;
    QStringList errors;
};

void TestQuizButtons::init()
{
    window = std::make_unique<TScalec>();
    errors.clear();
    // The window reports failed saves through this hook. Collecting the messages lets a test read
    // them without a message box waiting for a click.
    window->showSaveError = [this](const QString& message) { errors << message; };
}

void TestQuizButtons::cleanup()
{
    // Without this the old window would still be alive while init builds the next, since the new
    // one is made before it replaces the old.
    window.reset();
}

void TestQuizButtons::withDialog(QAction* action, const std::function<void(WorksheetDialog*)>& drive)
{
    // A failing QVERIFY returns only from the function or lambda it stands in. The test is marked
    // as failed, but its caller carries on.
    QVERIFY(driveWorksheetDialog(*window, action, drive));
}

void TestQuizButtons::acceptWhenShown(QFileDialog* files, const QString& folder, const QString& name,
                                      const std::function<void()>& choose)
{
    // Has to be queued before the click that opens the dialog: the click does not return until the
    // dialog closes, and the dialog's own event loop fires this timer. The captures are copies, as
    // the caller's arguments may be gone by then.
    QTimer::singleShot(0, files, [=] {
        files->setDirectory(folder);
        // The type comes before the name, because choosing one in a save dialog can change the
        // ending of a name already entered.
        if (choose)
            choose();
        files->selectFile(name);
        // QFileDialog makes accept protected, while it is public in QDialog. The call is virtual,
        // so the file dialog's own version still runs.
        static_cast<QDialog*>(files)->accept();
    });
}

void TestQuizButtons::exportQuizOpensTheWorksheetDialog()
{
    withDialog(window->ExportQuiz1, [&](WorksheetDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Export Quiz"));
        // The default button is the one that Enter presses, so each menu entry must hand it to its
        // own kind of export.
        QVERIFY(window->quizButtons()->saveQuizButton->isDefault());
        QVERIFY(!dialog->savePdfButton->isDefault());
        // The same settings as the worksheet's: 4 of the page showing.
        QCOMPARE(dialog->counts[window->TabbedNotebook1->currentIndex()]->value(), 4);
    });
    // Opened after the quiz export in the same window, so a title or default button left over from
    // that would show here.
    withDialog(window->MakeWorksheet1, [&](WorksheetDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Make Worksheet"));
        QVERIFY(dialog->savePdfButton->isDefault());
        QVERIFY(!window->quizButtons()->saveQuizButton->isDefault());
    });
}

void TestQuizButtons::buttonsFollowTheSheetsProblems()
{
    withDialog(window->ExportQuiz1, [&](WorksheetDialog* dialog) {
        QuizButtons* buttons = window->quizButtons();
        QVERIFY(buttons->saveOdtButton->isEnabled());
        QVERIFY(buttons->saveQuizButton->isEnabled());
        // With every count at 0 there is nothing to export, and both buttons must go dead while
        // the dialog stays open.
        for (QSpinBox* count : dialog->counts)
            count->setValue(0);
        QVERIFY(!buttons->saveOdtButton->isEnabled());
        QVERIFY(!buttons->saveQuizButton->isEnabled());
        // A single count above 0 is enough to bring them back.
        dialog->counts[1]->setValue(2);
        QVERIFY(buttons->saveOdtButton->isEnabled());
        QVERIFY(buttons->saveQuizButton->isEnabled());
    });
}

void TestQuizButtons::savesQuizOfTheTypeChosen_data()
{
    // The columns are the presses of Down in the type list, the name typed, the name expected on
    // disk and whether the file should be a zip.
    QTest::addColumn<int>("typeSteps");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("zip");
    QTest::newRow("Moodle XML, the first type") << 0 << "bank" << "bank.xml" << false;
    QTest::newRow("QTI package, one step down the types") << 1 << "bank" << "bank.zip" << true;
    QTest::newRow("a zip's name under Moodle's type") << 0 << "quiz2.zip" << "quiz2.zip" << true;
    QTest::newRow("an XML name under QTI's type") << 1 << "quiz2.xml" << "quiz2.xml" << false;
    // The ending is matched whatever its case, and the name keeps the capitals it was typed with.
    QTest::newRow("an ending in capitals") << 0 << "QUIZ.ZIP" << "QUIZ.ZIP" << true;
    // An ending that is neither type's is kept and the type's is added after it, so "bank.v2"
    // becomes "bank.v2.zip" and not "bank.zip".
    QTest::newRow("another ending, QTI's type") << 1 << "bank.v2" << "bank.v2.zip" << true;
    QTest::newRow("another ending, Moodle's type") << 0 << "bank.v2" << "bank.v2.xml" << false;
}

// The type is chosen in the file dialog's list and the name typed, as a user
// does: the name's ending decides what the file holds; a name with neither
// ending gets the type's.
void TestQuizButtons::savesQuizOfTheTypeChosen()
{
    QFETCH(int, typeSteps);
    QFETCH(QString, typed);
    QFETCH(QString, fileName);
    QFETCH(bool, zip);
    QTemporaryDir folder;
    WorksheetSettings settings;
    withDialog(window->ExportQuiz1, [&](WorksheetDialog* dialog) {
        dialog->counts[0]->setValue(1);
        dialog->counts[2]->setValue(2);
        // Copied out of the dialog so that the expected number can be worked out after it has
        // closed. It is not simply 1 + 2, as the other counts keep what the dialog opened with.
        settings = dialog->settings();
        QFileDialog* files = window->quizButtons()->quizDialog();
        acceptWhenShown(files, folder.path(), typed, [files, typeSteps] {
            // This is the object name of the type list in Qt's own file dialog, so the lookup
            // relies on that dialog being used and not the platform's.
            auto* types = files->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; i < typeSteps; ++i)
                QTest::keyClick(types, Qt::Key_Down);
        });
        window->quizButtons()->saveQuizButton->click();
    });
    QCOMPARE(errors, QStringList());
    // The list must match exactly, so a second file under the name as typed, or one left over from
    // saving, fails too.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{fileName});
    const QByteArray bytes = contents(folder.filePath(fileName));
    const std::size_t expected = makeExercises(settings.request).size();
    // Counted by name: only the items may begin with "question", since a picture doing so would
    // push the count above the number of exercises.
    if (zip) {
        std::size_t items = 0;
        for (const ZipEntry& entry : zipEntries(bytes))
            items += entry.name.startsWith(QStringLiteral("question")) ? 1 : 0;
        QCOMPARE(items, expected);
    } else {
        // Parsing as XML also shows that the ending, not the chosen type, decided the content. One
        // answer element is expected for each exercise.
        const auto root = parseXml(bytes);
        QVERIFY(root);
        QCOMPARE(root->all(QStringLiteral("answer")).size(), expected);
    }
}

void TestQuizButtons::asksBeforeReplacingTheFileNamed_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("Yes replaces it") << true;
    QTest::newRow("No keeps it") << false;
}

// "bank.v2" typed under Moodle's type is saved as "bank.v2.xml": a file of
// that name is the one the question is about, since the file dialog only saw
// the name as typed.
void TestQuizButtons::asksBeforeReplacingTheFileNamed()
{
    QFETCH(bool, replace);
    QTemporaryDir folder;
    const QString earlier = folder.filePath(QStringLiteral("bank.v2.xml"));
    {
        // The inner block closes the file, so its text is on disk before the export looks at it.
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the teacher's earlier bank");
    }
    QString asked;
    withDialog(window->ExportQuiz1, [&](WorksheetDialog*) {
        QFileDialog* files = window->quizButtons()->quizDialog();
        acceptWhenShown(files, folder.path(), QStringLiteral("bank.v2"), {});
        // Polls, because the click below blocks through both the file dialog and the question.
        // While the file dialog is the active one the cast gives null and the timer simply tries
        // again 10 ms later.
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = box->text();
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            }
        });
        answer.start(10);
        window->quizButtons()->saveQuizButton->click();
    });
    // Names the full path with the added ending. If the question never came up, asked is still
    // empty and this fails.
    QCOMPARE(asked, QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(earlier));
    // Tests both rows at once: after Yes the old text must be gone, after No it must still be
    // there.
    QCOMPARE(contents(earlier) == "the teacher's earlier bank", !replace);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("bank.v2.xml")});
}

void TestQuizButtons::savesOdtThroughItsFileDialog()
{
    QTemporaryDir folder;
    std::size_t expected = 0;
    withDialog(window->MakeWorksheet1, [&](WorksheetDialog* dialog) {
        dialog->counts[1]->setValue(3);
        // Worked out while the dialog is open, from the same settings that the save will use.
        expected = makeExercises(dialog->settings().request).size();
        acceptWhenShown(window->quizButtons()->odtDialog(), folder.path(), QStringLiteral("sheet"));
        window->quizButtons()->saveOdtButton->click();
    });
    QCOMPARE(errors, QStringList());
    const auto entries = zipEntries(contents(folder.filePath(QStringLiteral("sheet.odt"))));
    QVERIFY(!entries.empty());
    // OpenDocument wants this entry first in the archive, so that the file's type can be told from
    // its opening bytes.
    QCOMPARE(entries[0].name, QStringLiteral("mimetype"));
    const auto content = parseXml(findEntry(entries, QStringLiteral("content.xml"))->bytes);
    QVERIFY(content);
    QCOMPARE(content->all(QStringLiteral("frame")).size(), expected);
}

void TestQuizButtons::failedSaveIsShown()
{
    withDialog(window->ExportQuiz1, [&](WorksheetDialog* dialog) {
        // True although the folder does not exist: save only tells that the job was started, and
        // the failure arrives later through showSaveError.
        QVERIFY(window->quizButtons()->save(QStringLiteral("/nonexistent/quiz.zip"), QuizFileFormat::QtiPackage));
        // The message exists only once the job has ended, so both the label and the error list are
        // read after this wait.
        QVERIFY(waitForFileJob(dialog));
        QCOMPARE(dialog->statusLabel->text(), errors.value(0));
        QVERIFY(window->quizButtons()->save(QStringLiteral("/nonexistent/sheet.odt"), QuizFileFormat::OpenDocument));
    });
    // Checked before the indexed reads below, which need both messages to be there.
    QCOMPARE(errors.size(), 2);
    // Only the start is compared, since the text after the line break gives the reason and can
    // vary with the system.
    QVERIFY2(errors[0].startsWith(QStringLiteral("Cannot save the quiz as \"/nonexistent/quiz.zip\":\n")),
             qPrintable(errors[0]));
    QVERIFY2(errors[1].startsWith(QStringLiteral("Cannot save the worksheet as \"/nonexistent/sheet.odt\":\n")),
             qPrintable(errors[1]));
}

// Gives this test a main of its own, with the QApplication that its widgets need.
QTEST_MAIN(TestQuizButtons)
#include "tst_quizbuttons.moc"
