#include "cylinderrenderer.h"

#include "canvas/outline.h"

#include <cstdlib>

#include <QCoreApplication>

namespace {

constexpr int firstTickRow = 15; // tick 1's row when the origin O is 0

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

void drawGraduations(const CylinderInputs& in, TCanvas& canvas, const TextMeasure& fsize)
{
    const Numbering numbers = signedNumbering(in);
    int value = numbers.start;
    for (int k = 1; k <= in.G + 1; ++k) {
        const int length = tickLength(in, k);
        const int y = tickRow(in, k);
        canvas.MoveTo(10, y);
        canvas.LineTo(length + 10, y);
        if (length > 40) {
            drawNumber(canvas, fsize, length, y, std::abs(value));
            value += numbers.increment;
        }
    }
}

} // namespace

Graduation cylinderTicks(const CylinderInputs& in)
{
    return {in.H - 10, in.G};
}

QString cylinderReading(const CylinderInputs& in)
{
    if (!in.showLiquid)
        return QCoreApplication::translate("Reading", "No liquid shown");
    const Numbering numbers = signedNumbering(in);
    const int surfaceRow = in.L + 20;
    const Fraction place = cylinderTicks(in).place(in.D * (surfaceRow - in.O - firstTickRow));
    Fraction value = numbers.valueAt(place);
    value.numerator = std::llabs(value.numerator);
    return QCoreApplication::translate("Reading", "Liquid level reads ") + decimalText(value, numbers.decimals());
}

AnswerKey cylinderKey(const CylinderInputs& in, ReadingRule rule)
{
    AnswerKey key;
    if (!in.showLiquid) {
        key.absent = QStringLiteral("No liquid shown");
        return key;
    }
    const Numbering numbers = signedNumbering(in);
    const Graduation ticks = cylinderTicks(in);
    // Rows counted from tick 1's in the direction the ticks run.
    const int surface = in.D * (in.L + 20 - in.O - firstTickRow);
    const auto placeOf = [&](int at) { return ticks.place(at); };
    const double reading = std::abs(numbers.valueAt(placeOf(surface)).toDouble());
    const double span = pixelSpan(placeOf, surface) * numbers.division();
    return readingKey(QStringLiteral("Liquid level reads"), reading, numbers.division() / stepsPerDivision(rule),
                      span, QStringLiteral("mL"));
}

int tickRow(const CylinderInputs& in, int k)
{
    return cylinderTicks(in).offset(in.D * (k - 1)) + in.O + firstTickRow;
}

void drawCylinder(const CylinderInputs& in, TCanvas& canvas, const TextMeasure& fsize)
{
    clearPicture(canvas);
    canvas.Pen.Color = clBlack;
    outlineOnClear(canvas, 10, 10, in.W + 10, in.H + 10);
    if (in.showLiquid)
        drawLiquid(in, canvas);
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
