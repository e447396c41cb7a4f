/*
 * Paints the ruler in one pass: white ground, the two long edges, the marker if it is on, then the
 * ticks from left to right. tickLength alone decides which ticks are long, and the loop numbers
 * those that come back longer than 40. Later strokes cover earlier ones, so the order of the steps
 * is part of the picture.
 */
#include "qpainterruler.h"

#include "canvas/graduation.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Ticks before firstMajor give a negative d, whose remainder is still 0 on a multiple; minorGrids
// must not be 0. The non-metric tests go from 8 down because a multiple of 8 also divides by 4 and
// 2: with minorGrids 16, d = 12 gives 30.
int tickLength(const RulerInputs& in, int k)
{
    const int d = k - in.firstMajor;
    if (d % in.minorGrids == 0)
        return in.height;
    if (in.metric)
        return in.minorGrids >= 10 && d % 5 == 0 ? 40 : 20;
    if (d % 8 == 0)
        return 40;
    if (d % 4 == 0)
        return 30;
    return d % 2 == 0 ? 25 : 20;
}

void paintMarker(const RulerInputs& in, QPainter& painter)
{
    const int x = in.markerPosition + 10;
    const int bottom = in.height + 10;
    painter.setPen(QPen(Qt::black, 2));
    if (in.markerStyle == 0 || in.markerStyle == 2)
        painter.drawLine(x, 10, x, bottom);
    if (in.markerStyle == 1) {
        painter.drawLine(x, 10, x, 3);
        painter.drawLine(x, 10, x - 5, 5);
        painter.drawLine(x, 10, x + 5, 5);
    } else if (in.markerStyle == 2) {
        painter.drawLine(x, 10, x + 5, 15);
        painter.drawLine(x, 10, x - 5, 15);
    }
    // The ticks are drawn with this same painter, so the pen goes back to one pixel.
    painter.setPen(QPen(Qt::black, 1));
}

} // namespace

void paintRulerWithQPainter(const RulerInputs& in, QImage& image, const QFont& numberFont, const QFont& glyphFont)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(image.rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawLine(11, 10, in.length + 8, 10);
    painter.drawLine(11, in.height + 9, in.length + 8, in.height + 9);
    if (in.markerOn)
        paintMarker(in, painter);
    const QFontMetrics numberMetrics(numberFont);
    const QFontMetrics glyphMetrics(glyphFont);
    const int numberHeight = numberMetrics.ascent() + numberMetrics.descent();
    const int glyphHeight = glyphMetrics.ascent() + glyphMetrics.descent();
    painter.setFont(glyphFont);
    const double step = static_cast<double>(in.length - 10) / in.grids;
    const int increment = in.incrementIndex == 0 ? 1 : in.incrementIndex == 1 ? 5 : 10;
    int counter = 0;
    for (int k = 1; k <= in.grids + 1; ++k) {
        const int length = tickLength(in, k);
        const int x = truncatedProduct(step, k - 1) + 15;
        painter.drawLine(x, 10, x, length + 9);
        if (length > 40) {
            const QString text = QString::number(in.startValue + counter);
            // Centred 5 pixels right of the tick: x = 115 and an advance of 14 give 113.
            const int left = x + 5 - numberMetrics.horizontalAdvance(text) / 2;
            const int top = length + 8 - numberHeight;
            painter.fillRect(left, top, glyphMetrics.horizontalAdvance(text), glyphHeight, Qt::white);
            painter.drawText(left, top + glyphMetrics.ascent(), text);
            counter += increment;
        }
    }
}
