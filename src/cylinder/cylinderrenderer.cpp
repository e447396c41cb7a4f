#include "cylinderrenderer.h"

#include "canvas/outline.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <QCoreApplication>

namespace {

constexpr int firstTickRow = 15; // tick 1's row when the origin O is 0

// A solid block of one colour, nothing where the corners leave it empty.
void paintBlock(TCanvas& canvas, TColor colour, int x1, int y1, int x2, int y2)
{
    if (x1 >= x2 || y1 >= y2)
        return;
    canvas.Pen.Color = colour;
    canvas.Brush.Color = colour;
    canvas.Brush.Style = bsSolid;
    canvas.Rectangle(x1, y1, x2, y2);
}

void clearPicture(TCanvas& canvas)
{
    paintBlock(canvas, clWhite, 0, 0, canvas.Width(), canvas.Height());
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
    if (isMajorTick(k, in.S, in.m))
        return in.W;
    if (in.m >= 10 && (k - in.S) % 5 == 0)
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

// The numbers as signed values in the order of the ticks, before the picture
// shows them without a sign: from V on a cylinder, from -V on a burette, each
// major tick inc below the one before where the ticks run down the picture and
// inc above it where they run up.
Numbering signedNumbering(const CylinderInputs& in)
{
    return {in.V * (1 - 2 * in.B), -in.D * numberIncrement(in.incIndex), in.m, in.S};
}

// The number tick k writes, without its sign: a major tick carries one only
// where it is longer than the middle ticks.
std::optional<int> tickNumber(const CylinderInputs& in, int k)
{
    if (tickLength(in, k) <= 40)
        return std::nullopt;
    return static_cast<int>(std::abs(signedNumbering(in).valueAt({k - 1, 1}).numerator));
}

void drawGraduations(const CylinderInputs& in, TCanvas& canvas, const TextMeasure& fsize)
{
    for (int k = 1; k <= in.G + 1; ++k) {
        const int length = tickLength(in, k);
        const int y = tickRow(in, k);
        canvas.MoveTo(10, y);
        canvas.LineTo(length + 10, y);
        if (const std::optional<int> number = tickNumber(in, k))
            drawNumber(canvas, fsize, length, y, *number);
    }
}

} // namespace

void drawMeniscus(const CylinderInputs& in, TCanvas& canvas)
{
    const int bottom = in.L + 21;
    const int top = bottom - 2 * in.R;
    canvas.Arc(10, top, 10 + 2 * in.R, bottom, 10, bottom - in.R, 10 + in.R, bottom);
    canvas.MoveTo(in.R + 9, in.L + 20);
    canvas.LineTo(in.W + 11 - in.R, in.L + 20);
    canvas.Arc(in.W + 10 - 2 * in.R, top, in.W + 10, bottom, in.W + 10 - in.R, bottom, in.W + 10, bottom - in.R);
}

void fillMeniscus(const CylinderInputs& in, TCanvas& canvas)
{
    canvas.Brush.Color = in.C;
    canvas.FillUpwardFrom(liquidBody(in), clBlack);
    canvas.Brush.Color = clWhite;
}

Graduation cylinderTicks(const CylinderInputs& in)
{
    return {in.H - 10, in.G};
}

AnswerKey cylinderKey(const CylinderInputs& in, ReadingRule rule)
{
    AnswerKey key;
    if (!in.showLiquid) {
        key.absent = QCoreApplication::translate("Reading", "No liquid shown");
        return key;
    }
    const Numbering numbers = signedNumbering(in);
    const Graduation ticks = cylinderTicks(in);
    // Rows counted from tick 1's in the direction the ticks run.
    const int surface = in.D * (in.L + 20 - in.O - firstTickRow);
    const Fraction place = ticks.place(surface);
    const double reading = std::abs(numbers.valueAt(place).toDouble());
    const double span = pixelSpan(ticks.place(surface - 1), place, ticks.place(surface + 1)) * numbers.division();
    return readingKey(QCoreApplication::translate("Reading", "Liquid level reads"), reading, numbers.division() / stepsPerDivision(rule),
                      span, QStringLiteral("mL"));
}

std::vector<int> cylinderNumbers(const CylinderInputs& in)
{
    std::vector<int> numbers;
    for (int k = 1; k <= in.G + 1; ++k)
        if (const std::optional<int> number = tickNumber(in, k))
            numbers.push_back(*number);
    // Ticks counted upward from the bottom give their numbers bottom first.
    if (in.D < 0)
        std::ranges::reverse(numbers);
    return numbers;
}

int tickRow(const CylinderInputs& in, int k)
{
    return cylinderTicks(in).offset(in.D * (k - 1)) + in.O + firstTickRow;
}

void drawOutline(const CylinderInputs& in, TCanvas& canvas)
{
    clearPicture(canvas);
    canvas.Pen.Color = clBlack;
    outlineOnClear(canvas, 10, 10, in.W + 10, in.H + 10);
}

TRect liquidBody(const CylinderInputs& in)
{
    return Rect(11, std::min(in.L + 21, in.H + 9), in.W + 9, in.H + 9);
}

void drawOutlineAroundBody(const CylinderInputs& in, TCanvas& canvas)
{
    const TRect body = liquidBody(in);
    const int width = canvas.Width();
    paintBlock(canvas, clWhite, 0, 0, width, body.Top);
    paintBlock(canvas, clWhite, 0, body.Top, body.Left - 1, body.Bottom);
    paintBlock(canvas, in.C, body.Left, body.Top, body.Right, body.Bottom);
    paintBlock(canvas, clWhite, body.Right + 1, body.Top, width, body.Bottom);
    paintBlock(canvas, clWhite, 0, body.Bottom, width, canvas.Height());
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = clBlack;
    outlineOnClear(canvas, 10, 10, in.W + 10, in.H + 10);
}

void drawWallsAndScale(const CylinderInputs& in, TCanvas& canvas, const TextMeasure& fsize)
{
    openEnds(in, canvas);
    canvas.Pen.Color = clBlack;
    drawGraduations(in, canvas, fsize);
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
}

CylinderInputs randomCylinderReading(const CylinderInputs& in, const RandomSource& random)
{
    CylinderInputs next = in;
    next.showLiquid = true;
    next.L = randomOtherThan(random, 0, highestLevel(in.H), in.L);
    return next;
}

void drawCylinder(const CylinderInputs& in, TCanvas& canvas, const TextMeasure& fsize)
{
    if (in.showLiquid) {
        drawOutlineAroundBody(in, canvas);
        drawMeniscus(in, canvas);
        fillMeniscus(in, canvas);
    } else {
        drawOutline(in, canvas);
    }
    drawWallsAndScale(in, canvas, fsize);
}
