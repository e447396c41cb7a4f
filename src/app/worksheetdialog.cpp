#include "worksheetdialog.h"

#include "worksheet/worksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int shownCount = 4;
constexpr int maxTitleLength = 200;

const std::array<const char*, instrumentCount> countLabels{QT_TRANSLATE_NOOP("WorksheetDialog", "&Ruler exercises:"),
                                                            QT_TRANSLATE_NOOP("WorksheetDialog", "&Cylinder exercises:"),
                                                            QT_TRANSLATE_NOOP("WorksheetDialog", "&Balance exercises:"),
                                                            QT_TRANSLATE_NOOP("WorksheetDialog", "T&hermometer exercises:"),
                                                            QT_TRANSLATE_NOOP("WorksheetDialog", "&Vernier caliper exercises:")};
const std::array<const char*, instrumentCount> countNames{"rulerCount", "cylinderCount", "balanceCount",
                                                           "thermometerCount", "caliperCount"};

// The printer set to the whole paper, as the sheet's layout counts from its corner.
void fitPrinter(QPrinter& printer, Paper paper)
{
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
}

} // namespace

WorksheetDialog::WorksheetDialog(std::function<void(const QString&)> showSaveError, QWidget* parent)
    : QDialog(parent), showError(std::move(showSaveError))
{
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(tr("Make Worksheet"));
    m_printer = new QPrinter(QPrinter::HighResolution);
    buildControls();
}

WorksheetDialog::~WorksheetDialog()
{
    delete m_printer;
}

void WorksheetDialog::buildControls()
{
    auto* form = new QFormLayout;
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
    paper = new QComboBox(this);
    paper->setObjectName(QStringLiteral("paper"));
    paper->addItems({QStringLiteral("A4"), tr("Letter")});
    paper->setCurrentIndex(localePaper() == Paper::A4 ? 0 : 1);
    form->addRow(tr("P&aper:"), paper);
    seed = new QLineEdit(this);
    seed->setObjectName(QStringLiteral("seed"));
    seed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), seed));
    form->addRow(tr("Set n&umber:"), seed);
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
    preview->setMinimumSize(420, 520);
    connect(preview, &QPrintPreviewWidget::paintRequested, this, &WorksheetDialog::paintPreview);

    auto* controls = new QVBoxLayout;
    controls->addLayout(form);
    controls->addStretch();
    m_buttons = new QHBoxLayout;
    buildButtons(m_buttons);
    controls->addLayout(m_buttons);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(controls);
    whole->addWidget(preview, 1);

    for (QSpinBox* count : counts)
        connect(count, &QSpinBox::valueChanged, this, &WorksheetDialog::settingsChanged);
    for (QLineEdit* edit : {title, instructions, seed})
        connect(edit, &QLineEdit::textChanged, this, &WorksheetDialog::settingsChanged);
    for (QCheckBox* box : {nameLine, dateLine, shuffle})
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
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* WorksheetDialog::addFileButton(const QString& text)
{
    auto* button = new QPushButton(text, this);
    m_buttons->insertWidget(m_buttons->indexOf(printButton), button);
    m_fileButtons.push_back(button);
    button->setEnabled(problem().isEmpty());
    return button;
}

void WorksheetDialog::start(const std::array<Exercise, instrumentCount>& bases, Instrument shownInstrument)
{
    m_bases = bases;
    const QSignalBlocker blockSeed(seed);
    seed->setText(QString::number(QRandomGenerator::system()->generate()));
    for (int i = 0; i < instrumentCount; ++i) {
        const QSignalBlocker blockCount(counts[i]);
        counts[i]->setValue(i == static_cast<int>(shownInstrument) ? shownCount : 0);
    }
    settingsChanged();
}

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
    sheet.request.seed = static_cast<std::uint32_t>(std::min<qulonglong>(seed->text().toULongLong(),
                                                                         std::numeric_limits<std::uint32_t>::max()));
    sheet.request.shuffle = shuffle->isChecked();
    return sheet;
}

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
    savePdfButton->setEnabled(why.isEmpty());
    printButton->setEnabled(why.isEmpty());
    for (QPushButton* button : m_fileButtons)
        button->setEnabled(why.isEmpty());
    fitPrinter(*m_printer, settings().paper);
    preview->updatePreview();
}

void WorksheetDialog::paintPreview(QPrinter* printer)
{
    if (problem().isEmpty())
        Worksheet(settings()).paint(*printer);
}

QFileDialog* WorksheetDialog::saveDialog()
{
    if (!m_saveDialog) {
        m_saveDialog = new QFileDialog(this, tr("Save PDF"), QDir::homePath());
        m_saveDialog->setObjectName(QStringLiteral("SavePdfDialog"));
        m_saveDialog->setOption(QFileDialog::DontUseNativeDialog);
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        m_saveDialog->setNameFilter(tr("PDF document (*.pdf)"));
        m_saveDialog->setDefaultSuffix(QStringLiteral("pdf"));
        m_saveDialog->selectFile(QStringLiteral("worksheet.pdf"));
    }
    return m_saveDialog;
}

void WorksheetDialog::savePdfClick()
{
    QFileDialog* dialog = saveDialog();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    savePdf(dialog->selectedFiles().constFirst());
}

bool WorksheetDialog::savePdf(const QString& path)
{
    const QString reason = saveWorksheetPdf(settings(), path);
    if (reason.isEmpty())
        return true;
    showError(tr("Cannot save the worksheet as \"%1\":\n%2").arg(QDir::toNativeSeparators(path), reason));
    return false;
}

void WorksheetDialog::printClick()
{
    QPrintDialog dialog(m_printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A PDF file is saved as Save PDF saves it, where the name points and
    // whole or not at all: the printer's own writer would write over an
    // earlier file in place and leave it cut short on a full disk.
    if (!m_printer->outputFileName().isEmpty()) {
        savePdf(m_printer->outputFileName());
        return;
    }
    // The desktop's dialog may have changed the paper or the margins.
    fitPrinter(*m_printer, settings().paper);
    if (Worksheet(settings()).paint(*m_printer))
        return;
    showError(tr("Cannot print the worksheet to \"%1\"").arg(m_printer->printerName()));
}
