#include "dialogdriver.h"
#include "pdftools.h"

#include "app/tscalec.h"
#include "app/worksheetdialog.h"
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
#include <QPushButton>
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
    void init();
    void cleanup();

    void opensOnThePageShowing_data();
    void opensOnThePageShowing();
    void controlsMakeTheSettings();
    void previewShowsTheSheet();
    void refusesATooWideRuler();
    void refusesABadSeed();
    void refusesTextNoFileHolds();
    void savesThroughItsFileDialog();
    void failedSaveIsShown();
    void printsThroughThePrintDialog_data();
    void printsThroughThePrintDialog();
    void widthWarning_data();
    void widthWarning();

private:
    // Opens the dialog from the File menu, runs `drive` in it, then closes it.
    void withDialog(const std::function<void(WorksheetDialog*)>& drive);
    QScrollBar* rulerBar(const char* name) const;

    std::unique_ptr<TScalec> window;
    QStringList errors;
};

void TestWorksheetDialog::init()
{
    window = std::make_unique<TScalec>();
    errors.clear();
    window->showSaveError = [this](const QString& message) { errors << message; };
}

void TestWorksheetDialog::cleanup()
{
    window.reset();
}

void TestWorksheetDialog::withDialog(const std::function<void(WorksheetDialog*)>& drive)
{
    QVERIFY(driveWorksheetDialog(*window, window->MakeWorksheet1, drive));
}

QScrollBar* TestWorksheetDialog::rulerBar(const char* name) const
{
    return window->rulerPage->findChild<QScrollBar*>(QString::fromLatin1(name));
}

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
    window->TabbedNotebook1->setCurrentIndex(page);
    QString firstSeed;
    withDialog([&](WorksheetDialog* dialog) {
        for (int i = 0; i < instrumentCount; ++i)
            QCOMPARE(dialog->counts[i]->value(), i == page ? 4 : 0);
        QCOMPARE(dialog->counts[page]->maximum(), 30);
        QCOMPARE(dialog->title->text(), QStringLiteral("Reading Instruments"));
        QVERIFY(dialog->nameLine->isChecked());
        QVERIFY(dialog->dateLine->isChecked());
        QCOMPARE(dialog->paper->currentIndex(), localePaper() == Paper::A4 ? 0 : 1);
        QVERIFY(dialog->savePdfButton->isEnabled());
        firstSeed = dialog->seed->text();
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
        dialog->title->clear();
        QTest::keyClicks(dialog->title, QStringLiteral("Quiz 3"));
        QTest::keyClicks(dialog->instructions, QStringLiteral("Read each one."));
        dialog->nameLine->click();
        dialog->paper->setCurrentIndex(1);
        dialog->seed->clear();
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
        QCOMPARE(dialog->preview->pageCount(), Worksheet(dialog->settings()).pageCount());
        dialog->counts[0]->setValue(0);
        QCOMPARE(dialog->preview->pageCount(), Worksheet(dialog->settings()).pageCount());
    });
}

// Minor Grids 5 makes the start-up ruler 21.1 cm long at true scale.
void TestWorksheetDialog::refusesATooWideRuler()
{
    rulerBar("rminsb")->setValue(5);
    window->TabbedNotebook1->setCurrentIndex(0);
    withDialog([&](WorksheetDialog* dialog) {
        dialog->paper->setCurrentIndex(0);
        QCOMPARE(dialog->problemLabel->text(),
                 QStringLiteral("The ruler is 21.1 cm long at true scale; an A4 page holds 18.0 cm: use more minor "
                                "grids or a shorter ruler"));
        QVERIFY(!dialog->problemLabel->isHidden());
        QVERIFY(!dialog->savePdfButton->isEnabled());
        QVERIFY(!dialog->printButton->isEnabled());
        dialog->counts[0]->setValue(0);
        dialog->counts[1]->setValue(1);
        QVERIFY(dialog->problemLabel->isHidden());
        QVERIFY(dialog->savePdfButton->isEnabled());
    });
}

void TestWorksheetDialog::refusesABadSeed()
{
    withDialog([&](WorksheetDialog* dialog) {
        dialog->seed->setText(QStringLiteral("4294967296"));
        QVERIFY(!dialog->savePdfButton->isEnabled());
        QVERIFY(dialog->problemLabel->text().startsWith(QStringLiteral("The set number")));
        dialog->seed->clear();
        QVERIFY(!dialog->savePdfButton->isEnabled());
        dialog->seed->setText(QStringLiteral("0"));
        QVERIFY(dialog->savePdfButton->isEnabled());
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
        const QList<QPushButton*> writers = dialog->findChildren<QPushButton*>();
        const auto anyWriterEnabled = [&] {
            return std::any_of(writers.begin(), writers.end(), [](QPushButton* button) {
                return button->objectName() != QLatin1String("closeButton") && button->isEnabled();
            });
        };
        dialog->title->setText(QStringLiteral("Unit \uFFFE"));
        QCOMPARE(dialog->problemLabel->text(), QStringLiteral("The title holds U+FFFE, which a file cannot hold"));
        QVERIFY(!anyWriterEnabled());
        dialog->title->setText(QStringLiteral("Unit 3"));
        dialog->instructions->setText(QStringLiteral("Read \U0001FFFF"));
        QCOMPARE(dialog->problemLabel->text(),
                 QStringLiteral("The instructions hold U+1FFFF, which a file cannot hold"));
        QVERIFY(!anyWriterEnabled());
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
        QFileDialog* files = dialog->saveDialog();
        QTimer::singleShot(0, files, [&] {
            files->setDirectory(folder.path());
            files->selectFile(QStringLiteral("quiz"));
            static_cast<QDialog*>(files)->accept();
        });
        dialog->savePdfButton->click();
    });
    QVERIFY(errors.isEmpty());
    QCOMPARE(pdfInfo(folder.filePath(QStringLiteral("quiz.pdf")), QStringLiteral("Pages")).toInt(), pages);
}

void TestWorksheetDialog::failedSaveIsShown()
{
    withDialog([&](WorksheetDialog* dialog) { QVERIFY(!dialog->savePdf(QStringLiteral("/nonexistent/sheet.pdf"))); });
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].startsWith(QStringLiteral("Cannot save the worksheet as \"/nonexistent/sheet.pdf\":\n")));
}

void TestWorksheetDialog::printsThroughThePrintDialog_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("printed");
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
        dialog->paper->setCurrentIndex(1);
        pages = Worksheet(dialog->settings()).pageCount();
        QTimer::singleShot(0, dialog, [&] {
            auto* print = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            QVERIFY(print);
            printDialogShown = true;
            // The dialog's own "print to file" field, which it takes the file from.
            auto* field = print->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(field);
            field->setText(path);
            print->accept();
        });
        dialog->printButton->click();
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
    QCOMPARE(pdfInfo(path, QStringLiteral("Page size")), QStringLiteral("612 x 792 pts (letter)"));
}

void TestWorksheetDialog::widthWarning_data()
{
    QTest::addColumn<int>("minorGrids");
    QTest::addColumn<bool>("trueScale");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("warning");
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
    if (localePaper() != Paper::A4)
        QSKIP("the width of a Letter page's text is another");
    window->TabbedNotebook1->setCurrentIndex(0);
    rulerBar("rminsb")->setValue(minorGrids);
    window->TrueScale1->setChecked(trueScale);
    window->TabbedNotebook1->setCurrentIndex(page);
    QCOMPARE(window->widthlb->text(), warning);
    // The reading stays as it was: Copy Answer copies only it.
    QVERIFY(!window->readinglb->text().contains(QStringLiteral("Prints")));
}

QTEST_MAIN(TestWorksheetDialog)
#include "tst_worksheetdialog.moc"
