/*
 * Drives the worksheet dialog of a real main window through its widgets and checks its labels,
 * buttons, preview and written files. Most tests pass a callback to withDialog, which opens the
 * dialog, runs the callback and closes it again. Values needed afterwards, such as a page count or
 * the status text, are copied to locals inside the callback. Save errors are collected in a list,
 * so a test can tell after the dialog has closed whether a failure was reported. A click that
 * opens a file or print dialog is prepared with a zero timer, which fires inside that dialog's own
 * event loop.
 */
#include "dialogdriver.h"
#include "pdftools.h"

#include "app/quizbuttons.h"
#include "app/tscalec.h"
#include "app/worksheetdialog.h"
#include "exercise/picturewatch.h"
#include "ruler/rulerpage.h"
#include "worksheet/worksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// File > Make Worksheet... driven through its widgets, and the ruler's width
// warning in the status bar.
class TestWorksheetDialog : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls these two by name around each test function, and around each row of one that
    // has a table, so a row starts with a new window.
    void init();
    void cleanup();

    // A slot named like a test with _data added fills that test's table. The test then runs once
    // for each row and reads the columns with QFETCH.
    void opensOnThePageShowing_data();
    void opensOnThePageShowing();
    void controlsMakeTheSettings();
    void previewShowsTheSheet();
    void previewKeepsUp();
    void refusesATooWideRuler();
    void refusesABadSeed();
    void refusesTextNoFileHolds();
    void savesThroughItsFileDialog();
    void failedSaveIsShown();
    void savesInTheBackground();
    void cancelKeepsTheEarlierFile_data();
    void cancelKeepsTheEarlierFile();
    void fileDialogNeverOpensTwice();
    void fitsASmallScreen_data();
    void fitsASmallScreen();
    void printsThroughThePrintDialog_data();
    void printsThroughThePrintDialog();
    void widthWarning_data();
    void widthWarning();

private:
    // Opens the dialog from the File menu, runs `drive` in it, then closes it.
    void withDialog(const std::function<void(WorksheetDialog*)>& drive);
    // Finds a scroll bar of the ruler page by its object name. The callers use the result at once,
    // so the name has to exist.
    QScrollBar* rulerBar(const char* name) const;
    // Clicks Print... and prints to the file `path` through the print dialog;
    // false if the print dialog did not show.
    static bool printToFile(WorksheetDialog* dialog, const QString& path);

    // Built by init and destroyed by cleanup. Its error callback holds a pointer to this object,
    // which outlives it.
    std::unique_ptr<TScalec> window;
    // The messages the window reported in the current test, oldest first.
    QStringList errors;
};

// The window is built before the callback is set, as the callback is a member of it. Both steps
// come before any test code runs.
void TestWorksheetDialog::init()
{
    window = std::make_unique<TScalec>();
    errors.clear();
    // Takes the place of a message box, which would hold the test in its own event loop until
    // somebody closed it.
    window->showSaveError = [this](const QString& message) { errors << message; };
}

// Destroys the window at the end of each run, even after a failed check, so that no widget of it
// is still showing when the next one is built.
void TestWorksheetDialog::cleanup()
{
    window.reset();
}

// A failed QVERIFY or QCOMPARE only returns from the function it stands in. One inside `drive`
// ends the callback and one here ends withDialog, but the test that called goes on, with the
// failure recorded.
void TestWorksheetDialog::withDialog(const std::function<void(WorksheetDialog*)>& drive)
{
    QVERIFY(driveWorksheetDialog(*window, window->MakeWorksheet1, drive));
}

QScrollBar* TestWorksheetDialog::rulerBar(const char* name) const
{
    return window->rulerPage->findChild<QScrollBar*>(QString::fromLatin1(name));
}

// Sets up the answer to the print dialog first and clicks second, because the click does not
// return while that dialog is open.
bool TestWorksheetDialog::printToFile(WorksheetDialog* dialog, const QString& path)
{
    bool shown = false;
    // Fires in the print dialog's event loop, when that dialog is the active modal widget. If it
    // never showed, the lambda finds no field and returns before it touches `shown` or `path`,
    // which may be gone by then.
    QTimer::singleShot(0, dialog, [&] {
        auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        // The dialog's own "print to file" field, which it takes the file from.
        auto* field = print ? print->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
        if (!field)
            return;
        shown = true;
        field->setText(path);
        // Ends the print dialog's loop, so that the click below can return.
        print->accept();
    });
    dialog->printButton->click();
    // Tells only that the print dialog was filled in and accepted. The file may still be being
    // written, which cancelKeepsTheEarlierFile relies on.
    return shown;
}

// The number is both the index of the tab in the main window and the index of the instrument in
// the dialog's counts.
void TestWorksheetDialog::opensOnThePageShowing_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("ruler") << 0;
    QTest::newRow("cylinder") << 1;
    QTest::newRow("balance") << 2;
    QTest::newRow("thermometer") << 3;
    QTest::newRow("caliper") << 4;
}

// Four of the page showing, none of the others, and a new seed each time.
void TestWorksheetDialog::opensOnThePageShowing()
{
    QFETCH(int, page);
    // Comes before the dialog opens, since the starting counts follow the page showing at that
    // moment. For page 2 they are 0, 0, 4, 0, 0.
    window->TabbedNotebook1->setCurrentIndex(page);
    QString firstSeed;
    withDialog([&](WorksheetDialog* dialog) {
        for (int i = 0; i < instrumentCount; ++i)
            QCOMPARE(dialog->counts[i]->value(), i == page ? 4 : 0);
        QCOMPARE(dialog->counts[page]->maximum(), 30);
        QCOMPARE(dialog->title->text(), QStringLiteral("Reading Instruments"));
        QVERIFY(dialog->nameLine->isChecked());
        QVERIFY(dialog->dateLine->isChecked());
        // Index 0 of the paper box is A4 and index 1 is Letter. The first choice follows the
        // locale, so the expected index is worked out rather than fixed.
        QCOMPARE(dialog->paper->currentIndex(), localePaper() == Paper::A4 ? 0 : 1);
        QVERIFY(dialog->savePdfButton->isEnabled());
        firstSeed = dialog->seed->text();
        // Left at 9 when the dialog closes, so that the second opening shows whether a count is
        // carried over: it must be 4 again.
        dialog->counts[page]->setValue(9);
    });
    withDialog([&](WorksheetDialog* dialog) {
        QCOMPARE(dialog->counts[page]->value(), 4);
        QVERIFY(dialog->seed->text() != firstSeed);
    });
}

void TestWorksheetDialog::controlsMakeTheSettings()
{
    withDialog([&](WorksheetDialog* dialog) {
        dialog->counts[0]->setValue(3);
        dialog->counts[1]->setValue(2);
        // Typing adds to the text already there, so the default title has to go first. The
        // instructions start empty and need no clearing.
        dialog->title->clear();
        QTest::keyClicks(dialog->title, QStringLiteral("Quiz 3"));
        QTest::keyClicks(dialog->instructions, QStringLiteral("Read each one."));
        // The box starts ticked, so one click clears it. The date box is left alone and must still
        // be set below.
        dialog->nameLine->click();
        dialog->paper->setCurrentIndex(1);
        dialog->seed->clear();
        // 4294967295 is the largest value of a 32-bit seed, so this also checks that the top of
        // the range is read without loss.
        QTest::keyClicks(dialog->seed, QStringLiteral("4294967295x"));
        dialog->shuffle->click();
        const WorksheetSettings settings = dialog->settings();
        QCOMPARE(settings.title, QStringLiteral("Quiz 3"));
        QCOMPARE(settings.instructions, QStringLiteral("Read each one."));
        QVERIFY(!settings.nameLine);
        QVERIFY(settings.dateLine);
        QCOMPARE(settings.paper, Paper::Letter);
        // The letter typed after the digits is not taken.
        QCOMPARE(settings.request.seed, 4294967295u);
        QVERIFY(settings.request.shuffle);
        // The 4 is not set in this test: it is the starting count of the page showing at start-up,
        // index 2. The two numbers left out of the braces are zero.
        QCOMPARE(settings.request.counts, (std::array<int, instrumentCount>{3, 2, 4}));
        // The bases are the pages' settings as they stand.
        QCOMPARE(exercisePicture(settings.request.bases[0], 1),
                 exercisePicture(window->pageExercises()[0], 1));
        QVERIFY(dialog->problem().isEmpty());
    });
}

void TestWorksheetDialog::previewShowsTheSheet()
{
    withDialog([&](WorksheetDialog* dialog) {
        dialog->counts[0]->setValue(12);
        // The macro runs the event loop while it waits, which lets the preview finish. The page
        // count is then compared with a Worksheet made from the same settings, so no number
        // depends on the layout.
        QTRY_VERIFY(!dialog->previewPending());
        QCOMPARE(dialog->preview->pageCount(), Worksheet(dialog->settings()).pageCount());
        // Going from 12 to 0 checks that the preview follows a sheet that shrinks as well as one
        // that grows.
        dialog->counts[0]->setValue(0);
        QTRY_VERIFY(!dialog->previewPending());
        QCOMPARE(dialog->preview->pageCount(), Worksheet(dialog->settings()).pageCount());
    });
}

// The window's thread draws no picture for any change; a burst of typing
// paints the pages once, and a change of text draws no picture at all.
void TestWorksheetDialog::previewKeepsUp()
{
    const std::atomic_bool never = false;
    int drawnHere = 0;
    // Made on the window's thread and kept until the test ends, so drawnHere stays 0 as long as
    // this thread draws nothing.
    const PictureWatch watch([&](int drawn) { drawnHere = drawn; }, never);
    withDialog([&](WorksheetDialog* dialog) {
        dialog->counts[1]->setValue(30);
        dialog->counts[3]->setValue(30);
        // The sheet now has 64 exercises, 30 and 30 and the 4 it opened with, so the wait may take
        // far longer than the usual 5 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->previewPending(), 60000);
        // Starts counting only after the first preview is complete. The three changes that follow
        // must bring the count to 1, 2 and 3.
        const QSignalSpy painted(dialog->preview, &QPrintPreviewWidget::paintRequested);
        QTest::keyClicks(dialog->title, QStringLiteral(": unit 3, term 2"));
        // The 16 keys have only scheduled a repaint so far. It comes once the typing stops, which
        // is why one paint is expected and not 16.
        QVERIFY(dialog->previewPending());
        QTRY_VERIFY(!dialog->previewPending());
        QCOMPARE(painted.size(), 1);
        dialog->title->setText(QStringLiteral("Unit 4"));
        // Refreshes at once instead of waiting for the scheduled repaint. With only the text
        // changed, the preview must be complete when the call returns.
        dialog->refreshPreview();
        QVERIFY2(!dialog->previewPending(), "a new title drew the pictures again");
        QCOMPARE(painted.size(), 2);
        // A changed count does need pictures, so the same call now leaves the preview pending, and
        // the paint is counted after the wait.
        dialog->counts[1]->setValue(29);
        dialog->refreshPreview();
        QVERIFY(dialog->previewPending());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->previewPending(), 60000);
        QCOMPARE(painted.size(), 3);
        QCOMPARE(drawnHere, 0);
        QCOMPARE(dialog->preview->pageCount(), Worksheet(dialog->settings()).pageCount());
    });
}

// Minor Grids 5 makes the start-up ruler 21.1 cm long at true scale.
void TestWorksheetDialog::refusesATooWideRuler()
{
    // Set before the dialog opens, because the exercises are based on the settings of the pages.
    rulerBar("rminsb")->setValue(5);
    // With the ruler page showing, the dialog opens with four ruler exercises and none of the
    // others, so the ruler's width matters from the start.
    window->TabbedNotebook1->setCurrentIndex(0);
    withDialog([&](WorksheetDialog* dialog) {
        // A4 is chosen explicitly because the message names the paper and its 18.0 cm, while the
        // locale could have chosen Letter.
        dialog->paper->setCurrentIndex(0);
        QCOMPARE(dialog->problemLabel->text(),
                 QStringLiteral("The ruler is 21.1 cm long at true scale; an A4 page holds 18.0 cm: use more minor "
                                "grids or a shorter ruler"));
        QVERIFY(!dialog->problemLabel->isHidden());
        QVERIFY(!dialog->savePdfButton->isEnabled());
        QVERIFY(!dialog->printButton->isEnabled());
        // With no ruler exercise its width no longer counts. One cylinder is added because a sheet
        // with no exercise at all is refused too.
        dialog->counts[0]->setValue(0);
        dialog->counts[1]->setValue(1);
        QVERIFY(dialog->problemLabel->isHidden());
        QVERIFY(dialog->savePdfButton->isEnabled());
    });
}

void TestWorksheetDialog::refusesABadSeed()
{
    withDialog([&](WorksheetDialog* dialog) {
        // One more than the largest seed, 4294967295, so it does not fit in 32 bits.
        dialog->seed->setText(QStringLiteral("4294967296"));
        QVERIFY(!dialog->savePdfButton->isEnabled());
        QVERIFY(dialog->problemLabel->text().startsWith(QStringLiteral("The set number")));
        // An empty field is refused as well and is not read as 0, which is itself a valid seed, as
        // the next step shows.
        dialog->seed->clear();
        QVERIFY(!dialog->savePdfButton->isEnabled());
        dialog->seed->setText(QStringLiteral("0"));
        QVERIFY(dialog->savePdfButton->isEnabled());
        // The seed is valid again by now, so the only problem left to report is the empty sheet.
        for (QSpinBox* count : dialog->counts)
            count->setValue(0);
        QCOMPARE(dialog->problemLabel->text(), QStringLiteral("Choose at least one exercise"));
        QVERIFY(!dialog->savePdfButton->isEnabled());
    });
}

// A title or instructions holding a character that no file can hold (as a
// paste brings) is named, and no button writes a file until it goes.
void TestWorksheetDialog::refusesTextNoFileHolds()
{
    withDialog([&](WorksheetDialog* dialog) {
        // Any push button except Close and Cancel counts as one that writes, so a button added for
        // another format is covered without a change here.
        const QList<QPushButton*> writers = dialog->findChildren<QPushButton*>();
        const auto anyWriterEnabled = [&] {
            return std::any_of(writers.begin(), writers.end(), [](QPushButton* button) {
                return button->objectName() != QLatin1String("closeButton")
                       && button->objectName() != QLatin1String("cancelButton") && button->isEnabled();
            });
        };
        dialog->title->setText(QStringLiteral("Unit \uFFFE"));
        QCOMPARE(dialog->problemLabel->text(), QStringLiteral("The title holds U+FFFE, which a file cannot hold"));
        QVERIFY(!anyWriterEnabled());
        // The title is put right before the instructions are spoilt, so that the next message can
        // only be about the instructions.
        dialog->title->setText(QStringLiteral("Unit 3"));
        // This character lies above U+FFFF, so the string holds it as the pair D83F DFFF. The
        // message must name the joined code point and not one half.
        dialog->instructions->setText(QStringLiteral("Read \U0001FFFF"));
        QCOMPARE(dialog->problemLabel->text(),
                 QStringLiteral("The instructions hold U+1FFFF, which a file cannot hold"));
        QVERIFY(!anyWriterEnabled());
        // This one is stored as a pair too but is an ordinary character, so a check that refused
        // every surrogate would fail here.
        dialog->instructions->setText(QStringLiteral("Read \U0001F9EA"));
        QVERIFY(dialog->problemLabel->isHidden());
        QVERIFY(dialog->savePdfButton->isEnabled());
    });
}

// From the File menu to a PDF file that poppler reads: the button, the file
// dialog and the sheet of the settings shown.
void TestWorksheetDialog::savesThroughItsFileDialog()
{
    QTemporaryDir folder;
    int pages = 0;
    withDialog([&](WorksheetDialog* dialog) {
        dialog->counts[1]->setValue(3);
        pages = Worksheet(dialog->settings()).pageCount();
        // The same file dialog that the button opens, fetched beforehand so that the timer can
        // fill it in.
        QFileDialog* files = dialog->saveDialog();
        QTimer::singleShot(0, files, [&] {
            files->setDirectory(folder.path());
            // Given without a suffix. The file looked for at the end is quiz.pdf, so the suffix
            // has to be added on the way.
            files->selectFile(QStringLiteral("quiz"));
            // accept() is protected in QFileDialog but public in QDialog. Called through the base
            // class it still reaches the override, as it is virtual.
            static_cast<QDialog*>(files)->accept();
        });
        dialog->savePdfButton->click();
    });
    QVERIFY(errors.isEmpty());
    // The callback does not wait for the job, so this holds only if the file is complete once
    // withDialog has returned.
    QCOMPARE(pdfInfo(folder.filePath(QStringLiteral("quiz.pdf")), QStringLiteral("Pages")).toInt(), pages);
}

// The reason is shown in the dialog too, where it stays after the message box.
void TestWorksheetDialog::failedSaveIsShown()
{
    QString status;
    withDialog([&](WorksheetDialog* dialog) {
        // True means that the job was started. The failure is known only when the job ends, hence
        // the wait on the next line.
        QVERIFY(dialog->savePdf(QStringLiteral("/nonexistent/sheet.pdf")));
        QVERIFY(waitForFileJob(dialog));
        status = dialog->statusLabel->text();
    });
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].startsWith(QStringLiteral("Cannot save the worksheet as \"/nonexistent/sheet.pdf\":\n")));
    // Being longer than the fixed part, the message must give a reason after the line break. The
    // wording of the reason is left open.
    QVERIFY(errors[0].size() > QStringLiteral("Cannot save the worksheet as \"/nonexistent/sheet.pdf\":\n").size());
    QCOMPARE(status, errors[0]);
}

// A sheet of 150 exercises is saved while the dialog's event loop runs: its
// progress moves, its buttons wait, and the dialog then names the file in full.
void TestWorksheetDialog::savesInTheBackground()
{
    QTemporaryDir folder;
    // The save is given a path relative to the current directory, while the status texts below are
    // expected to show the full one.
    const QString relative = QDir(QDir::currentPath()).relativeFilePath(folder.filePath(QStringLiteral("unit3.pdf")));
    int pages = 0;
    QString status;
    withDialog([&](WorksheetDialog* dialog) {
        for (QSpinBox* count : dialog->counts)
            count->setValue(30);
        pages = Worksheet(dialog->settings()).pageCount();
        QVERIFY(dialog->savePdf(relative));
        QVERIFY(dialog->fileJobRunning());
        QVERIFY(dialog->progress->isVisible());
        QVERIFY(dialog->cancelButton->isVisible());
        QVERIFY(!dialog->savePdfButton->isEnabled());
        QVERIFY(!dialog->printButton->isEnabled());
        // A second save during the first is refused with false; it is neither queued nor started
        // beside it.
        QVERIFY(!dialog->savePdf(relative));
        QCOMPARE(dialog->statusLabel->text(), QStringLiteral("Saving %1").arg(folder.filePath(QStringLiteral("unit3.pdf"))));
        // The second condition lets a job pass that ended before its progress could be seen, as on
        // a fast machine.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->progress->value() > 0 || !dialog->fileJobRunning(), 60000);
        QVERIFY(waitForFileJob(dialog));
        QVERIFY(!dialog->progress->isVisible());
        QVERIFY(!dialog->cancelButton->isVisible());
        QVERIFY(dialog->savePdfButton->isEnabled());
        status = dialog->statusLabel->text();
    });
    QVERIFY(errors.isEmpty());
    QCOMPARE(status, QStringLiteral("Saved %1").arg(folder.filePath(QStringLiteral("unit3.pdf"))));
    QCOMPARE(pdfInfo(folder.filePath(QStringLiteral("unit3.pdf")), QStringLiteral("Pages")).toInt(), pages);
}

void TestWorksheetDialog::cancelKeepsTheEarlierFile_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("byEscape");
    const std::array<const char*, 5> formats{"PDF", "ODT", "Moodle XML", "QTI", "print to a file"};
    // Five formats, each cancelled in two ways, make ten rows. The order of the names matters,
    // because the test picks the action by this index.
    for (int format = 0; format < static_cast<int>(formats.size()); ++format) {
        QTest::addRow("%s, Cancel", formats[format]) << format << false;
        QTest::addRow("%s, Escape", formats[format]) << format << true;
    }
}

// A save or a print to a file cancelled while its pictures are drawn leaves
// the file there as it was, says so, and the dialog stays open.
void TestWorksheetDialog::cancelKeepsTheEarlierFile()
{
    QFETCH(int, format);
    QFETCH(bool, byEscape);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("earlier"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("the earlier file");
    earlier.close();
    QString status;
    withDialog([&](WorksheetDialog* dialog) {
        // A sheet of the largest size leaves time to cancel while its pictures are being drawn.
        for (QSpinBox* count : dialog->counts)
            count->setValue(30);
        const std::array<QuizFileFormat, 3> quizFormats{QuizFileFormat::OpenDocument, QuizFileFormat::MoodleXml,
                                                         QuizFileFormat::QtiPackage};
        // 0 saves a PDF, 4 prints, and 1 to 3 are quiz formats shifted by one: format 2, Moodle
        // XML, is quizFormats[1].
        const bool started = format == 0 ? dialog->savePdf(path)
            : format == 4                ? printToFile(dialog, path)
                                         : window->quizButtons()->save(path, quizFormats[format - 1]);
        QVERIFY(started);
        QVERIFY(dialog->fileJobRunning());
        // Cancelling before any progress would not show that a half-done job is undone, so the
        // test waits for the first step.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->progress->value() > 0, 60000);
        if (byEscape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->cancelButton->click();
        QVERIFY(waitForFileJob(dialog));
        // Escape normally closes a dialog. While a job runs it must only cancel the job.
        QVERIFY(dialog->isVisible());
        status = dialog->statusLabel->text();
    });
    // A cancelled job is not an error: it is told in the status label alone.
    QVERIFY(errors.isEmpty());
    // Printed to a file, the sheet is saved as Save PDF saves it.
    QCOMPARE(status, QStringLiteral("Not saved: %1 is as it was").arg(path));
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("the earlier file"));
    // Hidden files are listed too, so a temporary file left behind under a dotted name would be
    // found.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("earlier")});
}

// A second click queued while the file dialog shows does not open it again inside itself.
void TestWorksheetDialog::fileDialogNeverOpensTwice()
{
    // Qt warns of a recursive call when exec() is entered on a dialog that is already running.
    // This turns that warning into a failure, and has to be set before the clicks.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Recursive")));
    withDialog([&](WorksheetDialog* dialog) {
        QFileDialog* files = dialog->saveDialog();
        QTimer::singleShot(0, files, [&] {
            // Called from code, the click reaches the button although the file dialog is modal, as
            // a click queued earlier would.
            dialog->savePdfButton->click();
            static_cast<QDialog*>(files)->reject();
        });
        dialog->savePdfButton->click();
        QVERIFY(!files->isVisible());
    });
    QVERIFY(errors.isEmpty());
}

void TestWorksheetDialog::fitsASmallScreen_data()
{
    // The screen's available area in the dialog's own pixels, less a title bar.
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("small");
    // Only the height is reduced. The first row is 1024 / 1.5 = 683 wide and 600 / 1.5 - 32 = 368
    // high.
    const QSize titleBar(0, 32);
    QTest::newRow("1024x600 at 1.5") << QSize(683, 400) - titleBar << true;
    QTest::newRow("1280x800 at 2") << QSize(640, 400) - titleBar << true;
    QTest::newRow("800x600 at 1") << QSize(800, 600) - titleBar << true;
    QTest::newRow("1920x1080 at 1") << QSize(1920, 1080) - titleBar << false;
}

// On a small screen every button stays inside the dialog and Tab reaches
// every control, scrolled into view; a screen that holds the dialog gets it
// at the size it has always had.
void TestWorksheetDialog::fitsASmallScreen()
{
    QFETCH(QSize, room);
    QFETCH(bool, small);
    // A second dialog that is never shown gives the size to expect. It gets its own quiz buttons,
    // since they take part in the size hint.
    WorksheetDialog unfitted([](const QString&) {});
    QuizButtons unfittedButtons(&unfitted);
    const QSize fullSize = unfitted.sizeHint();
    withDialog([&](WorksheetDialog* dialog) {
        // The room is passed in, so the rows do not depend on the screen the test runs on.
        dialog->fitInto(room);
        if (!small)
            dialog->adjustSize();
        // A window system may apply a new size some time after it is asked for, so the size is
        // waited for. The events handled next let the layout settle before positions are read.
        QTRY_VERIFY(dialog->size().width() <= room.width() && dialog->size().height() <= room.height());
        QCoreApplication::processEvents();
        if (!small) {
            QCOMPARE(dialog->size(), fullSize);
            return;
        }
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->isHidden())
                continue;
            // A button may sit inside another widget, so its corner is mapped to the dialog before
            // the two rectangles are compared.
            const QRect place(button->mapTo(dialog, QPoint()), button->size());
            QVERIFY2(dialog->rect().contains(place), qPrintable(button->text()));
        }
        QVERIFY(dialog->preview->width() >= 100);
        auto* area = dialog->findChild<QScrollArea*>(QStringLiteral("controlsArea"));
        QVERIFY(area);
        // The starting point of the chain: 11 presses of Tab must then visit the controls below in
        // just this order.
        dialog->counts[0]->setFocus();
        for (QWidget* control : std::initializer_list<QWidget*>{dialog->counts[1], dialog->counts[2], dialog->counts[3],
                                                                 dialog->counts[4], dialog->title, dialog->instructions,
                                                                 dialog->nameLine, dialog->dateLine, dialog->paper,
                                                                 dialog->seed, dialog->shuffle}) {
            // Sent to whatever has the focus, so each step starts where the last one really ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), control);
            // In the viewport's coordinates, a control scrolled out of sight lies outside its
            // rectangle. The whole control must be inside, not just a part.
            const QRect inView(control->mapTo(area->viewport(), QPoint()), control->size());
            QVERIFY2(area->viewport()->rect().contains(inView), qPrintable(control->objectName()));
        }
    });
}

void TestWorksheetDialog::printsThroughThePrintDialog_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("printed");
    // The folder called missing is never created, so the second row fails on opening the file and
    // not on drawing the sheet.
    QTest::newRow("to a file") << QStringLiteral("printed.pdf") << true;
    QTest::newRow("to a missing folder") << QStringLiteral("missing/printed.pdf") << false;
}

// The desktop's print dialog, here set to print to a file, prints the sheet
// the preview shows; a printer that cannot print is reported.
void TestWorksheetDialog::printsThroughThePrintDialog()
{
    QFETCH(QString, file);
    QFETCH(bool, printed);
    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    int pages = 0;
    bool printDialogShown = false;
    withDialog([&](WorksheetDialog* dialog) {
        dialog->counts[2]->setValue(5);
        // Letter is chosen in the worksheet dialog, so the page size checked at the end shows that
        // this choice reaches the printed file.
        dialog->paper->setCurrentIndex(1);
        pages = Worksheet(dialog->settings()).pageCount();
        printDialogShown = printToFile(dialog, path);
    });
    QVERIFY(printDialogShown);
    if (!printed) {
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors[0],
                 QStringLiteral("Cannot save the worksheet as \"%1\":\nNo such file or directory").arg(path));
        return;
    }
    QVERIFY(errors.isEmpty());
    QCOMPARE(pdfInfo(path, QStringLiteral("Pages")).toInt(), pages);
    // Letter is 8.5 by 11 inches, which at 72 points to the inch is 612 by 792.
    QCOMPARE(pdfInfo(path, QStringLiteral("Page size")), QStringLiteral("612 x 792 pts (letter)"));
}

void TestWorksheetDialog::widthWarning_data()
{
    QTest::addColumn<int>("minorGrids");
    QTest::addColumn<bool>("trueScale");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("warning");
    // The warning needs all three conditions of this row. Each row after it changes one of them
    // and expects an empty label.
    QTest::newRow("M 5") << 5 << true << 0 << QStringLiteral("Prints 21.1 cm wide: wider than a page");
    QTest::newRow("M 10") << 10 << true << 0 << QString();
    QTest::newRow("M 5, true scale off") << 5 << false << 0 << QString();
    QTest::newRow("M 5, cylinder showing") << 5 << true << 1 << QString();
}

void TestWorksheetDialog::widthWarning()
{
    QFETCH(int, minorGrids);
    QFETCH(bool, trueScale);
    QFETCH(int, page);
    QFETCH(QString, warning);
    // The 21.1 cm are compared with the text width of the locale's paper, so the table holds only
    // where that paper is A4.
    if (localePaper() != Paper::A4)
        QSKIP("the width of a Letter page's text is another");
    // The ruler page shows while its settings change and the row's page is chosen last. In the
    // cylinder row a warning that has already come up must therefore go away again.
    window->TabbedNotebook1->setCurrentIndex(0);
    rulerBar("rminsb")->setValue(minorGrids);
    window->TrueScale1->setChecked(trueScale);
    window->TabbedNotebook1->setCurrentIndex(page);
    QCOMPARE(window->widthlb->text(), warning);
    // The reading stays as it was: Copy Answer copies only it.
    QVERIFY(!window->readinglb->text().contains(QStringLiteral("Prints")));
}

// Makes the QApplication that the widgets need before the tests run.
QTEST_MAIN(TestWorksheetDialog)
#include "tst_worksheetdialog.moc"
