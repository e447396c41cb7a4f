#include "framing.h"

#include <QFrame>
#include <QPalette>

namespace {
constexpr TColor panelColour = 7181993; // 0x6D96A9: khaki
}

TFont windowFont()
{
    TFont font;
    font.Name = QStringLiteral("Times New Roman");
    font.Height = -16;
    font.Style = fsBold;
    return font;
}

void makeFramePanel(QFrame* panel)
{
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setContentsMargins(2, 2, 2, 2);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(rgbOf(panelColour)));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}
