#include "balancepage.h"

#include "balancerenderer.h"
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

// The two hundredths digits of a bottom-bar position, always both written.
QString hundredths(int s)
{
    return QString::number((s % 100) / 10) + QString::number(s % 10);
}

} // namespace

BalancePage::BalancePage(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::BalancePage>()), templb(windowFont())
{
    ui->setupUi(this);
    makeFramePanel(ui->Panel3);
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

void BalancePage::bigsbChange()
{
    const int b = ui->bigsb->value();
    const int m = ui->midsb->value();
    const int s = ui->smsb->value();
    setCaption(ui->biglb, QString::number(b * 100) + QStringLiteral(" g"));
    setCaption(ui->midlb, QString::number(m * 10) + QStringLiteral(" g"));
    setCaption(ui->smlb, QString::number(s / 100) + QStringLiteral(".") + hundredths(s) + QStringLiteral(" g"));
    setCaption(ui->totaltblb, QStringLiteral("Total is ") + QString::number(s / 100 + b * 100 + m * 10)
                                  + QStringLiteral(".") + hundredths(s) + QStringLiteral(" g"));
    // In the redraw's units (ten scale units for the top and middle riders, one
    // for the bottom) these put each rider's notch exactly on its graduation.
    riderpos = {b * 20, m * 10, s};
    ui->plottbbt->click();
}

void BalancePage::ShowsClick()
{
    ui->plottbbt->click();
}

void BalancePage::drawPicture(TCanvas& canvas) const
{
    const BalanceInputs inputs{ui->Shows->isChecked(), riderpos};
    drawBalance(inputs, canvas, templb);
}

void BalancePage::plottbbtClick()
{
    ui->beamim->Draw([this](TCanvas& canvas) { drawPicture(canvas); });
}
