#include "cylinderpage.h"

#include "controls/timage.h"

#include <QPushButton>
#include <QScrollBar>

// Placeholder until the cylinder page's form lands.
namespace {
QPushButton* drawButton = nullptr;
QPushButton* copyButton = nullptr;
TImage* image = nullptr;
TImage* swatch = nullptr;
QScrollBar* colourBar = nullptr;
}

CylinderPage::CylinderPage(TextMeasure&, QWidget* parent) : QWidget(parent)
{
    drawButton = new QPushButton(QStringLiteral("cdrawbt"), this);
    drawButton->setVisible(false);
    copyButton = new QPushButton(QStringLiteral("&Copy"), this);
    image = new TImage(this);
    image->setGeometry(43, 11, 219, 307);
    swatch = new TImage(this);
    swatch->setGeometry(408, 224, 25, 25);
    colourBar = new QScrollBar(Qt::Horizontal, this);
    colourBar->setRange(0, 15);
    colourBar->setValue(11);
}

CylinderPage::~CylinderPage() = default;
QAbstractButton* CylinderPage::cdrawbt() const { return drawButton; }
QAbstractButton* CylinderPage::Copybt() const { return copyButton; }
TImage* CylinderPage::minim() const { return image; }
TImage* CylinderPage::sim() const { return swatch; }
QScrollBar* CylinderPage::csb() const { return colourBar; }
QSize CylinderPage::copySize() const { return {120, 170}; }
