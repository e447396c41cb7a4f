/*
 * Paints the three beams with their ticks and numbers, then the riders, into an image that is
 * first cleared to white. One scale, pixels per thousandth of a beam, is derived from the image
 * width and shared by ticks and riders, so a rider's notch lands on the graduation it stands at.
 * Riders come last so that their outlines stay on top.
 */
#include "qpainterbalance.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace {

constexpr int beamTop(int beam) { return 70 * beam + 20; }

void paintNumber(QPainter& painter, const QFontMetrics& measure, int ascent, int x, int y, const QString& text)
{
    // drawText takes the baseline, so the ascent turns the cell's top `y` into one; half the
    // advance centres the text on `x`.
    painter.drawText(x - measure.horizontalAdvance(text) / 2, y + ascent, text);
}

void paintBeams(QPainter& painter, const QFontMetrics& measure, int ascent, int width, double u)
{
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    for (int beam = 0; beam < 3; ++beam)
        painter.drawRect(10, beamTop(beam), width - 21, 39);
    // Five steps of 200 and ten of 100 both span 1000 * u, so all beams share their end points.
    for (int i = 0; i <= 5; ++i) {
        const int x = static_cast<int>((i * u) * 200) + 25;
        painter.drawLine(x, 20, x, 59);
        paintNumber(painter, measure, ascent, x, 30, QString::number(100 * i));
    }
    for (int i = 0; i <= 10; ++i) {
        const int x = static_cast<int>((i * u) * 100) + 25;
        painter.drawLine(x, 90, x, 129);
        paintNumber(painter, measure, ascent, x, 100, QString::number(10 * i));
    }
    for (int i = 0; i <= 1000; i += 10) {
        const int x = static_cast<int>(i * u) + 25;
        const int length = i % 100 == 0 ? 40 : i % 50 == 0 ? 20 : 10;
        // The end point is inclusive: length 40 runs from 160 to 199, the beam's bottom edge.
        painter.drawLine(x, 160, x, 159 + length);
        if (i % 100 == 0)
            paintNumber(painter, measure, ascent, x, 170, QString::number(i / 100));
    }
}

void paintRiders(QPainter& painter, const std::array<int, 3>& riderpos, double u)
{
    painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Offsets are in thousandths: 50 on the middle beam at u = 0.54 gives 270, its notch at 295,
    // the tick numbered 50.
    const std::array<int, 3> offsets{static_cast<int>((riderpos[0] * u) * 10),
                                     static_cast<int>((riderpos[1] * u) * 10), static_cast<int>(riderpos[2] * u)};
    for (int beam = 0; beam < 3; ++beam) {
        const int p = offsets[beam];
        const int y0 = beamTop(beam);
        const int y1 = y0 + 40;
        const QPoint outline[] = {{p + 5, y0},  {p + 22, y0}, {p + 25, y0 + 5}, {p + 28, y0},
                                  {p + 45, y0}, {p + 45, y1}, {p + 5, y1},      {p + 5, y0}};
        painter.drawPolygon(outline, 8);
    }
}

} // namespace

void paintBalanceWithQPainter(QImage& image, const QFont& numberFont, const QFont& measureFont,
                              const std::array<int, 3>& riderpos)
{
    // The integer division cuts the span to whole tens of pixels: width 592 gives 540, so u =
    // 0.54.
    const double u = (((image.width() - 50) / 10) * 10) / 1000.0;
    const QFontMetrics measure(measureFont);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    painter.setFont(numberFont);
    // Opaque text fills each number's cell white over the tick it crosses.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    paintBeams(painter, measure, QFontMetrics(numberFont).ascent(), image.width(), u);
    paintRiders(painter, riderpos, u);
}
