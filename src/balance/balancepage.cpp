#include "balancepage.h"

#include "controls/timage.h"

#include <QPushButton>
#include <QScrollBar>

// Placeholder until the balance page's form lands.
namespace {
QPushButton* plotButton = nullptr;
QPushButton* copyButton = nullptr;
TImage* image = nullptr;
QScrollBar* middleBar = nullptr;
}

BalancePage::BalancePage(QWidget* parent) : QWidget(parent)
{
    plotButton = new QPushButton(QStringLiteral("plottbbt"), this);
    plotButton->setVisible(false);
    copyButton = new QPushButton(QStringLiteral("Copy"), this);
    image = new TImage(this);
    image->setGeometry(3, 11, 592, 235);
    middleBar = new QScrollBar(Qt::Horizontal, this);
    middleBar->setRange(0, 10);
}

BalancePage::~BalancePage() = default;
QScrollBar* BalancePage::midsb() const { return middleBar; }
QAbstractButton* BalancePage::plottbbt() const { return plotButton; }
QAbstractButton* BalancePage::copytbbt() const { return copyButton; }
TImage* BalancePage::beamim() const { return image; }
QSize BalancePage::copySize() const { return {592, 225}; }
