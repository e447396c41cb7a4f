#include "cylinderpage.h"

#include "cylinderrenderer.h"
#include "ui_cylinderpage.h"

#include "controls/accessible.h"
#include "controls/caption.h"
#include "controls/framing.h"
#include "controls/tfontdialog.h"


namespace {
// The captions of the settings, each followed by its value.
constexpr char widthCaption[] = QT_TRANSLATE_NOOP("CylinderPage", "Cylinder Width: ");
constexpr char heightCaption[] = QT_TRANSLATE_NOOP("CylinderPage", "Cylinder Height: ");
constexpr char gridsCaption[] = QT_TRANSLATE_NOOP("CylinderPage", "Number of Grids: ");
constexpr char minorsCaption[] = QT_TRANSLATE_NOOP("CylinderPage", "Minor Grids: ");
constexpr char majorStartCaption[] = QT_TRANSLATE_NOOP("CylinderPage", "Major Grid Starts at: ");
constexpr char meniscusCaption[] = QT_TRANSLATE_NOOP("CylinderPage", "Liquicurve size: ");
constexpr char gridValueCaption[] = QT_TRANSLATE_NOOP("CylinderPage", "Grid Value: ");

// One grey step of the liquid colour: 0x10 in each of blue, green and red.
constexpr TColor greyStep = 1052688;
} // namespace

CylinderPage::CylinderPage(TextMeasure& fsize, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CylinderPage>()), fsize(fsize)
{
    ui->setupUi(this);
    makeFramePanel(ui->Panel1);
    fitOnFontChange(this, [this] { fitCaptions(); });
    connectHandlers();
    nameControls();
}

void CylinderPage::nameControls()
{
    setAccessibleControlName(ui->minsb, tr("Liquid Level"));
    setAccessibleControlName(ui->cwidthsb, nameFromCaption(tr(widthCaption)));
    setAccessibleControlName(ui->chighsb, nameFromCaption(tr(heightCaption)));
    setAccessibleControlName(ui->majgsb, nameFromCaption(tr(gridsCaption)));
    setAccessibleControlName(ui->mingsb, nameFromCaption(tr(minorsCaption)));
    setAccessibleControlName(ui->majssb, nameFromCaption(tr(majorStartCaption)));
    setAccessibleControlName(ui->minssb, nameFromCaption(tr(meniscusCaption)));
    setAccessibleControlName(ui->Startsb, nameFromCaption(tr(gridValueCaption)));
    setAccessibleControlName(ui->csb, ui->Label1->text());
    setAccessibleControlName(ui->sim, tr("Liquid Colour Sample"));
    setAccessibleControlName(ui->scb, ui->Label2->text());
    setAccessibleControlName(ui->cb, tr("Numbered From"));
    setAccessibleControlName(ui->asccb, tr("Instrument"));
    setAccessibleControlName(ui->minim, tr("Graduated Cylinder/Burette"));
    hideFromScreenReaders(ui->cdrawbt);
}

CylinderPage::~CylinderPage() = default;

QAbstractButton* CylinderPage::cdrawbt() const { return ui->cdrawbt; }
QAbstractButton* CylinderPage::Copybt() const { return ui->Copybt; }
TImage* CylinderPage::minim() const { return ui->minim; }
TImage* CylinderPage::sim() const { return ui->sim; }
QScrollBar* CylinderPage::csb() const { return ui->csb; }
QScrollBar* CylinderPage::minsb() const { return ui->minsb; }

QSize CylinderPage::copySize() const
{
    return {ui->cwidthsb->value() + 20, ui->chighsb->value() + 20};
}

void CylinderPage::newRandomReading(const RandomSource& random)
{
    const CylinderInputs next = randomCylinderReading(currentInputs(), random);
    ui->showmcb->setChecked(next.showLiquid);
    ui->minsb->setValue(next.L);
}

TFontDialog* CylinderPage::fontDialog()
{
    if (!m_fontDialog) {
        m_fontDialog = new TFontDialog(this);
        m_fontDialog->setObjectName(QStringLiteral("Font1"));
    }
    return m_fontDialog;
}

void CylinderPage::connectHandlers()
{
    const auto onChange = [this](QScrollBar* bar, void (CylinderPage::*handler)()) {
        connect(bar, &QScrollBar::valueChanged, this, handler);
    };
    onChange(ui->cwidthsb, &CylinderPage::cwidthsbChange);
    onChange(ui->chighsb, &CylinderPage::chighsbChange);
    onChange(ui->majgsb, &CylinderPage::majgsbChange);
    onChange(ui->mingsb, &CylinderPage::mingsbChange);
    onChange(ui->majssb, &CylinderPage::majssbChange);
    onChange(ui->minssb, &CylinderPage::minssbChange);
    onChange(ui->minsb, &CylinderPage::minsbChange);
    onChange(ui->Startsb, &CylinderPage::StartsbChange);
    onChange(ui->csb, &CylinderPage::csbChange);
    connect(ui->scb, &QComboBox::activated, this, &CylinderPage::scbChange);
    connect(ui->asccb, &QComboBox::activated, this, &CylinderPage::asccbChange);
    connect(ui->cb, &QComboBox::activated, this, &CylinderPage::cbChange);
    connect(ui->showmcb, &QCheckBox::toggled, this, &CylinderPage::showmcbClick);
    connect(ui->Fontbt, &QPushButton::clicked, this, &CylinderPage::FontbtClick);
    connect(ui->cdrawbt, &QPushButton::clicked, this, &CylinderPage::cdrawbtClick);
}

// Each label is as wide as the widest caption its control can give it, and a
// control that a caption would run into gives way on its left, once for the
// page's font rather than while the user moves a bar.
void CylinderPage::fitCaptions()
{
    fitToWidestValue(ui->cwidthlb, tr(widthCaption), ui->cwidthsb);
    fitToWidestValue(ui->chighlb, tr(heightCaption), ui->chighsb);
    fitToWidestValue(ui->majglb, tr(gridsCaption), ui->majgsb);
    fitToWidestValue(ui->minglb, tr(minorsCaption), ui->mingsb);
    // The first major tick can go as far as the largest minor count.
    fitToWidestValue(ui->majslb, tr(majorStartCaption), ui->majssb->minimum(), ui->mingsb->maximum());
    fitToWidestValue(ui->minslb, tr(meniscusCaption), ui->minssb);
    fitToWidestValue(ui->Startlb, tr(gridValueCaption), ui->Startsb);
    fitToText({ui->Label1, ui->Label2, ui->showmcb});
    moveClearOfInk(ui->Label2, ui->scb);
    moveInkClearOf(ui->cb, ui->Startlb);
    clearOf(ui->Startlb, ui->Startsb);
    clearOf(ui->showmcb, ui->asccb);
}

void CylinderPage::redraw()
{
    ui->cdrawbt->click();
}

void CylinderPage::cwidthsbChange()
{
    showValue(ui->cwidthlb, tr(widthCaption), ui->cwidthsb->value());
    redraw();
}

// The level bar never reaches above the cylinder: lowering its maximum pulls
// the level down first, with its own redraw.
void CylinderPage::chighsbChange()
{
    const int height = ui->chighsb->value();
    showValue(ui->chighlb, tr(heightCaption), height);
    ui->minsb->setMaximum(highestLevel(height));
    if (ui->cb->currentIndex() == 1)
        gridorigin = height - 10;
    redraw();
}

void CylinderPage::majgsbChange()
{
    showValue(ui->majglb, tr(gridsCaption), ui->majgsb->value());
    redraw();
}

// The first major tick lies within the first major interval.
void CylinderPage::mingsbChange()
{
    const int minors = ui->mingsb->value();
    showValue(ui->minglb, tr(minorsCaption), minors);
    ui->majssb->setMaximum(minors);
    redraw();
}

void CylinderPage::majssbChange()
{
    showValue(ui->majslb, tr(majorStartCaption), ui->majssb->value());
    redraw();
}

void CylinderPage::minssbChange()
{
    showValue(ui->minslb, tr(meniscusCaption), ui->minssb->value());
    redraw();
}

void CylinderPage::minsbChange()
{
    redraw();
}

void CylinderPage::StartsbChange()
{
    showValue(ui->Startlb, tr(gridValueCaption), ui->Startsb->value());
    redraw();
}

void CylinderPage::scbChange()
{
    redraw();
}

void CylinderPage::asccbChange()
{
    redraw();
}

// The swatch's brush keeps the liquid colour for the redraw to read.
void CylinderPage::csbChange()
{
    TCanvas& swatch = ui->sim->Canvas();
    swatch.Brush.Color = static_cast<TColor>(ui->csb->value()) * greyStep;
    swatch.Rectangle(0, 0, ui->sim->width(), ui->sim->height());
    redraw();
}

// Hiding the level bar keeps its position for when the liquid comes back.
void CylinderPage::showmcbClick()
{
    ui->minsb->setVisible(ui->showmcb->isChecked());
    redraw();
}

// Bottom numbering starts on the cylinder's lowest tick row and runs upward.
void CylinderPage::cbChange()
{
    if (ui->cb->currentIndex() != 0) {
        gridorigin = ui->chighsb->value() - 10;
        griddir = -1;
    } else {
        gridorigin = 0;
        griddir = 1;
    }
    redraw();
}

// Cancel keeps the current font; either way the picture and the measurer take
// the dialog's font, colour included.
void CylinderPage::FontbtClick()
{
    TFontDialog* dialog = fontDialog();
    dialog->setChosenFont(Font1);
    if (dialog->exec() == QDialog::Accepted)
        Font1 = dialog->chosenFont();
    ui->minim->Canvas().Font = Font1;
    fsize.setFont(Font1);
    redraw();
}

void CylinderPage::cdrawbtClick()
{
    ui->minim->Draw([this](TCanvas& canvas) { drawPicture(canvas); });
    emit readingChanged();
}

void CylinderPage::drawPicture(TCanvas& canvas) const
{
    drawCylinder(currentInputs(), canvas, fsize);
}

CylinderInputs CylinderPage::currentInputs() const
{
    CylinderInputs in;
    in.W = ui->cwidthsb->value();
    in.H = ui->chighsb->value();
    in.G = ui->majgsb->value();
    in.m = ui->mingsb->value();
    in.S = ui->majssb->value();
    in.R = ui->minssb->value();
    in.L = ui->minsb->value();
    in.V = ui->Startsb->value();
    in.incIndex = ui->scb->currentIndex();
    in.B = ui->asccb->currentIndex();
    in.showLiquid = ui->showmcb->isChecked();
    in.C = ui->sim->Canvas().Brush.Color;
    in.O = gridorigin;
    in.D = griddir;
    return in;
}
