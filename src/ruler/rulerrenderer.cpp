#include "rulerrenderer.h"

#include "canvas/outline.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>

namespace {

constexpr int margin = 10; // the body's top-left corner is at (margin, margin)
constexpr int tickInset = 5; // the first tick stands this far right of the body's left end

bool divides(int m, int d)
{
    return d % m == 0;
}

int tickLength(const RulerInputs& in, int k)
{
    if (isMajorTick(k, in.firstMajor, in.minorGrids))
        return in.height;
    const int d = k - in.firstMajor;
    if (in.metric)
        return in.minorGrids >= 10 && divides(5, d) ? 40 : 20;
    if (divides(8, d))
        return 40;
    if (divides(4, d))
        return 30;
    return divides(2, d) ? 25 : 20;
}

void line(TCanvas& canvas, int x0, int y0, int x1, int y1)
{
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

void drawBody(const RulerInputs& in, TCanvas& canvas)
{
    const int right = in.length + margin;
    const int bottom = in.height + margin;
    canvas.Pen.Color = clBlack;
    outlineOnClear(canvas, right, bottom, margin, margin);
    // Open ends: only the top and bottom edges stay black.
    canvas.Pen.Color = clWhite;
    line(canvas, margin, margin, margin, bottom);
    line(canvas, right - 1, margin, right - 1, bottom);
    canvas.Pen.Color = clBlack;
}

// The ticks, from the first tick's column on.
Graduation rulerTicks(const RulerInputs& in)
{
    return {in.length - 2 * tickInset, in.grids};
}

Numbering rulerNumbering(const RulerInputs& in)
{
    return {in.startValue, numberIncrement(in.incrementIndex), in.minorGrids, in.firstMajor};
}

// The bitmap column of tick i's left edge on a canvas of `scale`. At print
// resolution the tick stands at its exact place to the fine pixel, not at its
// screen column scaled: a true-scale copy keeps every centimetre's length on
// paper.
int tickColumnAt(const Graduation& ticks, int i, int scale)
{
    return (margin + tickInset) * scale + ticks.offsetAt(i, scale);
}

// Where `place`, counted in ticks from the first, lies on a canvas of
// `scale`, in bitmap columns: between two ticks in proportion to the columns
// between their middles, beyond the end ticks at the exact pitch.
double columnOfPlace(const RulerInputs& in, double place, int scale)
{
    const Graduation ticks = rulerTicks(in);
    const auto middle = [&](int i) { return tickColumnAt(ticks, i, scale) + scale / 2.0; };
    if (place <= 0)
        return middle(0) + place * scale * ticks.pitch();
    if (place >= in.grids)
        return middle(in.grids) + (place - in.grids) * scale * ticks.pitch();
    const int before = static_cast<int>(place);
    return middle(before) + (place - before) * (middle(before + 1) - middle(before));
}

// Where the screen's marker stands, in ticks from the first, and where one
// pixel either way would move it.
struct MarkerPlaces {
    Fraction before;
    Fraction centre;
    Fraction after;
};

MarkerPlaces markerPlaces(const RulerInputs& in)
{
    const Graduation ticks = rulerTicks(in);
    // The 2-pixel marker covers columns P + margin - 1 and P + margin; counted
    // from the first tick's column, its centre is halfway between the places
    // of columns P - tickInset - 1 and P - tickInset. One pixel either way
    // moves it to the next halfway place.
    const int column = in.markerPosition - tickInset;
    const std::array<Fraction, 4> places{ticks.place(column - 2), ticks.place(column - 1), ticks.place(column),
                                         ticks.place(column + 1)};
    return {midpoint(places[0], places[1]), midpoint(places[1], places[2]), midpoint(places[2], places[3])};
}

// The bitmap column on whose left edge the marker's centre stands. On the
// screen's canvas it is the marker's own column, which the key is read from.
// Finer, the ticks stand at their exact places rather than at their screen
// columns scaled, and the marker stands where the screen's marker reads among
// them, to the nearest fine pixel, but strictly inside what rounds to the
// key's value by `rule` wherever a fine pixel lies there: read to the rule's
// step, the print picture gives the screen picture's key.
int markerCentreColumn(const RulerInputs& in, int scale, ReadingRule rule)
{
    const int screenColumn = in.markerPosition + margin;
    if (scale == 1)
        return screenColumn;
    // Far below a fine pixel, above the rounding of the columns' doubles.
    constexpr double slack = 1e-6;
    const AnswerKey key = rulerKey(in, rule);
    const Numbering numbers = rulerNumbering(in);
    const auto columnOfValue = [&](double value) { return columnOfPlace(in, numbers.placeOf(value), scale); };
    const int nearest = static_cast<int>(std::lround(columnOfPlace(in, markerPlaces(in).centre.toDouble(), scale)));
    const int first = static_cast<int>(std::floor(columnOfValue(key.value - key.step / 2) + slack)) + 1;
    const int last = static_cast<int>(std::ceil(columnOfValue(key.value + key.step / 2) - slack)) - 1;
    return first <= last ? std::clamp(nearest, first, last) : nearest;
}

// The marker's strokes, 2 pixels wide, with its centre on the boundary
// before column x.
std::vector<TLine> markerLines(const RulerInputs& in, int x)
{
    const int bottom = in.height + margin;
    switch (in.markerStyle) {
    case 0:
        return {{{x, margin}, {x, bottom}}};
    case 1:
        return {{{x, margin}, {x, 3}}, {{x, margin}, {x - 5, 5}}, {{x, margin}, {x + 5, 5}}};
    case 2:
        return {{{x, margin}, {x, bottom}}, {{x, margin}, {x + 5, 15}}, {{x, margin}, {x - 5, 15}}};
    case 3:
        // The mirror of the arrow above: its point touches the bottom edge.
        return {{{x, bottom - 1}, {x, bottom + 6}}, {{x, bottom - 1}, {x - 5, bottom + 4}},
                {{x, bottom - 1}, {x + 5, bottom + 4}}};
    default:
        return {};
    }
}

void drawMarker(const RulerInputs& in, TCanvas& canvas, ReadingRule rule)
{
    const int x = in.markerPosition + margin;
    const int shift = markerCentreColumn(in, canvas.Scale(), rule) - x * canvas.Scale();
    canvas.Pen.Width = 2;
    canvas.ShiftedLines(markerLines(in, x), shift);
    canvas.Pen.Width = 1;
}

// The number's cell is centred 5 columns right of its tick and ends just above
// the bottom edge, by its extent in the number font.
void drawNumber(TCanvas& canvas, const TextMeasure& fsize, int tickX, int tickLength, int value)
{
    const QString text = QString::number(value);
    const QSize extent = fsize.measure(text);
    canvas.TextOut(tickX + tickInset - extent.width() / 2, tickLength + margin - 2 - extent.height(), text);
}

// The number tick k writes: a major tick carries one only where it is longer
// than the longest minor ticks.
std::optional<int> tickNumber(const RulerInputs& in, int k)
{
    if (tickLength(in, k) <= 40)
        return std::nullopt;
    return static_cast<int>(rulerNumbering(in).valueAt({k - 1, 1}).numerator);
}

void drawTicks(const RulerInputs& in, TCanvas& canvas, const TextMeasure& fsize)
{
    const Graduation ticks = rulerTicks(in);
    for (int k = 1; k <= in.grids + 1; ++k) {
        const int length = tickLength(in, k);
        const int x = ticks.offset(k - 1) + margin + tickInset;
        canvas.VerticalLineAt(tickColumnAt(ticks, k - 1, canvas.Scale()), margin, length + margin);
        if (const std::optional<int> number = tickNumber(in, k))
            drawNumber(canvas, fsize, x, length, *number);
    }
}

} // namespace

AnswerKey rulerKey(const RulerInputs& in, ReadingRule rule, bool trueScale)
{
    AnswerKey key;
    if (!in.markerOn) {
        key.absent = QCoreApplication::translate("Reading", "No marker shown");
        return key;
    }
    const Numbering numbers = rulerNumbering(in);
    const MarkerPlaces places = markerPlaces(in);
    const double reading = numbers.valueAt(places.centre).toDouble();
    const double span = pixelSpan(places.before, places.centre, places.after) * numbers.division();
    key = readingKey(QCoreApplication::translate("Reading", "Marker reads"), reading, numbers.division() / stepsPerDivision(rule), span,
                     rulerUnit(in, trueScale));
    if (rule == ReadingRule::NearestMark && !in.metric)
        key.denominator = in.minorGrids / std::gcd(numbers.increment, in.minorGrids);
    return key;
}

std::vector<int> rulerNumbers(const RulerInputs& in)
{
    std::vector<int> numbers;
    for (int k = 1; k <= in.grids + 1; ++k)
        if (const std::optional<int> number = tickNumber(in, k))
            numbers.push_back(*number);
    return numbers;
}

QString rulerUnit(const RulerInputs& in, bool trueScale)
{
    if (!trueScale)
        return {};
    const int increment = numberIncrement(in.incrementIndex);
    if (!in.metric)
        return increment == 1 ? QStringLiteral("in") : QString();
    if (increment == 1)
        return QStringLiteral("cm");
    return increment == 10 ? QStringLiteral("mm") : QString();
}

MarkerSpan graduatedMarkerSpan(const RulerInputs& in)
{
    // The marker at P covers columns P + margin - 1 and P + margin.
    return {tickInset + 1, rulerTicks(in).offset(in.grids) + tickInset};
}

RulerInputs randomRulerReading(const RulerInputs& in, const RandomSource& random)
{
    // The marker's bar runs from 0 to the ruler's length.
    const MarkerSpan span = graduatedMarkerSpan(in);
    RulerInputs next = in;
    next.markerOn = true;
    next.markerPosition = randomOtherThan(random, std::max(span.first, 0), std::min(span.last, in.length),
                                          in.markerPosition);
    return next;
}

double trueScalePixelsPerMetre(const RulerInputs& in)
{
    constexpr double metresPerInch = 0.0254;
    const double majorDivision = in.minorGrids * rulerTicks(in).pitch();
    return in.metric ? majorDivision * 100 : majorDivision / metresPerInch;
}

void drawRuler(const RulerInputs& in, TCanvas& canvas, const TextMeasure& fsize, ReadingRule rule)
{
    canvas.Pen.Color = clWhite;
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
    drawBody(in, canvas);
    if (in.markerOn)
        drawMarker(in, canvas, rule);
    drawTicks(in, canvas, fsize);
}
