#include "tst_generalroutines.h"

#include "thermometer/thermometerrenderer.h"

#include <QTest>

#include <algorithm>
#include <cstring>

Q_DECLARE_METATYPE(ThermometerScale)
Q_DECLARE_METATYPE(TFont)

namespace {

// Byte for byte: QImage's own comparison goes pixel by pixel and would be most
// of this test's time.
bool samePixels(const TBitmap& a, const TBitmap& b)
{
    return std::memcmp(a.image().constBits(), b.image().constBits(), a.image().sizeInBytes()) == 0;
}

TFont numberFont(int height, unsigned style)
{
    TFont font = thermometerNumberFont();
    font.Height = height;
    font.Style = style;
    return font;
}

// The marks' spans: the start-up one, the widest, a narrow one and a single
// degree at the top of the lowest mark's range. The highest mark is kept
// within what the height allows, as the page keeps it.
struct Span {
    int lowest;
    int highest;
};
constexpr Span spans[] = {{-10, 110}, {-50, 150}, {30, 50}, {49, 50}};

Span drawable(Span span, int height)
{
    return {span.lowest, std::min(span.highest, highestMarkLimit(span.lowest, height))};
}

// Every drawable marking of the span on `height` rows: the finest and the
// coarsest division, each numbered as finely and as sparsely as it fits.
QList<Marking> markings(int height, Span span, int lineHeight)
{
    const int degrees = span.highest - span.lowest;
    QList<Marking> result;
    const std::vector<int> divisions = fittingDivisions(height, degrees);
    for (int division : {divisions.front(), divisions.back()}) {
        const std::vector<int> numberings = fittingNumberings(height, degrees, division, lineHeight);
        for (int every : {numberings.front(), numberings.back()})
            if (std::none_of(result.begin(), result.end(), [&](const Marking& m) {
                    return m.divisionTenths == division && m.numberedEvery == every;
                }))
                result.append({division, every});
    }
    return result;
}

// Each liquid shown, and none.
struct Filling {
    ThermometerLiquid liquid;
    bool shown;
};
constexpr Filling fillings[] = {{ThermometerLiquid::RedAlcohol, true},
                                {ThermometerLiquid::BlueAlcohol, true},
                                {ThermometerLiquid::Mercury, true},
                                {ThermometerLiquid::RedAlcohol, false}};

// Draws `in` both ways on two bitmaps of `size` at `scale` with the pen
// width given and says whether the pixels are the same.
bool drawnAlike(const ThermometerInputs& in, const TFont& font, QSize size, int scale, int penWidth = 1)
{
    const TextMeasure fsize(font);
    TBitmap copied(size.width(), size.height());
    TBitmap general(size.width(), size.height());
    TCanvas copiedCanvas(copied, scale);
    TCanvas generalCanvas(general, scale);
    for (TCanvas* canvas : {&copiedCanvas, &generalCanvas}) {
        canvas->Font = font;
        canvas->Pen.Width = penWidth;
    }
    drawThermometer(in, copiedCanvas, fsize);
    drawThermometerWithGeneralRoutines(in, generalCanvas, fsize);
    return samePixels(copied, general);
}

QString described(const ThermometerInputs& in, const Filling& filling)
{
    return QStringLiteral("height %1, %2 to %3, marking %4/%5, liquid %6%7, level %8")
        .arg(in.height)
        .arg(in.lowest)
        .arg(in.highest)
        .arg(in.marking.divisionTenths)
        .arg(in.marking.numberedEvery)
        .arg(int(filling.liquid))
        .arg(filling.shown ? "" : " hidden")
        .arg(in.level);
}

} // namespace

void GeneralRoutinesTest::samePixels_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<ThermometerScale>("kind");
    QTest::addColumn<TFont>("font");
    QTest::addColumn<QList<int>>("heights");
    const TFont fonts[] = {thermometerNumberFont(), numberFont(-28, fsBold), numberFont(-40, fsItalic)};
    const char* fontNames[] = {"number font", "28 pixels", "40 pixels italic"};
    const ThermometerScale kinds[] = {ThermometerScale::Celsius, ThermometerScale::Fahrenheit,
                                      ThermometerScale::Both};
    const char* kindNames[] = {"Celsius", "Fahrenheit", "both"};
    for (int k = 0; k < 3; ++k)
        for (int f = 0; f < 3; ++f)
            QTest::addRow("%s, %s", kindNames[k], fontNames[f])
                << 1 << kinds[k] << fonts[f] << QList<int>{150, 151, 229, 330};
    // At a whole scale the bulb is drawn on the finer grid.
    for (int scale : {2, 3, 4})
        QTest::addRow("scale %d, both", scale) << scale << ThermometerScale::Both << fonts[0] << QList<int>{150, 330};
}

void GeneralRoutinesTest::samePixels()
{
    QFETCH(int, scale);
    QFETCH(ThermometerScale, kind);
    QFETCH(TFont, font);
    QFETCH(QList<int>, heights);
    const int lineHeight = TextMeasure(font).measure(QStringLiteral("0")).height();
    for (int height : heights)
        for (const Span& widest : spans) {
            const Span span = drawable(widest, height);
            for (const Marking& marking : markings(height, span, lineHeight))
                for (const Filling& filling : fillings)
                    for (int level : {0, 1, height / 2, height}) {
                        const ThermometerInputs in{.height = height,
                                                   .lowest = span.lowest,
                                                   .highest = span.highest,
                                                   .marking = marking,
                                                   .scale = kind,
                                                   .liquid = filling.liquid,
                                                   .showLiquid = filling.shown,
                                                   .level = level};
                        const QSize size = thermometerLayout(in, TextMeasure(font)).size * scale;
                        QVERIFY2(drawnAlike(in, font, size, scale), qPrintable(described(in, filling)));
                    }
        }
}

void GeneralRoutinesTest::samePixelsOnOtherCanvases_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("penWidth");
    QTest::newRow("the page's bitmap") << QSize(200, 396) << 1;
    // The bulb cut off at the bottom, at the right, and wholly outside.
    QTest::newRow("bulb cut at the bottom") << QSize(200, 350) << 1;
    QTest::newRow("bulb cut at the right") << QSize(60, 396) << 1;
    QTest::newRow("bulb outside") << QSize(40, 300) << 1;
    QTest::newRow("wide pen") << QSize(200, 396) << 3;
}

void GeneralRoutinesTest::samePixelsOnOtherCanvases()
{
    QFETCH(QSize, size);
    QFETCH(int, penWidth);
    const ThermometerInputs start;
    const ThermometerInputs heaviest{.height = 330, .lowest = 30, .highest = 50, .marking = {2, 5},
                                     .scale = ThermometerScale::Both, .level = 330};
    for (const ThermometerInputs& in : {start, heaviest})
        for (const Filling& filling : fillings) {
            ThermometerInputs filled = in;
            filled.liquid = filling.liquid;
            filled.showLiquid = filling.shown;
            QVERIFY2(drawnAlike(filled, thermometerNumberFont(), size, 1, penWidth),
                     qPrintable(described(filled, filling)));
        }
}
