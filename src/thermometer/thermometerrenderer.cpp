#include "thermometerrenderer.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

constexpr int margin = 10;
// The stem's rounded top: a half circle the stem's width across, from row 10.
constexpr int capTop = margin;
constexpr int capBottom = capTop + 7;
// The bore is closed a little below the cap.
constexpr int boreTop = capBottom + 2;
// The highest mark stands at least this far below the picture's top edge.
constexpr int highestMarkRoom = 14;
// The bulb: an oval 24 pixels wide and 28 high, from 4 rows below the lowest mark.
constexpr int bulbGap = 4;
constexpr int bulbHeight = 28;
constexpr int bulbOverhang = 4; // columns the bulb reaches beyond each stem wall
// Tick lengths from the bore outward; the numbers stand numberGap columns beyond the major ticks.
constexpr int majorLength = 20;
constexpr int middleLength = 14;
constexpr int minorLength = 9;
constexpr int numberGap = 3;

int tickLength(TickKind kind)
{
    switch (kind) {
    case TickKind::Major:
        return majorLength;
    case TickKind::Middle:
        return middleLength;
    case TickKind::Minor:
        break;
    }
    return minorLength;
}

// A whole number of degrees, with a true minus sign as a printed scale has it.
QString numberText(long long tenths)
{
    const long long degrees = tenths / 10;
    return degrees < 0 ? QChar(0x2212) + QString::number(-degrees) : QString::number(degrees);
}

// The figures of a number font are all of one width: the widest number is the
// lowest or the highest, whichever has more figures or a minus sign.
int widestNumber(const ScaleSide& side, const TextMeasure& fsize)
{
    const auto [lowest, highest] = side.numberedRange();
    if (lowest > highest)
        return 0;
    return std::max(fsize.measure(numberText(lowest)).width(), fsize.measure(numberText(highest)).width());
}

int bulbTop(const ThermometerLayout& layout)
{
    return layout.lowestRow + bulbGap;
}

void clearPicture(TCanvas& canvas)
{
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
}

// How a picture gets its bulb: drawn by the general routines (an arc, the
// walls run down to it, a border fill inside it), or copied whole from the
// same drawing made once (see BulbPicture), which is the same pixels, with
// the stem above it written as bands of equal rows.
enum class Bulb { Drawn, Copied };

// The first row below the lowest mark where `column` meets the bulb's outline.
int bulbRowBelow(const TCanvas& canvas, const ThermometerLayout& layout, int column)
{
    int y = layout.lowestRow + 1;
    while (y < layout.size.height() && canvas.Pixels(column, y) != clBlack)
        ++y;
    return y;
}

// The stem's rounded top: a half circle over both walls, drawn as straight
// strokes between its pixels, which cost a fraction of an arc's.
void drawCap(TCanvas& canvas, const ThermometerLayout& layout)
{
    // Columns right of the left wall and rows up from the walls' top: the
    // circle of radius 7.5 about the stem's middle, rounded to whole rows,
    // its two 45-degree stretches one stroke each.
    constexpr TPoint halfCircle[] = {{0, 0}, {0, 2}, {1, 4}, {4, 7}, {11, 7}, {14, 4}, {15, 2}, {15, 0}};
    canvas.MoveTo(layout.stemLeft, capBottom);
    for (const TPoint& p : halfCircle)
        canvas.LineTo(layout.stemLeft + p.X, capBottom - p.Y);
    canvas.LineTo(layout.stemRight(), capBottom + 1);
}

// The oval bulb, then the stem's rounded top and walls and the bore's walls
// down to where they meet the bulb.
void drawGlass(TCanvas& canvas, const ThermometerLayout& layout)
{
    const int left = layout.stemLeft - bulbOverhang;
    const int right = layout.stemRight() + 1 + bulbOverhang;
    const int top = bulbTop(layout);
    canvas.Arc(left, top, right, top + bulbHeight, right, top, right, top);
    drawCap(canvas, layout);
    for (int column : {layout.stemLeft, layout.stemRight()}) {
        canvas.MoveTo(column, capBottom);
        canvas.LineTo(column, bulbRowBelow(canvas, layout, column));
    }
    canvas.MoveTo(layout.boreLeft(), boreTop);
    canvas.LineTo(layout.boreRight() + 1, boreTop);
    for (int column : {layout.boreLeft(), layout.boreRight()}) {
        canvas.MoveTo(column, boreTop);
        canvas.LineTo(column, bulbRowBelow(canvas, layout, column));
    }
}

// Fills the inside of the bore from `top` down through the bulb's outline
// between the bore's walls, which the bore opens into.
void fillBore(TCanvas& canvas, const ThermometerLayout& layout, int top, TColor colour)
{
    const int bottom = bulbRowBelow(canvas, layout, (layout.boreLeft() + layout.boreRight()) / 2) + 2;
    canvas.Pen.Color = colour;
    canvas.Brush.Color = colour;
    canvas.Rectangle(layout.boreLeft() + 1, top, layout.boreRight(), bottom);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
}

// The bulb full and the bore filled up to the liquid's flat top.
void drawLiquid(const ThermometerInputs& in, TCanvas& canvas, const ThermometerLayout& layout)
{
    const TColor colour = liquidColour(in.liquid);
    canvas.Brush.Color = colour;
    canvas.FloodFill(layout.stemLeft + 7, bulbTop(layout) + bulbHeight / 2, clBlack, fsBorder);
    fillBore(canvas, layout, layout.row(in.level), colour);
}

// The glass and, when shown, the liquid, on a cleared canvas with a black
// pen, drawn by the general routines.
void drawGlassAndLiquid(const ThermometerInputs& in, TCanvas& canvas, const ThermometerLayout& layout)
{
    drawGlass(canvas, layout);
    if (in.showLiquid)
        drawLiquid(in, canvas, layout);
    else
        fillBore(canvas, layout, bulbTop(layout), clWhite);
}

// What drawGlassAndLiquid draws above the bulb, on a cleared canvas, as bands
// of rows that are each the same across the stem: the walls under the cap,
// the bore's closed top, the empty bore and the liquid, each written in one
// pass rather than a pass for each wall. The liquid's top lies below the
// bore's, as the layout places the highest mark.
void drawStem(const ThermometerInputs& in, TCanvas& canvas, const ThermometerLayout& layout)
{
    // Columns from the stem's left wall, which the layout places.
    constexpr ThermometerLayout stem{};
    constexpr int bore = stem.boreLeft();
    constexpr int boreWidth = stem.boreRight() - stem.boreLeft();
    std::array<TColor, stem.stemRight() + 1> row;
    row.fill(clWhite);
    row.front() = clBlack;
    row.back() = clBlack;
    const auto band = [&](int top, int bottom) { canvas.RowPattern(layout.stemLeft, top, bottom, row); };
    band(capBottom, boreTop);
    std::fill_n(row.begin() + bore, boreWidth + 1, clBlack);
    band(boreTop, boreTop + 1);
    std::fill_n(row.begin() + bore + 1, boreWidth - 1, clWhite);
    const int bottom = bulbTop(layout);
    const int liquidTop = in.showLiquid ? layout.row(in.level) : bottom;
    band(boreTop + 1, liquidTop);
    std::fill_n(row.begin() + bore + 1, boreWidth - 1, liquidColour(in.liquid));
    band(liquidTop, bottom);
}

// The rectangle the bulb's outline is inscribed in: it holds all the bulb
// draws, the walls' and the bore's last rows with it.
TRect bulbBox(const ThermometerLayout& layout)
{
    const int top = bulbTop(layout);
    return Rect(layout.stemLeft - bulbOverhang, top, layout.stemRight() + 1 + bulbOverhang, top + bulbHeight);
}

// The bulb as the general routines draw it, with or without a liquid, at one
// scale: drawn once, on a canvas of its own, and copied into each picture.
// Its pixels depend on nothing else: the arc, the walls' last rows, the fill
// and the bore's bottom all lie inside the bulb's box, and nothing else of
// the picture reaches into the box.
class BulbPicture {
public:
    BulbPicture(int scale, bool showLiquid, ThermometerLiquid liquid)
        : m_scale(scale), m_showLiquid(showLiquid), m_liquid(liquid),
          m_bitmap(m_layout.size.width() * scale, m_layout.size.height() * scale), m_canvas(m_bitmap, scale)
    {
        const ThermometerInputs in{.liquid = liquid, .showLiquid = showLiquid, .level = 0};
        drawGlassAndLiquid(in, m_canvas, m_layout);
    }

    bool holds(int scale, bool showLiquid, ThermometerLiquid liquid) const
    {
        return scale == m_scale && showLiquid == m_showLiquid && (!showLiquid || liquid == m_liquid);
    }
    const TCanvas& canvas() const { return m_canvas; }
    TRect box() const { return bulbBox(m_layout); }

private:
    // The shortest stem, its bulb against the picture's left edge.
    static constexpr ThermometerLayout m_layout{.stemLeft = bulbOverhang,
                                                .highestRow = boreTop + 1,
                                                .lowestRow = boreTop + 1,
                                                .size = QSize(15 + 1 + 2 * bulbOverhang,
                                                              boreTop + 1 + bulbGap + bulbHeight)};
    int m_scale;
    bool m_showLiquid;
    ThermometerLiquid m_liquid;
    TBitmap m_bitmap;
    TCanvas m_canvas;
};

// The bulb for the canvas and liquid, from the few kept: a picture is drawn at
// one or two scales (the screen's, print), in one liquid at a time.
const BulbPicture& bulbPicture(int scale, const ThermometerInputs& in)
{
    constexpr std::size_t kept = 8;
    thread_local std::vector<std::unique_ptr<BulbPicture>> pictures;
    for (const auto& picture : pictures)
        if (picture->holds(scale, in.showLiquid, in.liquid))
            return *picture;
    if (pictures.size() == kept)
        pictures.erase(pictures.begin());
    pictures.push_back(std::make_unique<BulbPicture>(scale, in.showLiquid, in.liquid));
    return *pictures.back();
}

// The bulb is copied where the canvas holds all of its box and the pen is the
// pictures' own: a clipped bulb or a wider pen reaches beyond what the copy holds.
Bulb bulbFor(const TCanvas& canvas, const ThermometerLayout& layout)
{
    const TRect box = bulbBox(layout);
    const bool inside = box.Left >= 0 && box.Top >= 0 && box.Right <= canvas.Width() && box.Bottom <= canvas.Height();
    return inside && canvas.Pen.Width <= 1 ? Bulb::Copied : Bulb::Drawn;
}

void copyBulb(const ThermometerInputs& in, TCanvas& canvas, const ThermometerLayout& layout)
{
    const BulbPicture& bulb = bulbPicture(canvas.Scale(), in);
    canvas.CopyRect(bulbBox(layout), bulb.canvas(), bulb.box());
}

// Ticks run from the bore outward on `direction`'s side (-1 left, +1 right);
// each major tick's number stands beyond it, centred on its row.
void drawSide(TCanvas& canvas, const TextMeasure& fsize, const ThermometerLayout& layout, const ScaleSide& side,
              int direction)
{
    const int start = direction < 0 ? layout.boreLeft() - 1 : layout.boreRight() + 1;
    const std::vector<ScaleTick> ticks = side.ticks();
    if (ticks.empty())
        return;
    // The ticks in one call, then the numbers, which lie beyond every tick.
    std::vector<TLine> lines;
    lines.reserve(ticks.size());
    for (const ScaleTick& tick : ticks) {
        const int y = layout.row(tick.rowsUp);
        lines.push_back({{start, y}, {start + direction * tickLength(tick.kind), y}});
    }
    canvas.Lines(lines);
    // Every text of the font is one line high: only a number that ends at
    // the edge, on the left, is measured.
    const int numberHeight = numberLineHeight(fsize);
    for (const ScaleTick& tick : ticks) {
        if (tick.kind != TickKind::Major)
            continue;
        const int y = layout.row(tick.rowsUp);
        const QString text = numberText(tick.tenths);
        const int edge = start + direction * (majorLength + numberGap);
        const int left = direction < 0 ? edge + 1 - fsize.measure(text).width() : edge;
        canvas.TextOut(left, y - numberHeight / 2, text);
    }
    // The pen ends where the last tick, or its number, left it.
    if (ticks.back().kind != TickKind::Major)
        canvas.MoveTo(lines.back().To.X, lines.back().To.Y);
}

void drawPicture(const ThermometerInputs& in, TCanvas& canvas, const TextMeasure& fsize,
                 const ThermometerLayout& layout, Bulb bulb)
{
    const ThermometerGraduation graduation = thermometerGraduation(in);
    clearPicture(canvas);
    canvas.Pen.Color = clBlack;
    if (bulb == Bulb::Copied) {
        drawCap(canvas, layout);
        drawStem(in, canvas, layout);
        copyBulb(in, canvas, layout);
    } else {
        drawGlassAndLiquid(in, canvas, layout);
    }
    drawSide(canvas, fsize, layout, leftSide(in, graduation), -1);
    if (in.scale == ThermometerScale::Both)
        drawSide(canvas, fsize, layout, fahrenheitSide(in, graduation, numberLineHeight(fsize)), +1);
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
}

QString unitOf(const ThermometerInputs& in)
{
    return in.scale == ThermometerScale::Fahrenheit ? QStringLiteral("°F") : QStringLiteral("°C");
}

// The step a rule reads a side to, in hundredths of a degree: a division is
// ten times its tenths.
int ruleStep(ReadingRule rule, const ScaleSide& side)
{
    return 10 * side.marking().divisionTenths / stepsPerDivision(rule);
}

double toDouble(Fraction value)
{
    return static_cast<double>(value.numerator) / value.denominator;
}

} // namespace

TColor liquidColour(ThermometerLiquid liquid)
{
    switch (liquid) {
    case ThermometerLiquid::BlueAlcohol:
        return 0xD05020; // red 32, green 80, blue 208
    case ThermometerLiquid::Mercury:
        return 0x9E9696; // red 150, green 150, blue 158
    case ThermometerLiquid::RedAlcohol:
        break;
    }
    return 0x2020D6; // red 214, green 32, blue 32
}

TFont thermometerNumberFont()
{
    TFont font;
    font.Name = QStringLiteral("Arial");
    font.Height = -13;
    font.Style = fsBold;
    font.Color = clBlack;
    return font;
}

ThermometerGraduation thermometerGraduation(const ThermometerInputs& in)
{
    return {in.height, in.lowest, in.highest};
}

int numberLineHeight(const TextMeasure& fsize)
{
    return fsize.measure(QStringLiteral("0")).height();
}

ScaleSide leftSide(const ThermometerInputs& in, const ThermometerGraduation& graduation)
{
    return ScaleSide::own(graduation, in.marking);
}

ScaleSide fahrenheitSide(const ThermometerInputs& in, const ThermometerGraduation& graduation, int lineHeight)
{
    const int degrees = in.highest - in.lowest;
    const int division = fahrenheitDivision(in.height, degrees);
    return ScaleSide::fahrenheitBeside(graduation,
                                       {division, fahrenheitNumbering(in.height, degrees, division, lineHeight)});
}

std::vector<int> fittingDivisions(int height, int degrees)
{
    std::vector<int> divisions;
    for (int division : divisionChoices)
        if (divisionFits(height, degrees, division))
            divisions.push_back(division);
    return divisions;
}

// Numbers too close for the font everywhere are still numbered, as sparsely as the list allows.
std::vector<int> fittingNumberings(int height, int degrees, int divisionTenths, int lineHeight)
{
    std::vector<int> numberings;
    for (int every : numberingChoices)
        if (numberingFits(height, degrees, {divisionTenths, every}, lineHeight))
            numberings.push_back(every);
    if (numberings.empty())
        numberings.push_back(numberingChoices[std::size(numberingChoices) - 1]);
    return numberings;
}

int highestMarkLimit(int lowest, int height)
{
    const int coarsest = divisionChoices[std::size(divisionChoices) - 1];
    return lowest + height * coarsest / (10 * legibleGap);
}

ThermometerLayout thermometerLayout(const ThermometerInputs& in, const TextMeasure& fsize)
{
    const ThermometerGraduation graduation = thermometerGraduation(in);
    const int numberHeight = numberLineHeight(fsize);
    ThermometerLayout layout;
    layout.stemLeft = margin + widestNumber(leftSide(in, graduation), fsize) + numberGap + majorLength - 5;
    layout.highestRow = margin + std::max(highestMarkRoom, numberHeight / 2 + 1);
    layout.lowestRow = layout.highestRow + in.height;
    int right = layout.stemRight() + 1 + bulbOverhang;
    if (in.scale == ThermometerScale::Both) {
        const int numbers = widestNumber(fahrenheitSide(in, graduation, numberHeight), fsize);
        right = std::max(right, layout.boreRight() + 1 + majorLength + numberGap + numbers);
    }
    layout.size = {right + margin, bulbTop(layout) + bulbHeight + margin};
    return layout;
}

void drawThermometer(const ThermometerInputs& in, TCanvas& canvas, const TextMeasure& fsize)
{
    const ThermometerLayout layout = thermometerLayout(in, fsize);
    drawPicture(in, canvas, fsize, layout, bulbFor(canvas, layout));
}

void drawThermometerWithGeneralRoutines(const ThermometerInputs& in, TCanvas& canvas, const TextMeasure& fsize)
{
    drawPicture(in, canvas, fsize, thermometerLayout(in, fsize), Bulb::Drawn);
}

QString thermometerReading(const ThermometerInputs& in, ReadingRule rule)
{
    return thermometerKey(in, rule).shortText();
}

// The value at the liquid's top rounded exactly to the rule's step; the
// accepted range also spans what one row of the picture is worth.
AnswerKey thermometerKey(const ThermometerInputs& in, ReadingRule rule)
{
    const QString subject = QCoreApplication::translate("Reading", "Thermometer reads");
    if (!in.showLiquid) {
        AnswerKey key;
        key.subject = subject;
        key.unit = unitOf(in);
        key.absent = QCoreApplication::translate("Reading", "No liquid shown");
        return key;
    }
    const ThermometerGraduation graduation = thermometerGraduation(in);
    const ScaleSide side = leftSide(in, graduation);
    const int step = ruleStep(rule, side);
    const Fraction value = roundedToHundredths(side.valueAt(in.level), step);
    const double rowWorth = static_cast<double>(in.highest - in.lowest) / in.height;
    AnswerKey key = readingKey(subject, toDouble(value), step / 100.0, rowWorth, unitOf(in));
    if (in.scale == ThermometerScale::Both) {
        // The same temperature in Fahrenheit, to as many decimals.
        const Fraction fahrenheit{value.numerator * 9 + 160 * value.denominator, 5 * value.denominator};
        key.otherScaleValue = toDouble(fahrenheit);
        key.otherScaleUnit = QStringLiteral("°F");
    }
    return key;
}

ThermometerInputs randomThermometerReading(const ThermometerInputs& in, const RandomSource& random)
{
    ThermometerInputs drawn = in;
    drawn.showLiquid = true;
    drawn.level = randomOtherThan(random, 0, in.height, in.level);
    return drawn;
}
