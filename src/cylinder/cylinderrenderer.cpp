#include "cylinderrenderer.h"

#include "canvas/graduation.h"

#include <cstdlib>

namespace {

void clearPicture(TCanvas& canvas)
{
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
}

// Two quarter circles joined by the flat surface on row L + 20, then the body
// below them filled; the bottom edge of the outline still closes it.
void drawLiquid(const CylinderInputs& in, TCanvas& canvas)
{
    const int bottom = in.L + 21;
    const int top = bottom - 2 * in.R;
    canvas.Arc(10, top, 10 + 2 * in.R, bottom, 10, bottom - in.R, 10 + in.R, bottom);
    canvas.MoveTo(in.R + 9, in.L + 20);
    canvas.LineTo(in.W + 11 - in.R, in.L + 20);
    canvas.Arc(in.W + 10 - 2 * in.R, top, in.W + 10, bottom, in.W + 10 - in.R, bottom, in.W + 10, bottom - in.R);
    canvas.Brush.Color = in.C;
    canvas.FloodFill(11, bottom, clBlack, fsBorder);
    canvas.Brush.Color = clWhite;
}

// Paints the top and bottom edges of the outline white: the walls remain.
void openEnds(const CylinderInputs& in, TCanvas& canvas)
{
    canvas.Pen.Color = clWhite;
    canvas.MoveTo(10, 10);
    canvas.LineTo(in.W + 10, 10);
    canvas.MoveTo(10, in.H + 9);
    canvas.LineTo(in.W + 10, in.H + 9);
}

// A major tick spans the cylinder; with ten minors the middle one is 40 long.
int tickLength(const CylinderInputs& in, int k)
{
    const int d = k - in.S;
    if (d % in.m == 0)
        return in.W;
    if (in.m >= 10 && d % 5 == 0)
        return 40;
    return 20;
}

// Right-aligned one column short of the tick's end, centred on its row, on the
// brush's box.
void drawNumber(TCanvas& canvas, const TextMeasure& fsize, int tickEnd, int y, int value)
{
    const QString text = QString::number(value);
    const QSize extent = fsize.measure(text);
    canvas.TextOut(tickEnd + 8 - extent.width(), y - extent.height() / 2, text);
}

void drawGraduations(const CylinderInputs& in, TCanvas& canvas, const TextMeasure& fsize)
{
    const int first = in.V * (1 - 2 * in.B);
    const int step = in.D * numberIncrement(in.incIndex);
    int offset = 0;
    for (int k = 1; k <= in.G + 1; ++k) {
        const int length = tickLength(in, k);
        const int y = tickRow(in, k);
        canvas.MoveTo(10, y);
        canvas.LineTo(length + 10, y);
        if (length > 40) {
            drawNumber(canvas, fsize, length, y, std::abs(first - offset));
            offset += step;
        }
    }
}

} // namespace

int tickRow(const CylinderInputs& in, int k)
{
    const double pitch = static_cast<double>(in.H - 10) / in.G;
    return truncatedProduct(pitch, in.D * (k - 1)) + in.O + 15;
}

void drawCylinder(const CylinderInputs& in, TCanvas& canvas, const TextMeasure& fsize)
{
    clearPicture(canvas);
    canvas.Pen.Color = clBlack;
    canvas.Rectangle(10, 10, in.W + 10, in.H + 10);
    if (in.showLiquid)
        drawLiquid(in, canvas);
    openEnds(in, canvas);
    canvas.Pen.Color = clBlack;
    drawGraduations(in, canvas, fsize);
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
}
