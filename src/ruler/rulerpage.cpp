#include "rulerpage.h"

#include "controls/timage.h"

#include <QPushButton>

// Placeholder until the ruler page's form lands.
namespace {
QPushButton* plotButton = nullptr;
QPushButton* copyButton = nullptr;
TImage* image = nullptr;
}

RulerPage::RulerPage(const TextMeasure&, QWidget* parent) : QWidget(parent)
{
    plotButton = new QPushButton(QStringLiteral("plotrbt"), this);
    plotButton->setVisible(false);
    copyButton = new QPushButton(QStringLiteral("Copy"), this);
    image = new TImage(this);
    image->setGeometry(11, 35, 579, 147);
}

RulerPage::~RulerPage() = default;
QAbstractButton* RulerPage::plotrbt() const { return plotButton; }
QAbstractButton* RulerPage::copyrbt() const { return copyButton; }
TImage* RulerPage::rulerim() const { return image; }
QSize RulerPage::copySize() const { return {570, 120}; }
