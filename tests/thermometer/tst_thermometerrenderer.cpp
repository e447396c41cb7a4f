#include "tst_thermometerrenderer.h"

#include "picturereader.h"

#include "../cylinder/picture.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(ThermometerInputs)

namespace {

// A picture drawn at its copy's size, with the layout it was drawn by.
struct Drawn {
    std::unique_ptr<TBitmap> bitmap;
    ThermometerLayout layout;
};

Drawn draw(const ThermometerInputs& in, const TFont& font = thermometerNumberFont(), int scale = 1)
{
    const TextMeasure fsize(font);
    Drawn drawn{nullptr, thermometerLayout(in, fsize)};
    drawn.bitmap = std::make_unique<TBitmap>(drawn.layout.size.width() * scale, drawn.layout.size.height() * scale);
    TCanvas canvas(*drawn.bitmap, scale);
    canvas.Font = font;
    drawThermometer(in, canvas, fsize);
    return drawn;
}

ThermometerInputs both(ThermometerInputs in)
{
    in.scale = ThermometerScale::Both;
    return in;
}

ThermometerInputs atLevel(ThermometerInputs in, int level)
{
    in.level = level;
    return in;
}

// How a side is marked: its division in tenths and its numbering in degrees.
struct Expected {
    int division;
    int numbered;
};

// One expected tick: its row, measured upward from the lowest mark, and its length.
struct ExpectedTick {
    int rowsUp;
    int length;
    long long tenths;
    friend bool operator==(const ExpectedTick&, const ExpectedTick&) = default;
};

// Halves upward, as a whole-number quotient of positive denominator.
long long roundedQuotient(long long numerator, long long denominator)
{
    const long long twice = 2 * numerator + denominator;
    const long long q = twice / (2 * denominator);
    return twice % (2 * denominator) < 0 ? q - 1 : q;
}

int lengthOf(long long tenths, Expected marking)
{
    const long long numbered = 10LL * marking.numbered;
    if (tenths % numbered == 0)
        return 20;
    if ((numbered / 2) % marking.division == 0 && tenths % (numbered / 2) == 0)
        return 14;
    return 9;
}

// Every division of the marks' own scale, from the lowest mark up: a value v
// stands height * (v - lowest) / span rows up, to the nearest row.
QList<ExpectedTick> ownTicks(const ThermometerInputs& in, Expected marking)
{
    const long long span = in.highest - in.lowest;
    QList<ExpectedTick> ticks;
    for (long long n = 10LL * in.lowest; n <= 10LL * in.highest; ++n)
        if (n % marking.division == 0)
            ticks.append({int(roundedQuotient(in.height * (n - 10LL * in.lowest), 10 * span)), lengthOf(n, marking), n});
    return ticks;
}

// The Fahrenheit divisions beside a Celsius scale: m tenths of a degree
// Fahrenheit are (m - 320) / 18 degrees Celsius.
QList<ExpectedTick> fahrenheitTicks(const ThermometerInputs& in, Expected marking)
{
    const long long span = in.highest - in.lowest;
    QList<ExpectedTick> ticks;
    for (long long m = 18LL * in.lowest + 320; m <= 18LL * in.highest + 320; ++m)
        if (m % marking.division == 0)
            ticks.append({int(roundedQuotient(in.height * (m - 320 - 18LL * in.lowest), 18 * span)),
                          lengthOf(m, marking), m});
    return ticks;
}

// The black run on row y outward from the bore's wall on `side`.
int runLength(const Picture& picture, const ThermometerLayout& layout, int side, int y)
{
    const int wall = side < 0 ? layout.boreLeft() : layout.boreRight();
    int length = 0;
    while (picture.at(wall + side * (length + 1), y) == clBlack)
        ++length;
    return length;
}

// The rows, from the top down, where a column on `side` just outside the
// stem's wall is black: only ticks cross it beside the scale.
QList<int> tickRowsShown(const Picture& picture, const ThermometerLayout& layout, int side)
{
    const int probe = side < 0 ? layout.boreLeft() - 7 : layout.boreRight() + 7;
    QList<int> rows;
    for (int y = layout.highestRow - 3; y <= layout.lowestRow + 2; ++y)
        if (picture.at(probe, y) == clBlack)
            rows.append(y);
    return rows;
}

// The picture rows of `ticks`, from the top down.
QList<int> rowsOf(const QList<ExpectedTick>& ticks, const ThermometerLayout& layout)
{
    QList<int> rows;
    for (const ExpectedTick& tick : ticks)
        rows.prepend(layout.lowestRow - tick.rowsUp);
    return rows;
}

QString printed(long long tenths)
{
    const long long degrees = tenths / 10;
    return degrees < 0 ? QChar(0x2212) + QString::number(-degrees) : QString::number(degrees);
}

// The number box of a major tick on `side`: three columns beyond the
// 20-pixel tick, centred on its row.
QRect numberBox(const ThermometerLayout& layout, int side, int row, const QString& text, const TFont& font)
{
    const QSize extent = textExtent(font, text);
    const int x = side < 0 ? layout.boreLeft() - 23 - extent.width() : layout.boreRight() + 24;
    return {x, row - extent.height() / 2, extent.width(), extent.height()};
}

TFont bigFont()
{
    TFont font = thermometerNumberFont();
    font.Height = -28;
    return font;
}

// Celsius and Fahrenheit values of one temperature.
using SameTemperatures = QList<QPair<int, int>>;

} // namespace

void ThermometerRendererTest::tickRows_data()
{
    QTest::addColumn<ThermometerInputs>("in");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("division");
    QTest::addColumn<int>("numbered");
    QTest::newRow("defaults") << ThermometerInputs{} << -1 << 20 << 10;
    QTest::newRow("shortest, span 100") << ThermometerInputs{.height = 150, .highest = 90, .marking = {20, 20}} << -1
                                        << 20 << 20;
    QTest::newRow("tallest") << ThermometerInputs{.height = 330} << -1 << 20 << 10;
    // Fifths of a degree exactly three rows apart.
    QTest::newRow("lowest marks, finest division")
        << ThermometerInputs{.lowest = -50, .highest = -30, .marking = {2, 5}, .level = 40} << -1 << 2 << 5;
    QTest::newRow("highest marks, numbered every 5 without middles")
        << ThermometerInputs{.height = 330, .lowest = 50, .highest = 150, .marking = {10, 5}} << -1 << 10 << 5;
    QTest::newRow("half degrees, middles at 2.5")
        << ThermometerInputs{.lowest = 0, .highest = 40, .marking = {5, 5}} << -1 << 5 << 5;
    QTest::newRow("odd lowest mark: ticks on the even degrees")
        << ThermometerInputs{.lowest = -11, .highest = 109} << -1 << 20 << 10;
    QTest::newRow("Fahrenheit scale alone") << ThermometerInputs{.scale = ThermometerScale::Fahrenheit} << -1 << 20
                                            << 10;
    QTest::newRow("both, Celsius side") << both({}) << -1 << 20 << 10;
}

// A column just outside the stem's wall is black on the tick rows alone, and
// each tick's length tells its kind.
void ThermometerRendererTest::tickRows()
{
    QFETCH(ThermometerInputs, in);
    QFETCH(int, side);
    QFETCH(int, division);
    QFETCH(int, numbered);
    const Drawn drawn = draw(in);
    const Picture picture(*drawn.bitmap);
    const QList<ExpectedTick> ticks = ownTicks(in, {division, numbered});
    QVERIFY(ticks.size() > 1);
    QCOMPARE(tickRowsShown(picture, drawn.layout, side), rowsOf(ticks, drawn.layout));
    for (const ExpectedTick& tick : ticks)
        QVERIFY2(runLength(picture, drawn.layout, side, drawn.layout.lowestRow - tick.rowsUp) == tick.length,
                 qPrintable(QStringLiteral("tick at %1 tenths").arg(tick.tenths)));
    QCOMPARE(drawn.layout.lowestRow - drawn.layout.highestRow, in.height);
}

// Both sides' ticks as the graduation lists them, against the arithmetic
// above, for every height and the spans and markings that fit it.
void ThermometerRendererTest::ticksOverTheRanges_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    for (const auto& [lowest, highest] : {std::pair{-10, 110}, {-50, 150}, {-11, 109}, {-50, -30}, {30, 50}, {49, 50}})
        QTest::addRow("%d to %d", lowest, highest) << lowest << highest;
}

void ThermometerRendererTest::ticksOverTheRanges()
{
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const int lineHeight = textExtent(thermometerNumberFont(), QStringLiteral("0")).height();
    const auto asExpected = [](const std::vector<ScaleTick>& ticks) {
        QList<ExpectedTick> listed;
        for (const ScaleTick& tick : ticks)
            listed.append({tick.rowsUp, tick.kind == TickKind::Major ? 20 : tick.kind == TickKind::Middle ? 14 : 9,
                           tick.tenths});
        return listed;
    };
    for (int height = 150; height <= 330; ++height) {
        const ThermometerInputs in{.height = height, .lowest = lowest,
                                   .highest = std::min(highest, highestMarkLimit(lowest, height))};
        const int degrees = in.highest - in.lowest;
        const ThermometerGraduation graduation = thermometerGraduation(in);
        for (int division : fittingDivisions(height, degrees))
            for (int every : fittingNumberings(height, degrees, division, lineHeight)) {
                ThermometerInputs marked = in;
                marked.marking = {division, every};
                const QString where = QStringLiteral("height %1, %2 to %3, %4/%5")
                                          .arg(height).arg(in.lowest).arg(in.highest).arg(division).arg(every);
                QVERIFY2(asExpected(leftSide(marked, graduation).ticks()) == ownTicks(marked, {division, every}),
                         qPrintable(where));
                const ScaleSide fahrenheit = fahrenheitSide(marked, graduation, lineHeight);
                const Marking other = fahrenheit.marking();
                QVERIFY2(asExpected(fahrenheit.ticks())
                             == fahrenheitTicks(marked, {other.divisionTenths, other.numberedEvery}),
                         qPrintable(where + QStringLiteral(", Fahrenheit")));
            }
    }
}

void ThermometerRendererTest::fahrenheitBesideCelsius_data()
{
    QTest::addColumn<ThermometerInputs>("in");
    QTest::addColumn<int>("division");
    QTest::addColumn<int>("numbered");
    QTest::addColumn<SameTemperatures>("sameRow");
    // 216 °F over 300 rows: 5 °F divisions, numbers every 20 °F, middles at 10.
    QTest::newRow("defaults") << both({}) << 50 << 20 << SameTemperatures{{10, 50}, {60, 140}, {110, 230}};
    QTest::newRow("-50 to 50") << both({.lowest = -50, .highest = 50}) << 20 << 10
                               << SameTemperatures{{-40, -40}, {10, 50}, {50, 122}};
    QTest::newRow("tallest, narrow span") << both({.height = 330, .lowest = 30, .highest = 50, .marking = {2, 5}})
                                          << 5 << 5 << SameTemperatures{{30, 86}, {40, 104}, {50, 122}};
}

// With Both, the Fahrenheit ticks stand on the rows their own values fall on
// and are numbered in their own unit: where a Celsius and a Fahrenheit value
// are the same temperature, their ticks share a row.
void ThermometerRendererTest::fahrenheitBesideCelsius()
{
    QFETCH(ThermometerInputs, in);
    QFETCH(int, division);
    QFETCH(int, numbered);
    QFETCH(SameTemperatures, sameRow);
    const Drawn drawn = draw(in);
    const Picture picture(*drawn.bitmap);
    const ThermometerLayout& layout = drawn.layout;
    const QList<ExpectedTick> ticks = fahrenheitTicks(in, {division, numbered});
    QCOMPARE(tickRowsShown(picture, layout, +1), rowsOf(ticks, layout));
    for (const ExpectedTick& tick : ticks) {
        const int y = layout.lowestRow - tick.rowsUp;
        QCOMPARE(runLength(picture, layout, +1, y), tick.length);
        if (tick.length == 20) {
            const QString text = printed(tick.tenths);
            const QRect box = numberBox(layout, +1, y, text, thermometerNumberFont());
            QVERIFY2(picture.showsText(box.left(), box.top(), text, thermometerNumberFont()), qPrintable(text));
        }
    }
    for (const auto& [celsius, fahrenheit] : sameRow) {
        const int row = layout.lowestRow
            - int(roundedQuotient(in.height * (celsius - in.lowest), in.highest - in.lowest));
        QVERIFY2(runLength(picture, layout, -1, row) > 0, qPrintable(QString::number(celsius)));
        QVERIFY2(runLength(picture, layout, +1, row) > 0, qPrintable(QString::number(fahrenheit)));
    }
}

void ThermometerRendererTest::numbersWholeAndInPlace_data()
{
    QTest::addColumn<ThermometerInputs>("in");
    QTest::addColumn<TFont>("font");
    QTest::addColumn<int>("numbered");
    QTest::newRow("defaults") << ThermometerInputs{} << thermometerNumberFont() << 10;
    QTest::newRow("negative numbers") << ThermometerInputs{.lowest = -50, .highest = 50} << thermometerNumberFont()
                                      << 10;
    QTest::newRow("highest marks") << ThermometerInputs{.height = 330, .lowest = 50, .highest = 150}
                                   << thermometerNumberFont() << 10;
    QTest::newRow("big font on the top and bottom marks")
        << ThermometerInputs{.height = 330, .lowest = -40, .highest = 100, .marking = {20, 20}} << bigFont() << 20;
    QTest::newRow("big font, both") << both({.height = 330, .lowest = -40, .highest = 100, .marking = {20, 20}})
                                    << bigFont() << 20;
}

// Each number stands three columns beyond its major tick, centred on its row,
// and inside the copy's 10-pixel margin: none is cut off at an edge.
void ThermometerRendererTest::numbersWholeAndInPlace()
{
    QFETCH(ThermometerInputs, in);
    QFETCH(TFont, font);
    QFETCH(int, numbered);
    const Drawn drawn = draw(in, font);
    const Picture picture(*drawn.bitmap);
    const QRect inside = QRect(QPoint(0, 0), drawn.layout.size).adjusted(10, 10, -10, -10);
    int shown = 0;
    for (const ExpectedTick& tick : ownTicks(in, {in.marking.divisionTenths, numbered})) {
        if (tick.length != 20)
            continue;
        const QString text = printed(tick.tenths);
        const QRect box = numberBox(drawn.layout, -1, drawn.layout.lowestRow - tick.rowsUp, text, font);
        QVERIFY2(inside.contains(box), qPrintable(text));
        QVERIFY2(picture.showsText(box.left(), box.top(), text, font), qPrintable(text));
        ++shown;
    }
    QVERIFY(shown >= 2);
    if (in.scale == ThermometerScale::Both) {
        // The widest Fahrenheit number reaches no closer than the margin.
        int right = 0;
        for (int x = 0; x < drawn.layout.size.width(); ++x)
            if (picture.count(QRect(x, 0, 1, drawn.layout.size.height()), clBlack) > 0)
                right = x;
        QVERIFY(right < inside.right() + 1);
        QVERIFY(right > drawn.layout.boreRight() + 24);
    }
}

void ThermometerRendererTest::liquidTop_data()
{
    QTest::addColumn<ThermometerInputs>("in");
    QTest::addColumn<TColor>("colour");
    QTest::newRow("defaults, red") << ThermometerInputs{} << TColor(0x2020D6);
    QTest::newRow("lowest mark, blue") << ThermometerInputs{.liquid = ThermometerLiquid::BlueAlcohol, .level = 0}
                                       << TColor(0xD05020);
    QTest::newRow("highest mark, mercury")
        << ThermometerInputs{.liquid = ThermometerLiquid::Mercury, .level = 300} << TColor(0x9E9696);
    QTest::newRow("shortest, half way") << ThermometerInputs{.height = 150, .highest = 90, .level = 75}
                                        << TColor(0x2020D6);
    QTest::newRow("tallest, at the top") << ThermometerInputs{.height = 330, .level = 330} << TColor(0x2020D6);
}

// The liquid's flat top lies `level` rows above the lowest mark: the bore is
// full below it, down into the bulb, and empty above it.
void ThermometerRendererTest::liquidTop()
{
    QFETCH(ThermometerInputs, in);
    QFETCH(TColor, colour);
    const Drawn drawn = draw(in);
    const Picture picture(*drawn.bitmap);
    const ThermometerLayout& layout = drawn.layout;
    const int top = layout.lowestRow - in.level;
    const int bulbMiddle = layout.lowestRow + 18;
    for (int x = layout.boreLeft() + 1; x < layout.boreRight(); ++x) {
        QVERIFY2(picture.columnIs(x, top, bulbMiddle, colour), qPrintable(QStringLiteral("column %1").arg(x)));
        QVERIFY(picture.columnIs(x, layout.highestRow - 3, top - 1, clWhite));
    }
    QCOMPARE(picture.at(layout.boreLeft(), top), clBlack);
    QCOMPARE(picture.at(layout.boreRight(), top), clBlack);
    // The bulb is full across its width, within its outline.
    QVERIFY(picture.rowIs(bulbMiddle, layout.stemLeft - 3, layout.stemRight() + 3, colour));
    QCOMPARE(picture.at(layout.stemLeft - 5, bulbMiddle), clWhite);
}

void ThermometerRendererTest::noLiquidWhenHidden()
{
    const ThermometerInputs in{.showLiquid = false};
    const Drawn drawn = draw(in);
    const Picture picture(*drawn.bitmap);
    const QRect all(QPoint(0, 0), drawn.layout.size);
    for (auto liquid : {ThermometerLiquid::RedAlcohol, ThermometerLiquid::BlueAlcohol, ThermometerLiquid::Mercury})
        QCOMPARE(picture.count(all, liquidColour(liquid)), 0);
    QCOMPARE(picture.count(all, clWhite) + picture.count(all, clBlack), all.width() * all.height());
    // The empty bore opens into the empty bulb.
    const ThermometerLayout& layout = drawn.layout;
    const int middle = (layout.boreLeft() + layout.boreRight()) / 2;
    QVERIFY(picture.columnIs(middle, layout.highestRow - 3, layout.lowestRow + 18, clWhite));
}

// The stem's walls and the bore's walls run from the top down to the bulb's
// outline, which closes below; beside the stem there is only the scale.
void ThermometerRendererTest::glassAroundTheBore()
{
    const ThermometerInputs in;
    const Drawn drawn = draw(in);
    const Picture picture(*drawn.bitmap);
    const ThermometerLayout& layout = drawn.layout;
    for (int wall : {layout.stemLeft, layout.stemRight(), layout.boreLeft(), layout.boreRight()})
        QVERIFY2(picture.columnIs(wall, 20, layout.lowestRow + 3, clBlack), qPrintable(QString::number(wall)));
    // The rounded top: nothing above row 10, the top's middle on it.
    QCOMPARE(picture.count(QRect(0, 0, layout.size.width(), 10), clBlack), 0);
    QCOMPARE(picture.at((layout.stemLeft + layout.stemRight()) / 2, 10), clBlack);
    // The bulb's lowest row is the last one inked, 10 rows above the copy's bottom edge.
    const int bottom = layout.size.height() - 11;
    QVERIFY(picture.count(QRect(0, bottom, layout.size.width(), 1), clBlack) > 0);
    QCOMPARE(picture.count(QRect(0, bottom + 1, layout.size.width(), 10), clWhite), layout.size.width() * 10);
    // Between the stem's wall and the bore's, the glass is white but for the ticks.
    const QList<ExpectedTick> ticks = ownTicks(in, {20, 10});
    for (int y = layout.highestRow; y <= layout.lowestRow; ++y) {
        const bool tick = std::any_of(ticks.begin(), ticks.end(),
                                      [&](const ExpectedTick& t) { return layout.lowestRow - t.rowsUp == y; });
        QCOMPARE(picture.rowIs(y, layout.boreRight() + 1, layout.stemRight() - 1, clWhite), true);
        QCOMPARE(picture.rowIs(y, layout.stemLeft + 1, layout.boreLeft() - 1, clWhite), !tick);
    }
}

void ThermometerRendererTest::readingAgainstPictureReader_data()
{
    QTest::addColumn<ThermometerInputs>("in");
    QTest::addColumn<int>("scale");
    const ThermometerInputs settings[] = {
        {},
        {.height = 150, .highest = 90, .marking = {20, 20}},
        {.height = 330, .lowest = 50, .highest = 150, .marking = {10, 10}},
        {.lowest = -50, .highest = -30, .marking = {2, 5}},
        {.height = 217, .lowest = 3, .highest = 41, .marking = {10, 5}},
        both({}),
        both({.height = 330, .lowest = 30, .highest = 50, .marking = {2, 5}}),
        {.scale = ThermometerScale::Fahrenheit},
    };
    int row = 0;
    for (const ThermometerInputs& in : settings) {
        ++row;
        QTest::addRow("settings %d, screen", row) << in << 1;
        QTest::addRow("settings %d, print", row) << in << 4;
    }
}

// At every level of the liquid, a reader that knows only the picture's pixels
// and the font reads what the key says: on a tick exactly that tick's
// number, between ticks within one row's worth of value and half the key's
// step, and inside the accepted range. The Fahrenheit scale beside the
// Celsius one reads the same temperature within a row's worth. The screen's
// picture and the print picture alike.
void ThermometerRendererTest::readingAgainstPictureReader()
{
    QFETCH(ThermometerInputs, in);
    QFETCH(int, scale);
    const double rowWorth = double(in.highest - in.lowest) / in.height;
    const int division = in.marking.divisionTenths;
    const Drawn first = draw(in, thermometerNumberFont(), scale);
    const ThermometerPictureReader reader(*first.bitmap, thermometerNumberFont(), scale);
    for (int level = 0; level <= in.height; ++level) {
        in.level = level;
        const Drawn drawn = draw(in, thermometerNumberFont(), scale);
        const AnswerKey key = thermometerKey(in, ReadingRule::TenthOfDivision);
        const auto check = [&](int side, double stated, double perRow, double step, bool inRange) {
            const std::optional<double> read = reader.read(side, *drawn.bitmap);
            const QString where = QStringLiteral("level %1, side %2").arg(level).arg(side);
            QVERIFY2(read, qPrintable(where + QStringLiteral(": the reader found nothing to read")));
            const bool onTick = side < 0
                && runLength(Picture(*draw(in).bitmap), drawn.layout, side, drawn.layout.row(in.level)) >= 9;
            const double allowed = onTick ? 1e-6 : perRow + step / 2 + 1e-9;
            QVERIFY2(std::abs(*read - stated) <= allowed,
                     qPrintable(where + QStringLiteral(": read %1, stated %2").arg(*read).arg(stated)));
            QVERIFY2(!inRange || (*read >= key.low - 1e-9 && *read <= key.high + 1e-9),
                     qPrintable(where + QStringLiteral(": read %1, outside %2 to %3").arg(*read).arg(key.low).arg(key.high)));
        };
        check(-1, key.value, rowWorth, division / 100.0, true);
        // The Fahrenheit value is the Celsius one converted, to as many decimals.
        if (in.scale == ThermometerScale::Both)
            check(+1, *key.otherScaleValue, rowWorth * 9 / 5, division % 10 != 0 ? 0.01 : 0.1, false);
    }
}

void ThermometerRendererTest::readings_data()
{
    QTest::addColumn<ThermometerInputs>("in");
    QTest::addColumn<ReadingRule>("rule");
    QTest::addColumn<QString>("reading");
    // 120 degrees over 300 rows: 0.4 degrees a row, 106 rows up from -10.
    QTest::newRow("defaults") << ThermometerInputs{} << ReadingRule::TenthOfDivision << "Thermometer reads 32.4 °C";
    QTest::newRow("both") << both({}) << ReadingRule::TenthOfDivision << "Thermometer reads 32.4 °C (90.3 °F)";
    QTest::newRow("Fahrenheit") << ThermometerInputs{.scale = ThermometerScale::Fahrenheit}
                                << ReadingRule::TenthOfDivision << "Thermometer reads 32.4 °F";
    QTest::newRow("lowest mark") << atLevel({}, 0) << ReadingRule::TenthOfDivision << "Thermometer reads -10.0 °C";
    QTest::newRow("highest mark") << atLevel({}, 300) << ReadingRule::TenthOfDivision << "Thermometer reads 110.0 °C";
    // The tick of 33 °C stands 107.5 rows up, drawn on row 108: it reads 33.
    QTest::newRow("on a tick drawn half a row high") << atLevel({.marking = {10, 10}}, 108)
                                                     << ReadingRule::TenthOfDivision << "Thermometer reads 33.0 °C";
    QTest::newRow("just below that tick") << atLevel({.marking = {10, 10}}, 107) << ReadingRule::TenthOfDivision << "Thermometer reads 32.8 °C";
    // Twentieths of a degree on half-degree divisions; fiftieths on fifths.
    QTest::newRow("half degrees") << ThermometerInputs{.lowest = 0, .highest = 40, .marking = {5, 5}, .level = 153}
                                  << ReadingRule::TenthOfDivision << "Thermometer reads 20.40 °C";
    QTest::newRow("fifths") << ThermometerInputs{.height = 330, .lowest = 30, .highest = 50, .marking = {2, 5},
                                                 .level = 200}
                            << ReadingRule::TenthOfDivision << "Thermometer reads 42.12 °C";
    QTest::newRow("fifths, both") << both({.height = 330, .lowest = 30, .highest = 50, .marking = {2, 5},
                                           .level = 200})
                                  << ReadingRule::TenthOfDivision << "Thermometer reads 42.12 °C (107.82 °F)";
    QTest::newRow("below zero") << ThermometerInputs{.lowest = -50, .highest = 50, .level = 40}
                                << ReadingRule::TenthOfDivision << "Thermometer reads -36.6 °C";
    QTest::newRow("hidden") << ThermometerInputs{.showLiquid = false} << ReadingRule::TenthOfDivision << "No liquid shown";
    // Coarser rules round both values to the key's step and decimals.
    QTest::newRow("both, half a division") << both({}) << ReadingRule::HalfDivision
                                           << "Thermometer reads 32 °C (90 °F)";
    QTest::newRow("fifths, both, a fifth of a division")
        << both({.height = 330, .lowest = 30, .highest = 50, .marking = {2, 5}, .level = 200})
        << ReadingRule::FifthOfDivision << "Thermometer reads 42.12 °C (107.82 °F)";
    QTest::newRow("hidden, half a division") << ThermometerInputs{.showLiquid = false} << ReadingRule::HalfDivision
                                             << "No liquid shown";
}

void ThermometerRendererTest::readings()
{
    QFETCH(ThermometerInputs, in);
    QFETCH(ReadingRule, rule);
    QFETCH(QString, reading);
    QCOMPARE(thermometerReading(in, rule), reading);
}

void ThermometerRendererTest::keys_data()
{
    QTest::addColumn<ThermometerInputs>("in");
    QTest::addColumn<ReadingRule>("rule");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("accepted");
    QTest::addColumn<QString>("unit");
    // A row is worth 0.4 degrees at the defaults: the range reaches at least
    // that far either side.
    const ThermometerInputs ones{.marking = {10, 10}};
    QTest::newRow("defaults, tenth") << ThermometerInputs{} << ReadingRule::TenthOfDivision << 32.4 << 0.2 << 1 << 0.4
                                     << "°C";
    QTest::newRow("defaults, fifth") << ThermometerInputs{} << ReadingRule::FifthOfDivision << 32.4 << 0.4 << 1 << 0.4
                                     << "°C";
    QTest::newRow("defaults, half") << ThermometerInputs{} << ReadingRule::HalfDivision << 32.0 << 1.0 << 0 << 1.0
                                    << "°C";
    QTest::newRow("defaults, nearest mark") << ThermometerInputs{} << ReadingRule::NearestMark << 32.0 << 2.0 << 0
                                            << 2.0 << "°C";
    QTest::newRow("ones, tenth") << ones << ReadingRule::TenthOfDivision << 32.4 << 0.1 << 1 << 0.4 << "°C";
    QTest::newRow("ones, half") << ones << ReadingRule::HalfDivision << 32.5 << 0.5 << 1 << 0.5 << "°C";
    QTest::newRow("Fahrenheit") << ThermometerInputs{.scale = ThermometerScale::Fahrenheit}
                                << ReadingRule::TenthOfDivision << 32.4 << 0.2 << 1 << 0.4 << "°F";
    // 20 degrees over 330 rows: a row is worth a little over three fiftieths.
    QTest::newRow("fifths, tenth") << ThermometerInputs{.height = 330, .lowest = 30, .highest = 50,
                                                        .marking = {2, 5}, .level = 200}
                                   << ReadingRule::TenthOfDivision << 42.12 << 0.02 << 2 << 0.08 << "°C";
}

// The key's value is the reading under the rule, its range the step or the
// worth of a row rounded up to steps, whichever is wider, either side.
void ThermometerRendererTest::keys()
{
    QFETCH(ThermometerInputs, in);
    QFETCH(ReadingRule, rule);
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(int, decimals);
    QFETCH(double, accepted);
    QFETCH(QString, unit);
    const AnswerKey key = thermometerKey(in, rule);
    QVERIFY(key.readable());
    QCOMPARE(key.subject, QStringLiteral("Thermometer reads"));
    QVERIFY(qFuzzyCompare(key.value, value));
    QVERIFY(qFuzzyCompare(key.step, step));
    QVERIFY(qFuzzyCompare(key.low, value - accepted));
    QVERIFY(qFuzzyCompare(key.high, value + accepted));
    QCOMPARE(key.decimals, decimals);
    QCOMPARE(key.unit, unit);
    QCOMPARE(key.denominator, 0);
    in.showLiquid = false;
    QCOMPARE(thermometerKey(in, rule).shortText(), QStringLiteral("No liquid shown"));
}

void ThermometerRendererTest::randomReadingsInsideTheScale_data()
{
    QTest::addColumn<ThermometerInputs>("in");
    QTest::newRow("defaults") << ThermometerInputs{};
    QTest::newRow("shortest, hidden") << ThermometerInputs{.height = 150, .highest = 90, .showLiquid = false};
    QTest::newRow("tallest, level at the top") << ThermometerInputs{.height = 330, .level = 330};
    QTest::newRow("level at the bottom") << atLevel({}, 0);
}

// The lowest and highest draws land on the marks, and every draw is a new
// level between them, read between the lowest and highest marks.
void ThermometerRendererTest::randomReadingsInsideTheScale()
{
    QFETCH(ThermometerInputs, in);
    const ThermometerInputs low = randomThermometerReading(in, [](int) { return 0; });
    const ThermometerInputs high = randomThermometerReading(in, [](int bound) { return bound - 1; });
    QCOMPARE(low.level, in.level == 0 ? 1 : 0);
    QCOMPARE(high.level, in.level == in.height ? in.height - 1 : in.height);
    QRandomGenerator generator(22);
    const RandomSource random = [&](int bound) { return int(generator.bounded(bound)); };
    for (int draw = 0; draw < 200; ++draw) {
        const ThermometerInputs drawn = randomThermometerReading(in, random);
        QVERIFY(drawn.showLiquid);
        QVERIFY(drawn.level >= 0 && drawn.level <= in.height);
        QVERIFY(drawn.level != in.level);
        const AnswerKey key = thermometerKey(drawn, ReadingRule::TenthOfDivision);
        QVERIFY(key.value >= in.lowest && key.value <= in.highest);
        QCOMPARE(drawn.height, in.height);
        QCOMPARE(drawn.lowest, in.lowest);
        QCOMPARE(drawn.marking.divisionTenths, in.marking.divisionTenths);
    }
}

void ThermometerRendererTest::printScaleDrawsTheSameBlocks_data()
{
    QTest::addColumn<ThermometerInputs>("in");
    QTest::newRow("defaults") << ThermometerInputs{};
    QTest::newRow("both, fifths, mercury") << both({.height = 330, .lowest = 30, .highest = 50, .marking = {2, 5},
                                                    .liquid = ThermometerLiquid::Mercury});
}

// At print scale every pixel of the ticks, walls and liquid is a 4 x 4 block
// of the screen picture's pixel; only the glyphs and the two curves (the
// stem's top and the bulb) are drawn on the finer grid.
void ThermometerRendererTest::printScaleDrawsTheSameBlocks()
{
    QFETCH(ThermometerInputs, in);
    const Drawn screen = draw(in);
    const Drawn print = draw(in, thermometerNumberFont(), 4);
    const ThermometerLayout& layout = screen.layout;
    QCOMPARE(print.bitmap->Width(), 4 * layout.size.width());
    const int numbersLeft = layout.boreLeft() - 22;
    const int numbersRight = layout.boreRight() + 22;
    int compared = 0;
    for (int y = 0; y < layout.size.height(); ++y)
        for (int x = 0; x < layout.size.width(); ++x) {
            const bool curve = y <= 19 || y >= layout.lowestRow + 3;
            if (curve || x < numbersLeft || x > numbersRight)
                continue;
            ++compared;
            const TColor expected = screen.bitmap->pixel(x, y);
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i)
                    QVERIFY2(print.bitmap->pixel(4 * x + i, 4 * y + j) == expected,
                             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    QVERIFY(compared > 300 * 40);
    // The bulb is there at print scale, full of liquid.
    const TColor liquid = liquidColour(in.liquid);
    QCOMPARE(print.bitmap->pixel(4 * (layout.stemLeft + 7), 4 * (layout.lowestRow + 18)), liquid);
}

void ThermometerRendererTest::leavesBlackPenAndWhiteBrush()
{
    TBitmap bitmap(200, 396);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font = thermometerNumberFont();
    canvas.Pen.Color = clRed;
    canvas.Brush = {clBlue, bsClear};
    drawThermometer({}, canvas, TextMeasure(thermometerNumberFont()));
    QCOMPARE(canvas.Pen.Color, clBlack);
    QCOMPARE(canvas.Brush.Color, clWhite);
    QCOMPARE(canvas.Brush.Style, bsSolid);
    QCOMPARE(canvas.Font, thermometerNumberFont());
    QCOMPARE(bitmap.pixel(199, 395), clWhite);
}

void ThermometerRendererTest::redrawForgetsEarlierPicture()
{
    const TextMeasure fsize(thermometerNumberFont());
    TBitmap fresh(200, 396);
    fresh.Canvas().Font = thermometerNumberFont();
    drawThermometer({}, fresh.Canvas(), fsize);
    TBitmap reused(200, 396);
    reused.Canvas().Font = thermometerNumberFont();
    drawThermometer(both({.height = 330, .lowest = -50, .highest = 150, .marking = {20, 20}, .level = 0}),
                    reused.Canvas(), fsize);
    drawThermometer({}, reused.Canvas(), fsize);
    QVERIFY(reused.image() == fresh.image());
}
