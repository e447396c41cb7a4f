/*
 * Turns the ruler page's controls into a picture. A changed control runs its handler, which renews
 * the caption and the ranges that depend on it, then clicks the hidden plot button; that click
 * paints the image and tells the listeners. The settings live only in the controls:
 * currentInputs() gathers them afresh for each drawing. Dependent ranges are kept by the bars' own
 * clamping, so one change can run a second handler and draw twice, the last drawing having the
 * final values.
 */
#include "rulerpage.h"

#include "controls/accessible.h"
#include "controls/caption.h"
#include "controls/framing.h"
#include "controls/timage.h"
#include "ui_rulerpage.h"


namespace {
// The captions of the settings, each followed by its value.
constexpr char lengthCaption[] = QT_TRANSLATE_NOOP("RulerPage", "Ruler Length: ");
// These strings are only marked for translation here; tr() looks them up at each use, so the
// context must stay the class's name.
constexpr char heightCaption[] = QT_TRANSLATE_NOOP("RulerPage", "Ruler Height: ");
constexpr char gridsCaption[] = QT_TRANSLATE_NOOP("RulerPage", "Number of Grids: ");
constexpr char minorsCaption[] = QT_TRANSLATE_NOOP("RulerPage", "Minor Grids: ");
constexpr char majorStartCaption[] = QT_TRANSLATE_NOOP("RulerPage", "Major Grid Starts at: ");
constexpr char gridValueCaption[] = QT_TRANSLATE_NOOP("RulerPage", "Grid Value: ");
// The minor count in inch mode, and so the largest first major tick too.
constexpr int inchMinors = 16;
} // namespace

RulerPage::RulerPage(const TextMeasure& fsize, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::RulerPage>()), m_fsize(fsize)
{
    ui->setupUi(this);
    makeFramePanel(ui->Panel2);
    // A hidden button still answers click() while it is enabled, which is how redraw() reaches it.
    ui->plotrbt->setVisible(false);
    fitOnFontChange(this, [this] { fitCaptions(); });
    // Connected after setupUi(), so the values the form sets start no redraw.
    connectHandlers();
    nameControls();
}

void RulerPage::nameControls()
{
    setAccessibleControlName(ui->rwsb, nameFromCaption(tr(lengthCaption)));
    setAccessibleControlName(ui->rhsb, nameFromCaption(tr(heightCaption)));
    setAccessibleControlName(ui->rngsb, nameFromCaption(tr(gridsCaption)));
    setAccessibleControlName(ui->rminsb, nameFromCaption(tr(minorsCaption)));
    setAccessibleControlName(ui->rmajsb, nameFromCaption(tr(majorStartCaption)));
    setAccessibleControlName(ui->rstartsb, nameFromCaption(tr(gridValueCaption)));
    setAccessibleControlName(ui->rinccb, ui->Label11->text());
    setAccessibleControlName(ui->rlensb, tr("Marker Position"));
    setAccessibleControlName(ui->smcb, tr("Marker Style"));
    setAccessibleControlName(ui->rulerim, tr("Ruler"));
    hideFromScreenReaders(ui->plotrbt);
}

// Defined here because deleting the form needs the complete Ui::RulerPage, which the header only
// declares.
RulerPage::~RulerPage() = default;

QAbstractButton* RulerPage::plotrbt() const
{
    return ui->plotrbt;
}

QAbstractButton* RulerPage::copyrbt() const
{
    return ui->copyrbt;
}

TImage* RulerPage::rulerim() const
{
    return ui->rulerim;
}

QScrollBar* RulerPage::rlensb() const
{
    return ui->rlensb;
}

// A body of 550 by 100 gives 570 by 120.
QSize RulerPage::copySize() const
{
    return {ui->rwsb->value() + 20, ui->rhsb->value() + 20};
}

void RulerPage::newRandomReading(const RandomSource& random)
{
    const RulerInputs next = randomRulerReading(currentInputs(), random);
    // Both setters signal only on a change. With the marker hidden, the check box redraws first
    // with the old position, then the bar with the new one.
    ui->Smarkcb->setChecked(next.markerOn);
    ui->rlensb->setValue(next.markerPosition);
}

void RulerPage::connectHandlers()
{
    connect(ui->rwsb, &QScrollBar::valueChanged, this, &RulerPage::rwsbChange);
    connect(ui->rhsb, &QScrollBar::valueChanged, this, &RulerPage::rhsbChange);
    connect(ui->rngsb, &QScrollBar::valueChanged, this, &RulerPage::rngsbChange);
    connect(ui->rminsb, &QScrollBar::valueChanged, this, &RulerPage::rminsbChange);
    connect(ui->rmajsb, &QScrollBar::valueChanged, this, &RulerPage::rmajsbChange);
    connect(ui->rstartsb, &QScrollBar::valueChanged, this, &RulerPage::rstartsbChange);
    connect(ui->rlensb, &QScrollBar::valueChanged, this, &RulerPage::rlensbChange);
    // activated reports the user's choices only, so setCurrentIndex() in irbClick() does not run
    // this handler.
    connect(ui->rinccb, &QComboBox::activated, this, &RulerPage::rinccbChange);
    connect(ui->smcb, &QComboBox::activated, this, &RulerPage::smcbChange);
    connect(ui->Smarkcb, &QCheckBox::toggled, this, &RulerPage::SmarkcbClick);
    // Only the newly checked button acts, so re-clicking the checked one does nothing.
    for (QRadioButton* button : {ui->mrb, ui->irb})
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                irbClick();
        });
    connect(ui->plotrbt, &QPushButton::clicked, this, &RulerPage::plotrbtClick);
}

// Each label is as wide as the widest caption its control can give it.
void RulerPage::fitCaptions()
{
    fitToWidestValue(ui->rwlb, tr(lengthCaption), ui->rwsb);
    fitToWidestValue(ui->rhlb, tr(heightCaption), ui->rhsb);
    fitToWidestValue(ui->rnglb, tr(gridsCaption), ui->rngsb);
    // The upper end is fixed at 16 because this bar's maximum moves between 10 and 16 with the
    // mode, and the first major tick's follows it.
    fitToWidestValue(ui->rminlb, tr(minorsCaption), ui->rminsb->minimum(), inchMinors);
    fitToWidestValue(ui->rmajlb, tr(majorStartCaption), ui->rmajsb->minimum(), inchMinors);
    fitToWidestValue(ui->rstartlb, tr(gridValueCaption), ui->rstartsb);
    fitToText({ui->Label11, ui->Label3, ui->mrb, ui->irb, ui->Smarkcb});
    moveClearOfInk(ui->mrb, ui->copyrbt);
    moveClearOfInk(ui->irb, ui->copyrbt);
}

// click() runs the connected slots before it returns, so the picture is up to date afterwards.
void RulerPage::redraw()
{
    ui->plotrbt->click();
}

void RulerPage::rwsbChange()
{
    const int length = ui->rwsb->value();
    showValue(ui->rwlb, tr(lengthCaption), length);
    // A marker beyond the new end is clamped, which redraws once on its own.
    ui->rlensb->setMaximum(length);
    // Needed when the marker was not clamped. Cutting the length from 550 to 300 moves a marker at
    // 400 to 300 and draws at once, but one at 200 stays and draws nothing by itself.
    redraw();
}

void RulerPage::rhsbChange()
{
    showValue(ui->rhlb, tr(heightCaption), ui->rhsb->value());
    redraw();
}

void RulerPage::rngsbChange()
{
    showValue(ui->rnglb, tr(gridsCaption), ui->rngsb->value());
    redraw();
}

// Keeps the first major tick within one major division: going from 10 minor grids to 5 moves a
// first major tick at 8 down to 5.
void RulerPage::rminsbChange()
{
    const int minorGrids = ui->rminsb->value();
    showValue(ui->rminlb, tr(minorsCaption), minorGrids);
    // A first major tick beyond the new count is clamped, which runs rmajsbChange.
    ui->rmajsb->setMaximum(minorGrids);
    redraw();
}

void RulerPage::rmajsbChange()
{
    showValue(ui->rmajlb, tr(majorStartCaption), ui->rmajsb->value());
    redraw();
}

void RulerPage::rstartsbChange()
{
    showValue(ui->rstartlb, tr(gridValueCaption), ui->rstartsb->value());
    redraw();
}

void RulerPage::rinccbChange()
{
    redraw();
}

void RulerPage::rlensbChange()
{
    redraw();
}

void RulerPage::smcbChange()
{
    redraw();
}

void RulerPage::SmarkcbClick()
{
    redraw();
    // Hiding the two controls keeps their values, so the marker comes back with the same place and
    // style.
    const bool shown = ui->Smarkcb->isChecked();
    ui->smcb->setVisible(shown);
    ui->rlensb->setVisible(shown);
}

void RulerPage::irbClick()
{
    // Each change of the minor count runs rminsbChange, which redraws.
    if (ui->irb->isChecked()) {
        // The maximum goes first: coming from metric mode it is 10, and a value of 16 would be cut
        // to that.
        ui->rminsb->setMaximum(inchMinors);
        ui->rminsb->setValue(inchMinors);
        // Index 0 steps the numbers by 1. Going back to metric leaves it so until the user picks
        // another.
        ui->rinccb->setCurrentIndex(0);
    } else {
        // Coming from 16, this alone brings the count down to 10 and runs rminsbChange().
        ui->rminsb->setMaximum(10);
        ui->rminsb->setValue(10);
    }
    const bool metric = ui->mrb->isChecked();
    ui->rminlb->setEnabled(metric);
    ui->rminsb->setEnabled(metric);
    ui->rinccb->setEnabled(metric);
    // The redraw from rminsbChange() came before the number step was reset, so only this one
    // surely shows the final settings.
    redraw();
}

RulerInputs RulerPage::currentInputs() const
{
    RulerInputs in;
    in.length = ui->rwsb->value();
    in.height = ui->rhsb->value();
    in.grids = ui->rngsb->value();
    in.minorGrids = ui->rminsb->value();
    in.firstMajor = ui->rmajsb->value();
    in.startValue = ui->rstartsb->value();
    in.incrementIndex = ui->rinccb->currentIndex();
    in.markerPosition = ui->rlensb->value();
    in.markerOn = ui->Smarkcb->isChecked();
    in.markerStyle = ui->smcb->currentIndex();
    in.metric = ui->mrb->isChecked();
    return in;
}

void RulerPage::drawPicture(TCanvas& canvas) const
{
    drawRuler(currentInputs(), canvas, m_fsize, m_readingRule());
}

void RulerPage::setReadingRule(std::function<ReadingRule()> rule)
{
    // `rule` must hold a callable: drawPicture() calls it at each drawing without a check, and an
    // empty std::function throws.
    m_readingRule = std::move(rule);
}

void RulerPage::plotrbtClick()
{
    ui->rulerim->Draw([this](TCanvas& canvas) { drawPicture(canvas); });
    emit readingChanged();
}
