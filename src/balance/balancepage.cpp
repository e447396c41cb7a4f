#include "balancepage.h"

#include "balancerenderer.h"
#include "controls/accessible.h"
#include "controls/caption.h"
#include "controls/framing.h"
#include "controls/timage.h"
#include "ui_balancepage.h"

namespace {

// Readout labels size themselves to their text.
void setCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

// What the rider of beam `beam` (0 the top) weighs at `position`, in hundredths
// of a gram, as its readout shows it: the top and middle beams in whole grams.
int riderHundredths(int beam, int position)
{
    constexpr std::array<int, 3> hundredthsPerPosition{10000, 1000, 1};
    return position * hundredthsPerPosition[beam];
}

QString riderReadout(int beam, int position)
{
    const int hundredths = riderHundredths(beam, position);
    return beam == 2 ? massText(hundredths) : QString::number(hundredths / 100) + QStringLiteral(" g");
}

} // namespace

BalancePage::BalancePage(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::BalancePage>()), templb(windowFont())
{
    ui->setupUi(this);
    makeFramePanel(ui->Panel3);
    fitOnFontChange(this, [this] { fitToText({ui->Label4, ui->Shows}); });
    setAccessibleControlName(ui->bigsb, tr("Top Beam Rider"));
    setAccessibleControlName(ui->midsb, tr("Middle Beam Rider"));
    setAccessibleControlName(ui->smsb, tr("Bottom Beam Rider"));
    setAccessibleControlName(ui->beamim, tr("Triple Beam Balance"));
    const std::array<QScrollBar*, 3> bars{ui->bigsb, ui->midsb, ui->smsb};
    for (int i = 0; i < 3; ++i) {
        bars[i]->setMaximum(riderLastPosition[i]);
        setSpokenValue(bars[i], [i](int position) {
            return SpokenValue{riderHundredths(i, position) / 100.0, riderReadout(i, position)};
        });
    }
    hideFromScreenReaders(ui->plottbbt);
    // Handlers are attached only once every control holds its design value.
    for (QScrollBar* bar : bars)
        connect(bar, &QScrollBar::valueChanged, this, &BalancePage::bigsbChange);
    // The box's handler runs on every change of its state, by the user or by code.
    connect(ui->Shows, &QCheckBox::toggled, this, &BalancePage::ShowsClick);
    connect(ui->plottbbt, &QPushButton::clicked, this, &BalancePage::plottbbtClick);
}

// Defined here because unique_ptr needs the complete Ui::BalancePage to delete it, and the header
// only declares that class.
BalancePage::~BalancePage() = default;

QScrollBar* BalancePage::midsb() const
{
    return ui->midsb;
}

QAbstractButton* BalancePage::plottbbt() const
{
    return ui->plottbbt;
}

QAbstractButton* BalancePage::copytbbt() const
{
    return ui->copytbbt;
}

TImage* BalancePage::beamim() const
{
    return ui->beamim;
}

QSize BalancePage::copySize() const
{
    return {ui->beamim->width(), ui->beamim->height() - 10};
}

void BalancePage::newRandomReading(const RandomSource& random)
{
    // Drawn before any control moves, since each move below runs a handler that rewrites riderpos.
    // The division is exact: a top offset of 40 gives position 40 / 20 = 2.
    const BalanceInputs next = randomBalanceReading(currentInputs(), random);
    ui->Shows->setChecked(next.showRiders);
    const std::array<QScrollBar*, 3> bars{ui->bigsb, ui->midsb, ui->smsb};
    for (int i = 0; i < 3; ++i)
        bars[i]->setValue(next.riderpos[i] / riderOffsetPerPosition[i]);
}

void BalancePage::bigsbChange()
{
    const int b = ui->bigsb->value();
    const int m = ui->midsb->value();
    const int s = ui->smsb->value();
    setCaption(ui->biglb, riderReadout(0, b));
    setCaption(ui->midlb, riderReadout(1, m));
    setCaption(ui->smlb, riderReadout(2, s));
    setCaption(ui->totaltblb,
               tr("Total is ") + massText(riderHundredths(0, b) + riderHundredths(1, m) + riderHundredths(2, s)));
    // In the redraw's units (ten scale units for the top and middle riders, one
    // for the bottom) these put each rider's notch exactly on its graduation.
    riderpos = {b * riderOffsetPerPosition[0], m * riderOffsetPerPosition[1], s};
    ui->plottbbt->click();
}

void BalancePage::ShowsClick()
{
    ui->plottbbt->click();
}

BalanceInputs BalancePage::currentInputs() const
{
    return {ui->Shows->isChecked(), riderpos, ui->beamim->width()};
}

void BalancePage::drawPicture(TCanvas& canvas) const
{
    drawBalance(currentInputs(), canvas, templb);
}

void BalancePage::plottbbtClick()
{
    ui->beamim->Draw([this](TCanvas& canvas) { drawPicture(canvas); });
    emit readingChanged();
}
