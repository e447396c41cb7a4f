/*
 * Sets the fixed look of the main window: its font, its picture frames and its dark text. A frame
 * panel gets its colours through the palette and its bevel from an event filter that paints in
 * place of the panel. The margins and the bevel's width must agree, since together they place the
 * image.
 */
#include "framing.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

namespace {

constexpr TColor panelColour = 7181993; // 0x6D96A9: khaki

// Paints the 1-pixel raised bevel on the panel's outer edge, the same in every
// widget style (a style's own panel frame may inset or thicken it).
class RaisedBevel : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* panel = static_cast<QWidget*>(watched);
        QPainter painter(panel);
        qDrawShadePanel(&painter, panel->rect(), panel->palette(), false, 1);
        // Consuming the event keeps the panel's own painting from running over the bevel. Qt has
        // filled the background by then.
        return true;
    }
};

} // namespace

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
    panel->setFrameShape(QFrame::NoFrame);
    // One pixel for the bevel and two of panel colour.
    panel->setContentsMargins(3, 3, 3, 3);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(rgbOf(panelColour)));
    // qDrawShadePanel takes the raised edges from these two roles: Light for top and left, Dark
    // for bottom and right.
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    panel->installEventFilter(new RaisedBevel(panel));
}

void keepTextDark(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles)
{
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : roles)
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, Qt::black);
    widget->setPalette(palette);
}
