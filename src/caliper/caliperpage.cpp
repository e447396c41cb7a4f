#include "caliperpage.h"

#include "caliperreading.h"
#include "caliperrenderer.h"
#include "ui_caliperpage.h"

#include "controls/accessible.h"
#include "controls/caption.h"
#include "controls/framing.h"
#include "controls/tfontdialog.h"
#include "controls/timage.h"

#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {
// The captions of the settings, each followed by its value.
constexpr char pixelsCaption[] = QT_TRANSLATE_NOOP("CaliperPage", "Pixels per mm: ");
constexpr char zeroErrorCaption[] = QT_TRANSLATE_NOOP("CaliperPage", "Zero Error: ");

// The list's items in order: vernier divisions of each least count.
constexpr int divisionsOfItem[] = {10, 20};
} // namespace

CaliperPage::CaliperPage(QWidget* parent)
    : QWidget(parent), Font1(caliperNumberFont()), ui(std::make_unique<Ui::CaliperPage>()), m_fsize(Font1)
{
    ui->setupUi(this);
    makeFramePanel(ui->calpanel);
    // A picture narrower than the view stands on white paper, as the ruler does.
    QPalette paper = ui->calscroll->viewport()->palette();
    paper.setColor(QPalette::Window, Qt::white);
    ui->calscroll->viewport()->setPalette(paper);
    ui->calscroll->viewport()->setAutoFillBackground(true);
    ui->calim->setPalette(paper);
    ui->calim->Canvas().Font = Font1;
    offerLeastCounts();
    fitOnFontChange(this, [this] { fitCaptions(); });
    connectHandlers();
    nameControls();
}

// Each least count in the locale's decimals, with the vernier that gives it.
void CaliperPage::offerLeastCounts()
{
    const QLocale locale;
    for (int divisions : divisionsOfItem)
        ui->lccb->addItem(tr("%1 mm (%2 divisions over %3 mm)")
                              .arg(locale.toString(1.0 / divisions))
                              .arg(divisions)
                              .arg(divisions - 1));
}

void CaliperPage::nameControls()
{
    setAccessibleControlName(ui->readsb, tr("Reading"));
    setAccessibleControlName(ui->lccb, tr("Least Count"));
    setAccessibleControlName(ui->ppmsb, tr("Pixels per mm"));
    setAccessibleControlName(ui->zerosb, tr("Zero Error"));
    setAccessibleControlName(ui->calim, tr("Vernier Caliper"));
    hideFromScreenReaders(ui->caldrawbt);
    setAccessibleControlName(ui->calscroll->horizontalScrollBar(), tr("Picture Across"));
    setAccessibleControlName(ui->calscroll->verticalScrollBar(), tr("Picture Down"));
}

CaliperPage::~CaliperPage() = default;

QAbstractButton* CaliperPage::caldrawbt() const { return ui->caldrawbt; }
QAbstractButton* CaliperPage::calcopybt() const { return ui->calcopybt; }
TImage* CaliperPage::calim() const { return ui->calim; }
QScrollBar* CaliperPage::readsb() const { return ui->readsb; }
QScrollBar* CaliperPage::zerosb() const { return ui->zerosb; }
QComboBox* CaliperPage::lccb() const { return ui->lccb; }

QSize CaliperPage::copySize() const
{
    return caliperLayout(currentInputs(), m_fsize).picture;
}

void CaliperPage::newRandomReading(const RandomSource& random)
{
    ui->readsb->setValue(randomCaliperReading(currentInputs(), random).length);
}

TFontDialog* CaliperPage::fontDialog()
{
    if (!m_fontDialog) {
        m_fontDialog = new TFontDialog(this);
        m_fontDialog->setObjectName(QStringLiteral("calfontdialog"));
    }
    return m_fontDialog;
}

void CaliperPage::connectHandlers()
{
    connect(ui->readsb, &QScrollBar::valueChanged, this, &CaliperPage::readsbChange);
    connect(ui->ppmsb, &QScrollBar::valueChanged, this, &CaliperPage::ppmsbChange);
    connect(ui->zerosb, &QScrollBar::valueChanged, this, &CaliperPage::zerosbChange);
    connect(ui->lccb, &QComboBox::activated, this, &CaliperPage::lccbChange);
    connect(ui->jawscb, &QCheckBox::toggled, this, &CaliperPage::jawscbClick);
    connect(ui->Fontbt, &QPushButton::clicked, this, &CaliperPage::FontbtClick);
    connect(ui->caldrawbt, &QPushButton::clicked, this, &CaliperPage::caldrawbtClick);
}

void CaliperPage::fitCaptions()
{
    fitToWidestValue(ui->ppmlb, tr(pixelsCaption), ui->ppmsb);
    fitToWidestValue(ui->zerolb, tr(zeroErrorCaption), ui->zerosb);
    fitToText({ui->readlb, ui->lclb, ui->jawscb});
    clearOf(ui->readlb, ui->readsb);
    clearOf(ui->lclb, ui->lccb);
    clearOf(ui->ppmlb, ui->ppmsb);
    clearOf(ui->zerolb, ui->zerosb);
    moveClearOf(ui->jawscb, ui->Fontbt);
}

void CaliperPage::redraw()
{
    ui->caldrawbt->click();
}

void CaliperPage::fitReadingRange()
{
    const CaliperInputs in = currentInputs();
    ui->readsb->setRange(shortestLength(in), longestLength(in));
}

void CaliperPage::readsbChange()
{
    redraw();
}

// The length stays as it was, to the new least count (a twentieth of a
// millimetre becomes the tenth below it).
void CaliperPage::lccbChange(int index)
{
    const int divisions = divisionsOfItem[index];
    const int length = ui->readsb->value() * divisions / m_divisions;
    m_divisions = divisions;
    ui->readsb->setMaximum(std::max(ui->readsb->maximum(), length));
    ui->readsb->setValue(length);
    fitReadingRange();
    redraw();
}

void CaliperPage::ppmsbChange()
{
    showValue(ui->ppmlb, tr(pixelsCaption), ui->ppmsb->value());
    redraw();
}

// The reading bar keeps the reading on the scale: narrowing its range pulls
// the length in first, with its own redraw.
void CaliperPage::zerosbChange()
{
    showValue(ui->zerolb, tr(zeroErrorCaption), ui->zerosb->value());
    fitReadingRange();
    redraw();
}

void CaliperPage::jawscbClick()
{
    redraw();
}

// Cancel keeps the current font; either way the picture and the measurer take
// the dialog's font, colour included.
void CaliperPage::FontbtClick()
{
    TFontDialog* dialog = fontDialog();
    dialog->setChosenFont(Font1);
    if (dialog->exec() == QDialog::Accepted)
        Font1 = dialog->chosenFont();
    ui->calim->Canvas().Font = Font1;
    m_fsize.setFont(Font1);
    redraw();
}

// The image takes the picture's size, which the settings and the font decide;
// the scroll area around it shows the rest of a picture wider than the page.
void CaliperPage::caldrawbtClick()
{
    const CaliperInputs in = currentInputs();
    const QSize size = caliperLayout(in, m_fsize).picture;
    TBitmap& bitmap = ui->calim->Canvas().bitmap();
    bitmap.SetWidth(size.width());
    bitmap.SetHeight(size.height());
    ui->calim->resize(size);
    ui->calim->Draw([this](TCanvas& canvas) { drawPicture(canvas); });
    emit readingChanged();
}

void CaliperPage::drawPicture(TCanvas& canvas) const
{
    drawCaliper(currentInputs(), canvas, m_fsize);
}

CaliperInputs CaliperPage::currentInputs() const
{
    CaliperInputs in;
    in.divisions = m_divisions;
    in.pixelsPerMm = ui->ppmsb->value();
    in.length = ui->readsb->value();
    in.zeroError = ui->zerosb->value();
    in.showJaws = ui->jawscb->isChecked();
    return in;
}
