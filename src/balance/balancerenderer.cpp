#include "balancerenderer.h"

#include "canvas/graduation.h"
#include "canvas/outline.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int graduationStart = 25; // x of every beam's "0"

// Rows of beam 0 (top), 1 (middle) or 2 (bottom): each beam is 40 rows high,
// 70 rows below the one above it.
constexpr int beamTop(int beam) { return 70 * beam + 20; }
constexpr int beamBottom(int beam) { return 70 * beam + 60; }

// A thousandth of the graduations' span: the picture's width less 50, rounded
// down to tens.
double graduationUnit(int pictureWidth)
{
    return ((pictureWidth - 50) / 10) * 10 / 1000.0;
}

// The column of step i of the bottom beam, a graduation where i is a multiple of 10.
int bottomStepColumn(int i, double u)
{
    return static_cast<int>(i * u) + graduationStart;
}

// The bottom rider's offset at `position` steps of u.
int bottomRiderOffset(int position, double u)
{
    return static_cast<int>(position * u);
}

// Where the boundary before column `at` (counted from the "0") lies on the
// bottom beam, in its graduations from the "0", as a reader interpolates
// between the graduations' columns; before the "0" at the first division's pitch.
Fraction bottomBeamPlace(int at, double u)
{
    constexpr int graduations = 100;
    const auto column = [u](int j) { return bottomStepColumn(10 * j, u) - graduationStart; };
    int j = 0; // the last graduation before the boundary, or the "0"
    while (j + 1 < graduations && column(j + 1) < at)
        ++j;
    const long long gap = column(j + 1) - column(j);
    // The boundary is half a pixel before the middle of column `at`.
    return {2 * j * gap + 2 * (at - column(j)) - 1, 2 * gap};
}

void drawTick(TCanvas& canvas, int x, int y0, int y1)
{
    canvas.MoveTo(x, y0);
    canvas.LineTo(x, y1);
}

// A number whose cell, white with the solid brush, is centred on graduation x by
// the text's width in the measuring font, with its top at y.
void drawNumber(TCanvas& canvas, const TextMeasure& templb, int x, int y, const QString& text)
{
    const int w = templb.measure(text).width();
    canvas.TextOut(x - w / 2, y, text);
}

// The top or middle beam: `count` + 1 full-height graduations, graduation i at
// Trunc((i * u) * scale) + 25 and numbered `step` * i.
void drawNumberedBeam(TCanvas& canvas, const TextMeasure& templb, double u, int beam, int count, int scale, int step)
{
    for (int i = 0; i <= count; ++i) {
        const int x = static_cast<int>((i * u) * scale) + graduationStart;
        drawTick(canvas, x, beamTop(beam), beamBottom(beam));
        drawNumber(canvas, templb, x, beamTop(beam) + 10, QString::number(step * i));
    }
}

// The bottom beam: a thousand steps of u, a long numbered tick every 100, a
// medium one every 50 and a short one every 10. The steps between only move
// the pen, which the next tick moves again, so they are skipped: the pen ends
// on the last step, a tick, all the same.
void drawBottomBeam(TCanvas& canvas, const TextMeasure& templb, double u)
{
    constexpr int beam = 2;
    const int top = beamTop(beam);
    for (int i = 0; i <= 1000; i += 10) {
        const int x = bottomStepColumn(i, u);
        canvas.MoveTo(x, top);
        if (i % 100 == 0) {
            canvas.LineTo(x, top + 40);
            drawNumber(canvas, templb, x, top + 10, QString::number(i / 100));
        } else if (i % 50 == 0) {
            canvas.LineTo(x, top + 20);
        } else {
            canvas.LineTo(x, top + 10);
        }
    }
}

// A rider outline at offset p on a beam: a frame 40 pixels wide, as high as the
// beam, whose top edge dips into a notch with its tip at (p + 25, top + 5).
void drawRider(TCanvas& canvas, int p, int beam)
{
    const int y0 = beamTop(beam);
    const int y1 = beamBottom(beam);
    const std::array<TPoint, 8> outline{{{p + 5, y0},
                                         {p + 22, y0},
                                         {p + 25, y0 + 5},
                                         {p + 28, y0},
                                         {p + 45, y0},
                                         {p + 45, y1},
                                         {p + 5, y1},
                                         {p + 5, y0}}};
    // A clear brush keeps the graduations and numbers inside the rider visible.
    canvas.Brush.Style = bsClear;
    canvas.Polygon(outline);
    canvas.Brush.Style = bsSolid;
}

void drawRiders(TCanvas& canvas, const std::array<int, 3>& riderpos, double u)
{
    canvas.Pen.Width = 2;
    canvas.Pen.Color = clRed;
    drawRider(canvas, static_cast<int>((riderpos[0] * u) * 10), 0);
    drawRider(canvas, static_cast<int>((riderpos[1] * u) * 10), 1);
    drawRider(canvas, bottomRiderOffset(riderpos[2], u), 2);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 1;
}

} // namespace

void drawBalance(const BalanceInputs& inputs, TCanvas& canvas, const TextMeasure& templb)
{
    const int W = canvas.Width();
    const int H = canvas.Height();
    // The graduations span W - 50 rounded down to tens; u is a thousandth of it.
    const double u = graduationUnit(W);

    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(0, 0, W, H);
    canvas.Pen.Color = clBlack;
    for (int beam = 0; beam < 3; ++beam)
        outlineOnClear(canvas, 10, beamTop(beam), W - 10, beamBottom(beam));

    drawNumberedBeam(canvas, templb, u, 0, 5, 200, 100);
    drawNumberedBeam(canvas, templb, u, 1, 10, 100, 10);
    drawBottomBeam(canvas, templb, u);
    if (inputs.showRiders)
        drawRiders(canvas, inputs.riderpos, u);
}

AnswerKey balanceKey(const BalanceInputs& inputs, ReadingRule rule)
{
    AnswerKey key;
    if (!inputs.showRiders) {
        key.absent = QCoreApplication::translate("Reading", "No riders shown");
        return key;
    }
    constexpr double division = 0.1; // grams between two graduations of the bottom beam
    const double u = graduationUnit(inputs.pictureWidth);
    // The notch's tip, two pixels wide, covers columns p + 24 and p + 25: its
    // centre is the boundary before p + 25, p columns from the "0".
    const int tip = bottomRiderOffset(inputs.riderpos[2], u);
    const Fraction place = bottomBeamPlace(tip, u);
    // One unit of offset is 5 g on the top beam and 1 g on the middle one.
    const double notches = 5.0 * inputs.riderpos[0] + inputs.riderpos[1];
    // The rider stops at the "0": a tip drawn half a pixel before it reads 0.
    const double reading = notches + std::max(0.0, place.toDouble()) * division;
    const double span = pixelSpan(bottomBeamPlace(tip - 1, u), place, bottomBeamPlace(tip + 1, u)) * division;
    return readingKey(QCoreApplication::translate("Reading", "Balance reads"), reading, division / stepsPerDivision(rule), span,
                      QStringLiteral("g"));
}

QString massText(int hundredths, const QLocale& locale)
{
    return QString::number(hundredths / 100) + locale.decimalPoint() + QString::number((hundredths % 100) / 10)
           + QString::number(hundredths % 10) + QStringLiteral(" g");
}

BalanceInputs randomBalanceReading(const BalanceInputs& inputs, const RandomSource& random)
{
    // The three positions are the digits of one number, so that every setting
    // of the riders is as likely as any other and the standing one is left out.
    int settings = 1;
    int standing = 0;
    for (int i = 0; i < 3; ++i) {
        const int count = riderLastPosition[i] + 1;
        standing = standing * count + inputs.riderpos[i] / riderOffsetPerPosition[i];
        settings *= count;
    }
    BalanceInputs next = inputs;
    next.showRiders = true;
    int rest = randomOtherThan(random, 0, settings - 1, standing);
    for (int i = 2; i >= 0; --i) {
        const int count = riderLastPosition[i] + 1;
        next.riderpos[i] = rest % count * riderOffsetPerPosition[i];
        rest /= count;
    }
    return next;
}
