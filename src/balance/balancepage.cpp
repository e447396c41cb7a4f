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

int positionCount(const QScrollBar* bar)
{
    return bar->maximum() - bar->minimum() + 1;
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
    // Handlers are attached only once every control holds its design value.
    for (QScrollBar* bar : {ui->bigsb, ui->midsb, ui->smsb})
        connect(bar, &QScrollBar::valueChanged, this, &BalancePage::bigsbChange);
    // The box's handler runs on every change of its state, by the user or by code.
    connect(ui->Shows, &QCheckBox::toggled, this, &BalancePage::ShowsClick);
    connect(ui->plottbbt, &QPushButton::clicked, this, &BalancePage::plottbbtClick);
}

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
    ui->Shows->setChecked(true);
    // The three positions are the digits of one number, so that every setting
    // of the riders is as likely as any other and the standing one is left out.
    const std::array<QScrollBar*, 3> bars{ui->bigsb, ui->midsb, ui->smsb};
    int settings = 1;
    int standing = 0;
    for (const QScrollBar* bar : bars) {
        standing = standing * positionCount(bar) + bar->value() - bar->minimum();
        settings *= positionCount(bar);
    }
    int rest = randomOtherThan(random, 0, settings - 1, standing);
    std::array<int, 3> positions{};
    for (int i = 2; i >= 0; --i) {
        positions[i] = bars[i]->minimum() + rest % positionCount(bars[i]);
        rest /= positionCount(bars[i]);
    }
    for (int i = 0; i < 3; ++i)
        bars[i]->setValue(positions[i]);
}

void BalancePage::bigsbChange()
{
    const int b = ui->bigsb->value();
    const int m = ui->midsb->value();
    const int s = ui->smsb->value();
    setCaption(ui->biglb, QString::number(b * 100) + QStringLiteral(" g"));
    setCaption(ui->midlb, QString::number(m * 10) + QStringLiteral(" g"));
    setCaption(ui->smlb, massText(s));
    setCaption(ui->totaltblb, tr("Total is ") + massText(b * 10000 + m * 1000 + s));
    // In the redraw's units (ten scale units for the top and middle riders, one
    // for the bottom) these put each rider's notch exactly on its graduation.
    riderpos = {b * 20, m * 10, s};
    ui->plottbbt->click();
}

void BalancePage::ShowsClick()
{
    ui->plottbbt->click();
}

BalanceInputs BalancePage::currentInputs() const
{
    return {ui->Shows->isChecked(), riderpos};
}

void BalancePage::drawPicture(TCanvas& canvas) const
{
    drawBalance(currentInputs(), canvas, templb);
}

void BalancePage::plottbbtClick()
{
    ui->beamim->Draw([this](TCanvas& canvas) { drawPicture(canvas); });
    const QString reading = balanceReading(currentInputs());
    ui->beamim->setAccessibleDescription(
        tr("Beams numbered 0 to 500 g by 100 g, 0 to 100 g by 10 g and 0 to 10 g by 1 g") + QStringLiteral(". ")
        + reading);
    emit readingChanged(reading);
}
