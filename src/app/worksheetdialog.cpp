/*
 * Turns the dialog's controls into a WorksheetSettings and feeds it to a preview and to save and
 * print jobs. A changed control reaches settingsChanged, through exercisesChanged if the exercises
 * differ; that checks the sheet with problem() and restarts a timer, after which refreshPreview
 * draws new pictures on a worker thread or repaints with those at hand. The flags m_picturesStale
 * and m_picturesDrawing tell the painting whether m_pictures fits the controls. Saving and
 * printing both end in runJob, which holds one report callback for the one FileJob. start() fills
 * in the bases and the seed, without which problem() refuses the sheet.
 */
#include "worksheetdialog.h"

#include "controls/accessible.h"
#include "controls/tcombobox.h"
#include "exercise/picturewatch.h"
#include "worksheet/worksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <limits>

namespace {

constexpr int shownCount = 4;
// Limits the instructions as well as the title.
constexpr int maxTitleLength = 200;
// The preview shows a page a few hundred pixels wide: the pictures at the
// screen's resolution are finer than that, and far quicker to draw than at print's.
constexpr int previewScale = 1;
// A burst of typing paints the preview once, this long after its last key.
constexpr int previewDelayMs = 250;
// The preview where the screen holds the dialog, and the least it shrinks
// to where it does not; and the least height of the controls, which then scroll.
constexpr QSize previewSize(420, 520);
constexpr QSize smallPreviewSize(120, 160);
constexpr int smallControlsHeight = 120;

// Indexed like counts and the request's counts, and start() compares that index with the
// Instrument value, so the order here must follow that enum. The macro only marks the texts for
// translation; tr() looks them up when the rows are built.
const std::array<const char*, instrumentCount> countLabels{QT_TRANSLATE_NOOP("WorksheetDialog", "&Ruler exercises:"),
                                                            QT_TRANSLATE_NOOP("WorksheetDialog", "&Cylinder exercises:"),
                                                            QT_TRANSLATE_NOOP("WorksheetDialog", "&Balance exercises:"),
                                                            QT_TRANSLATE_NOOP("WorksheetDialog", "T&hermometer exercises:"),
                                                            QT_TRANSLATE_NOOP("WorksheetDialog", "&Vernier caliper exercises:")};
// Object names of the spin boxes, in the same order as countLabels.
const std::array<const char*, instrumentCount> countNames{"rulerCount", "cylinderCount", "balanceCount",
                                                           "thermometerCount", "caliperCount"};

// The printer set to the whole paper, as the sheet's layout counts from its corner.
void fitPrinter(QPrinter& printer, Paper paper)
{
    // Without full page the painter's origin would be the corner of the printable area, and the
    // sheet would shift by the printer's margins.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
}

// Serves as the total of the progress bar, at one picture an exercise: counts of 4, 0, 2, 0, 0
// give 6.
int exerciseCount(const WorksheetSettings& sheet)
{
    int count = 0;
    for (int each : sheet.request.counts)
        count += each;
    return count;
}

// The pictures of `exercises` for the preview; empty once `stop` is set.
std::vector<QImage> previewPictures(const std::vector<Exercise>& exercises, const std::atomic_bool& stop)
{
    // Has to live as long as the loop below. The callback is empty because the preview shows no
    // progress; only the stop flag matters here.
    const PictureWatch watch([](int) {}, stop);
    std::vector<QImage> pictures;
    try {
        for (const Exercise& exercise : exercises)
            pictures.push_back(exercisePicture(exercise, previewScale));
    } catch (const PicturesCancelled&) {
        // Pictures already made are dropped too, so a caller gets a full set or nothing, never the
        // first few.
        return {};
    }
    return pictures;
}

// The controls, in a scroll area that asks for all of their size, so that it
// scrolls only where the dialog cannot be given that.
class ControlsArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // QScrollArea's own hint is capped at a modest size whatever it holds, which would make the
    // controls scroll even on a large screen. The widget must be set before a layout asks for
    // this.
    QSize sizeHint() const override { return widget()->sizeHint(); }
};

} // namespace

WorksheetDialog::WorksheetDialog(std::function<void(const QString&)> showSaveError, QWidget* parent)
    : QDialog(parent), showError(std::move(showSaveError))
{
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(tr("Make Worksheet"));
    m_printer = new QPrinter(QPrinter::HighResolution);
    m_printing = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // With a single thread, a new drawing waits until the one told to stop has returned, so two
    // sets are never drawn side by side.
    m_previewThread.setMaxThreadCount(1);
    // Each start() of a running timer begins the wait again: with keys at 0, 100 and 200 ms, the
    // preview is refreshed once, at about 450 ms.
    m_previewTimer.setSingleShot(true);
    m_previewTimer.setInterval(previewDelayMs);
    connect(&m_previewTimer, &QTimer::timeout, this, &WorksheetDialog::refreshPreview);
    // The watcher belongs to the window's thread, so the pictures are taken over there and
    // m_pictures needs no lock.
    connect(&m_drawing, &QFutureWatcher<std::vector<QImage>>::finished, this,
            &WorksheetDialog::previewPicturesDrawn);
    connect(&m_job, &FileJob::progressed, this, [this](int drawn, int pictures) {
        progress->setMaximum(pictures);
        progress->setValue(drawn);
    });
    // The progress row is cleared before m_report runs, as the report may go on to show an error
    // through showError.
    connect(&m_job, &FileJob::finished, this, [this](FileJob::Outcome outcome, const QString& reason) {
        progress->hide();
        cancelButton->hide();
        enableFileButtons();
        m_report(outcome, reason);
    });
    buildControls();
}

WorksheetDialog::~WorksheetDialog()
{
    // The flag is raised before the wait, so that the wait lasts for about one picture rather than
    // the whole set. It is null if nothing was ever drawn.
    if (m_stopDrawing)
        *m_stopDrawing = true;
    m_drawing.waitForFinished();
    delete m_printer;
}

// The preview is a view of the pages that scrolls; screen readers hear it
// and its bars by name.
void WorksheetDialog::namePreview()
{
    // QPrintPreviewWidget gives no access to its inner view, so it is looked up among the
    // children; if there is none, the names are simply left out.
    if (auto* view = preview->findChild<QGraphicsView*>()) {
        view->setAccessibleName(tr("Preview"));
        view->horizontalScrollBar()->setAccessibleName(tr("Preview Across"));
        view->verticalScrollBar()->setAccessibleName(tr("Preview Down"));
    }
}

// Fills in the starting values first and connects the change signals last, so that building the
// dialog neither checks a half-made sheet nor starts a preview. The preview needs m_printer, which
// the constructor makes beforehand.
void WorksheetDialog::buildControls()
{
    auto* controlsArea = new ControlsArea(this);
    controlsArea->setObjectName(QStringLiteral("controlsArea"));
    controlsArea->setFrameShape(QFrame::NoFrame);
    // Tab goes to the controls themselves; the area scrolls to the one with the focus.
    controlsArea->setFocusPolicy(Qt::NoFocus);
    // Lets the panel follow the area's width. As the bar across is turned off, fitInto has to keep
    // the area wide enough for the panel.
    controlsArea->setWidgetResizable(true);
    controlsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    controlsArea->verticalScrollBar()->setAccessibleName(tr("Settings Down"));
    controlsArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* controlsPanel = new QWidget(controlsArea);
    auto* form = new QFormLayout(controlsPanel);
    form->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < instrumentCount; ++i) {
        counts[i] = new QSpinBox(this);
        counts[i]->setObjectName(QString::fromLatin1(countNames[i]));
        counts[i]->setRange(0, maxExercisesPerInstrument);
        form->addRow(tr(countLabels[i]), counts[i]);
    }
    title = new QLineEdit(WorksheetSettings().title, this);
    title->setObjectName(QStringLiteral("title"));
    title->setMaxLength(maxTitleLength);
    form->addRow(tr("&Title:"), title);
    instructions = new QLineEdit(this);
    instructions->setObjectName(QStringLiteral("instructions"));
    instructions->setMaxLength(maxTitleLength);
    form->addRow(tr("&Instructions:"), instructions);
    nameLine = new QCheckBox(tr("&Name line"), this);
    nameLine->setObjectName(QStringLiteral("nameLine"));
    nameLine->setChecked(true);
    dateLine = new QCheckBox(tr("&Date line"), this);
    dateLine->setObjectName(QStringLiteral("dateLine"));
    dateLine->setChecked(true);
    form->addRow(nameLine);
    form->addRow(dateLine);
    // A list of our own, which a screen reader names by its label rather than its item.
    paper = new TComboBox(this);
    paper->setObjectName(QStringLiteral("paper"));
    paper->addItems({QStringLiteral("A4"), tr("Letter")});
    // settings() reads the paper back by index, 0 for A4 and anything else for Letter, so the
    // order of the items matters and their translated text does not.
    paper->setCurrentIndex(localePaper() == Paper::A4 ? 0 : 1);
    const QString paperLabel = tr("P&aper:");
    // remove() changes the string in place, so it works on a copy: the form still needs the '&'
    // for the label's shortcut key.
    setAccessibleControlName(paper, nameFromCaption(QString(paperLabel).remove(u'&')));
    form->addRow(paperLabel, paper);
    seed = new QLineEdit(this);
    seed->setObjectName(QStringLiteral("seed"));
    // Keeps out everything but digits, yet ten of them can still exceed 32 bits, as 9999999999
    // does, and the field can be left empty. problem() refuses both.
    seed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), seed));
    seed->setToolTip(tr("The exercises are drawn from this number: the same number with the same settings "
                        "makes the same set again, and a new number a new set."));
    form->addRow(tr("Set n&umber:"), seed);
    auto* seedHint = new QLabel(tr("The same number makes the same set."), this);
    seedHint->setObjectName(QStringLiteral("seedHint"));
    seedHint->setToolTip(seed->toolTip());
    // The empty label puts the hint in the column of the fields, right under the number.
    form->addRow(QString(), seedHint);
    shuffle = new QCheckBox(tr("&Mix the instruments"), this);
    shuffle->setObjectName(QStringLiteral("shuffle"));
    form->addRow(shuffle);
    problemLabel = new QLabel(this);
    problemLabel->setObjectName(QStringLiteral("problemLabel"));
    problemLabel->setWordWrap(true);
    problemLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    form->addRow(problemLabel);

    preview = new QPrintPreviewWidget(m_printer, this);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setMinimumSize(previewSize);
    namePreview();
    // updatePreview() leads to this signal, so the pages are painted through paintPreview each
    // time.
    connect(preview, &QPrintPreviewWidget::paintRequested, this, &WorksheetDialog::paintPreview);

    controlsArea->setWidget(controlsPanel);
    // Has to follow setWidget(), which turns the panel's background filling on; the panel then
    // shows the dialog's own background.
    controlsPanel->setAutoFillBackground(false);
    m_controlsArea = controlsArea;
    auto* controls = new QVBoxLayout;
    controls->addWidget(controlsArea);
    // Takes up the spare height, which keeps the buttons at the bottom.
    controls->addStretch();
    m_buttons = new QHBoxLayout;
    buildButtons(m_buttons);
    controls->addLayout(m_buttons);
    buildJobRow(controls);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(controls);
    whole->addWidget(preview, 1);

    // The counts, the seed and the shuffling decide which exercises there are, so these make the
    // pictures stale. The controls connected after them only change the page around the pictures,
    // which are then used again.
    for (QSpinBox* count : counts)
        connect(count, &QSpinBox::valueChanged, this, &WorksheetDialog::exercisesChanged);
    connect(seed, &QLineEdit::textChanged, this, &WorksheetDialog::exercisesChanged);
    connect(shuffle, &QCheckBox::toggled, this, &WorksheetDialog::exercisesChanged);
    for (QLineEdit* edit : {title, instructions})
        connect(edit, &QLineEdit::textChanged, this, &WorksheetDialog::settingsChanged);
    for (QCheckBox* box : {nameLine, dateLine})
        connect(box, &QCheckBox::toggled, this, &WorksheetDialog::settingsChanged);
    connect(paper, &QComboBox::currentIndexChanged, this, &WorksheetDialog::settingsChanged);
}

void WorksheetDialog::buildButtons(QHBoxLayout* row)
{
    savePdfButton = new QPushButton(tr("&Save PDF..."), this);
    savePdfButton->setObjectName(QStringLiteral("savePdfButton"));
    printButton = new QPushButton(tr("&Print..."), this);
    printButton->setObjectName(QStringLiteral("printButton"));
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    row->addWidget(savePdfButton);
    row->addWidget(printButton);
    row->addStretch();
    row->addWidget(close);
    connect(savePdfButton, &QPushButton::clicked, this, &WorksheetDialog::savePdfClick);
    connect(printButton, &QPushButton::clicked, this, &WorksheetDialog::printClick);
    // Leads to the override of reject(), so while a file is being made this button cancels it and
    // leaves the dialog open.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

// Under the buttons, and hidden until used, so that the dialog keeps its size.
void WorksheetDialog::buildJobRow(QVBoxLayout* column)
{
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("progress"));
    progress->setAccessibleName(tr("Pictures drawn"));
    progress->hide();
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->hide();
    // Asks the job to stop; the bar and this button stay until the job reports that it has
    // finished.
    connect(cancelButton, &QPushButton::clicked, &m_job, &FileJob::cancel);
    auto* row = new QHBoxLayout;
    row->addWidget(progress, 1);
    row->addWidget(cancelButton);
    column->addLayout(row);
    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setWordWrap(true);
    // Lets the path or the reason be copied out of the message.
    statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLabel->hide();
    column->addWidget(statusLabel);
}

QPushButton* WorksheetDialog::addFileButton(const QString& text)
{
    auto* button = new QPushButton(text, this);
    // Inserting at the place of the print button pushes that one along, so added buttons stand
    // between it and "Save PDF..." in the order they were added.
    m_buttons->insertWidget(m_buttons->indexOf(printButton), button);
    m_fileButtons.push_back(button);
    button->setEnabled(problem().isEmpty());
    return button;
}

void WorksheetDialog::start(const std::array<Exercise, instrumentCount>& bases, Instrument shownInstrument)
{
    m_bases = bases;
    // The seed and the counts are set with their signals blocked, so that the whole reset counts
    // as one change, announced by the single exercisesChanged() below.
    const QSignalBlocker blockSeed(seed);
    // generate() gives a 32-bit number, so the text is always within the range that problem()
    // accepts.
    seed->setText(QString::number(QRandomGenerator::system()->generate()));
    for (int i = 0; i < instrumentCount; ++i) {
        const QSignalBlocker blockCount(counts[i]);
        counts[i]->setValue(i == static_cast<int>(shownInstrument) ? shownCount : 0);
    }
    showStatus({});
    // Must come before refreshPreview(), which draws new pictures only if they are marked stale.
    // The timer started here is stopped again there, so the preview is not painted twice.
    exercisesChanged();
    // The first pictures are drawn at once; only later changes wait for a pause.
    refreshPreview();
}

// Reads the controls without judging them: the result may describe a sheet that cannot be made,
// which is for problem() to say.
WorksheetSettings WorksheetDialog::settings() const
{
    WorksheetSettings sheet;
    sheet.title = title->text();
    sheet.instructions = instructions->text();
    sheet.nameLine = nameLine->isChecked();
    sheet.dateLine = dateLine->isChecked();
    sheet.paper = paper->currentIndex() == 0 ? Paper::A4 : Paper::Letter;
    sheet.request.bases = m_bases;
    for (int i = 0; i < instrumentCount; ++i)
        sheet.request.counts[i] = counts[i]->value();
    // Capped rather than cut to 32 bits: 5000000000 becomes 4294967295, not 705032704. Text that
    // is no number gives 0.
    sheet.request.seed = static_cast<std::uint32_t>(std::min<qulonglong>(seed->text().toULongLong(),
                                                                         std::numeric_limits<std::uint32_t>::max()));
    sheet.request.shuffle = shuffle->isChecked();
    return sheet;
}

// Reports the first obstacle only. The seed is checked from its text, since settings() has already
// capped it and would hide a number that is too large; the sheet's own rules come last, once there
// is an exercise to apply them to.
QString WorksheetDialog::problem() const
{
    bool ok = false;
    const qulonglong number = seed->text().toULongLong(&ok);
    if (!ok || number > std::numeric_limits<std::uint32_t>::max())
        return tr("The set number is a whole number from 0 to %1")
            .arg(std::numeric_limits<std::uint32_t>::max());
    const WorksheetSettings sheet = settings();
    if (sheet.request.counts == std::array<int, instrumentCount>{})
        return tr("Choose at least one exercise");
    return worksheetProblem(sheet);
}

void WorksheetDialog::settingsChanged()
{
    const QString why = problem();
    problemLabel->setText(why);
    problemLabel->setVisible(!why.isEmpty());
    enableFileButtons();
    // The preview paints on this printer, so it must have the chosen paper before the timer fires.
    fitPrinter(*m_printer, settings().paper);
    m_previewTimer.start();
}

// The flag has two readers: refreshPreview, which then draws anew, and previewPicturesDrawn, which
// then discards a result that arrives late.
void WorksheetDialog::exercisesChanged()
{
    m_picturesStale = true;
    settingsChanged();
}

bool WorksheetDialog::previewPending() const
{
    // The two stages follow each other: first the wait for a pause in the changes, then the
    // drawing.
    return m_previewTimer.isActive() || m_picturesDrawing;
}

void WorksheetDialog::refreshPreview()
{
    // A direct call takes the place of the pending one.
    m_previewTimer.stop();
    // While there is a problem the pictures stay marked as stale, so they are drawn on the first
    // refresh after it is solved. Until then the repaint shows no sheet.
    if (m_picturesStale && problem().isEmpty())
        drawPreviewPictures();
    else
        preview->updatePreview();
}

// Off the window's thread; pictures still being drawn for an earlier set
// are dropped at their next picture.
void WorksheetDialog::drawPreviewPictures()
{
    if (m_stopDrawing)
        *m_stopDrawing = true;
    // Each drawing gets a flag of its own, shared with its task. Resetting the old one instead
    // could let a drawing that has not yet noticed the stop carry on.
    m_stopDrawing = std::make_shared<std::atomic_bool>(false);
    // Cleared before the work begins, so that if it is set again by the time the pictures arrive,
    // a change came in between.
    m_picturesStale = false;
    m_picturesDrawing = true;
    m_pictures.clear();
    // The exercises are made here, as the capture is set up, and the task holds them by value, so
    // the worker thread never reads a control. The watcher follows only the newest future from
    // here on.
    m_drawing.setFuture(QtConcurrent::run(
        &m_previewThread,
        [exercises = makeExercises(settings().request), stop = m_stopDrawing] { return previewPictures(exercises, *stop); }));
}

void WorksheetDialog::previewPicturesDrawn()
{
    m_picturesDrawing = false;
    // The change that made them stale has also started the timer, so its refresh takes care of the
    // new set.
    if (m_picturesStale)
        return;
    m_pictures = m_drawing.result();
    preview->updatePreview();
}

// The pictures a change has made stale are left out until they are drawn
// again: the pages show where they go.
void WorksheetDialog::paintPreview(QPrinter* printer)
{
    if (!problem().isEmpty())
        return;
    // Pages can be painted while pictures are being drawn, for instance when the title is edited
    // meanwhile. Empty images then stand in, one for each exercise, so that the number of pictures
    // always matches.
    const bool drawn = !m_picturesStale && !m_picturesDrawing;
    Worksheet(settings(), [&](const std::vector<Exercise>& exercises) {
        return drawn && m_pictures.size() == exercises.size() ? m_pictures : std::vector<QImage>(exercises.size());
    }).paint(*printer);
}

QFileDialog* WorksheetDialog::saveDialog()
{
    // Kept for later saves, so the dialog opens again with the folder last used.
    if (!m_saveDialog) {
        m_saveDialog = new QFileDialog(this, tr("Save PDF"), QDir::homePath());
        m_saveDialog->setObjectName(QStringLiteral("SavePdfDialog"));
        m_saveDialog->setOption(QFileDialog::DontUseNativeDialog);
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        m_saveDialog->setNameFilter(tr("PDF document (*.pdf)"));
        // A name typed without an ending gets one: "unit3" becomes "unit3.pdf".
        m_saveDialog->setDefaultSuffix(QStringLiteral("pdf"));
        m_saveDialog->selectFile(QStringLiteral("worksheet.pdf"));
    }
    return m_saveDialog;
}

QString WorksheetDialog::askForFile(QFileDialog* files)
{
    // A second click queued while the file dialog opens would show it again from inside itself.
    if (files->isVisible() || m_job.running())
        return {};
    // exec() handles events until the dialog closes, so clicks that were queued are delivered
    // during this call; the check above is there for them.
    if (files->exec() != QDialog::Accepted || files->selectedFiles().isEmpty())
        return {};
    return files->selectedFiles().constFirst();
}

void WorksheetDialog::savePdfClick()
{
    if (const QString path = askForFile(saveDialog()); !path.isEmpty())
        savePdf(path);
}

bool WorksheetDialog::savePdf(const QString& path)
{
    return saveInBackground(path, [](const WorksheetSettings& sheet, const QString& file) {
        return saveWorksheetPdf(sheet, file);
    }, tr("Cannot save the worksheet as \"%1\":\n%2"));
}

bool WorksheetDialog::saveInBackground(const QString& path, FileWriter write, const QString& failure)
{
    if (m_job.running())
        return false;
    // Only for the messages: the writer gets the path as it was given.
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // Copied now and held by the job, so changes made to the controls while it runs do not reach
    // the file.
    const WorksheetSettings sheet = settings();
    runJob(tr("Saving %1").arg(shown), [write = std::move(write), sheet, path] { return write(sheet, path); },
           [this, shown, failure](FileJob::Outcome outcome, const QString& reason) {
               switch (outcome) {
               case FileJob::Outcome::Done:
                   showStatus(tr("Saved %1").arg(shown));
                   break;
               case FileJob::Outcome::Cancelled:
                   showStatus(tr("Not saved: %1 is as it was").arg(shown));
                   break;
               case FileJob::Outcome::Failed:
                   // Both values go in with one call. With two calls in a row, a path that
                   // contains "%2" would have the reason put into it.
                   showStatus(failure.arg(shown, reason));
                   showError(failure.arg(shown, reason));
                   break;
               }
           });
    return true;
}

void WorksheetDialog::printClick()
{
    if (m_job.running())
        return;
    // Works on the printer that the dialog object keeps, so the choices made here are offered
    // again next time.
    QPrintDialog dialog(m_printing.get(), this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A PDF file is saved as Save PDF saves it, where the name points and
    // whole or not at all: the printer's own writer would write over an
    // earlier file in place and leave it cut short on a full disk.
    if (!m_printing->outputFileName().isEmpty()) {
        savePdf(m_printing->outputFileName());
        return;
    }
    // The desktop's dialog may have changed the paper or the margins.
    fitPrinter(*m_printing, settings().paper);
    // Texts are put together on the window's thread, and the job carries finished copies.
    const QString destination = m_printing->printerName();
    const QString failure = tr("Cannot print the worksheet to \"%1\"").arg(destination);
    runJob(tr("Printing to %1").arg(destination),
           [sheet = settings(), printer = m_printing.get(), failure] {
               // An empty string means success and any other text is the reason of the failure.
               // The printer is borrowed from the dialog object, so it has to outlive the job.
               return Worksheet(sheet).paint(*printer) ? QString() : failure;
           },
           [this, destination](FileJob::Outcome outcome, const QString& reason) {
               switch (outcome) {
               case FileJob::Outcome::Done:
                   showStatus(tr("Printed to %1").arg(destination));
                   break;
               case FileJob::Outcome::Cancelled:
                   showStatus(tr("Not printed"));
                   break;
               case FileJob::Outcome::Failed:
                   // The reason is already the complete message made above, so nothing is filled
                   // in, unlike in a failed save.
                   showStatus(reason);
                   showError(reason);
                   break;
               }
           });
}

// There is room for one report only: a job started over a running one would replace the callback
// the first still needs. That is why saving and printing check running() beforehand.
void WorksheetDialog::runJob(const QString& busy, FileJob::Work work,
                             std::function<void(FileJob::Outcome, const QString&)> report)
{
    m_report = std::move(report);
    // A first estimate, which the job's progress signal may replace with its own total. It must
    // not be 0, as a range from 0 to 0 makes the bar a busy indicator.
    const int pictures = exerciseCount(settings());
    progress->setRange(0, pictures);
    progress->setValue(0);
    progress->show();
    cancelButton->show();
    showStatus(busy);
    // Comes after the report and the bar are set up, so they are ready whenever the job reports
    // back.
    m_job.start(std::move(work), pictures);
    // Comes after the start because it asks whether the job is running; called earlier, it would
    // leave the buttons enabled.
    enableFileButtons();
}

void WorksheetDialog::showEvent(QShowEvent* event)
{
    // What the desktop's frame and title bar take, as the main window has them.
    const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr;
    // A window of 800 by 600 whose frame measures 816 by 639 gives 16 by 39, which leaves 1904 by
    // 1001 of an available 1920 by 1040.
    const QSize frame = window ? window->frameGeometry().size() - window->size() : QSize();
    // Done before the base class handles the event, since that places the dialog according to its
    // size.
    fitInto(screen()->availableGeometry().size() - frame);
    QDialog::showEvent(event);
}

void WorksheetDialog::fitInto(const QSize& room)
{
    const int controlsHeight = m_controlsArea->widget()->sizeHint().height();
    // Starts from the full sizes every time, because an earlier call may have left the small ones,
    // and the measurement below would then be too low.
    preview->setMinimumSize(previewSize);
    m_controlsArea->setMinimumSize(m_controlsArea->widget()->sizeHint().width(), controlsHeight);
    // Makes the layout take in the new minimum sizes at once; otherwise the hints read next could
    // still be the old ones.
    layout()->activate();
    const QSize whole = sizeHint().expandedTo(minimumSizeHint());
    if (whole.width() <= room.width() && whole.height() <= room.height())
        return;
    // The controls keep their width, with room for the scroll bar they now need.
    preview->setMinimumSize(smallPreviewSize);
    m_controlsArea->setMinimumSize(m_controlsArea->widget()->sizeHint().width()
                                       + m_controlsArea->verticalScrollBar()->sizeHint().width(),
                                   std::min(controlsHeight, smallControlsHeight));
    layout()->activate();
    // Takes the full size cut to the room, but never less than the minimum: a full size of 900 by
    // 620 in a room of 800 by 500 becomes 800 by 500, or larger where the contents need it.
    resize(whole.boundedTo(room).expandedTo(minimumSizeHint()));
}

// During a job this only asks it to stop, and the dialog stays open to show how it ended; a
// further call after that closes it.
void WorksheetDialog::reject()
{
    if (m_job.running())
        m_job.cancel();
    else
        QDialog::reject();
}

// Called on each change of the controls and at the start and end of a job, as either can change
// the answer.
void WorksheetDialog::enableFileButtons()
{
    const bool enabled = problem().isEmpty() && !m_job.running();
    savePdfButton->setEnabled(enabled);
    printButton->setEnabled(enabled);
    for (QPushButton* button : m_fileButtons)
        button->setEnabled(enabled);
}

void WorksheetDialog::showStatus(const QString& text)
{
    statusLabel->setText(text);
    // An empty text hides the label, which is how start() clears the message of an earlier save or
    // print.
    statusLabel->setVisible(!text.isEmpty());
}
