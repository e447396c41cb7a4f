/*
 * Checks the drawn ruler pixel by pixel, and the marker readings that go with it, as data-driven
 * Qt tests: each slot takes its rows from the function of the same name ending in _data. The
 * picture tests hand a RulerInputs to drawRuler, mostly through draw(), and scan the bitmap with
 * the helpers of pixels.h. The reading tests call rulerKey or graduatedMarkerSpan, and two of them
 * compare the result with ticks found in a drawn picture, so that picture and reading cannot drift
 * apart. The expectations share one geometry: top edge on row 10, bottom edge on row height + 9,
 * tick places counted from column 15, and a marker at P on columns P + 9 and P + 10.
 */
#include "renderertest.h"

#include "pixels.h"

#include "controls/framing.h"
#include "ruler/rulerrenderer.h"

#include <QTest>

#include <memory>

// addColumn and QFETCH look these types up as metatypes. The macro specialises a Qt template, so
// it has to stand at global scope and ahead of the first use.
Q_DECLARE_METATYPE(RulerInputs)
Q_DECLARE_METATYPE(TFont)

namespace {

// Room for the largest ruler and what hangs over it: length 550 and height 100 end at column 559
// and row 109, which leaves columns 560 to 578 for a marker at the right end and rows 110 to 146
// for the arrow below.
constexpr int imageWidth = 579;
constexpr int imageHeight = 147;

using Number = QPair<int, QString>; // a major tick's column and its text

// The number font goes in only as a TextMeasure. The canvas keeps its default font, so a different
// numberFont can move the numbers but not change their glyphs, which is what numbers() relies on.
std::unique_ptr<TBitmap> draw(const RulerInputs& in, const TFont& numberFont = windowFont())
{
    auto bitmap = std::make_unique<TBitmap>(imageWidth, imageHeight);
    drawRuler(in, bitmap->Canvas(), TextMeasure(numberFont));
    return bitmap;
}

// first + i * spacing for i = 0..count-1.
QList<int> evenly(int first, int spacing, int count)
{
    QList<int> columns;
    for (int i = 0; i < count; ++i)
        columns.append(first + i * spacing);
    return columns;
}

// The first row of the numbers' cells on a ruler `height` high.
int numberTop(int height, const TFont& numberFont = windowFont())
{
    // Measured with the number font, not the font drawn with: a "0" 13 pixels high on a ruler 100
    // high gives row 95. Callers treat the rows above this one as free of number cells.
    return height + 8 - TextMeasure(numberFont).measure(QStringLiteral("0")).height();
}

// Fields left out of a RulerInputs keep the defaults of the struct, and the expected columns,
// lengths and readings below are worked out from those defaults. Changing a default therefore
// changes the meaning of most rows in these tables.
const RulerInputs startup{};
const RulerInputs startupNoMarker{.markerOn = false};
// The pitch is (330 - 10) / 32 = 10 columns exactly, so no tick is truncated and tick places can
// be written as 15 + 10 * i. Sixteen ticks make one number.
const RulerInputs inch{.length = 330, .grids = 32, .minorGrids = 16, .incrementIndex = 0, .markerOn = false,
                       .metric = false};

} // namespace

void RendererTest::tickColumns_data()
{
    QTest::addColumn<RulerInputs>("inputs");
    QTest::addColumn<int>("scanRow");
    QTest::addColumn<int>("lastColumn");
    QTest::addColumn<QList<int>>("columns");
    // The pitch is (550 - 10) / 100 = 5.4 and places are cut down, not rounded: 15, 20.4, 25.8 and
    // 31.2 give 15, 20, 25 and 31. Row 20 crosses ticks of every length. The marker is on here, so
    // the scan ends at column 80, well before its columns 209 and 210.
    QTest::newRow("start-up, first ticks")
        << startup << 20 << 80 << QList<int>{15, 20, 25, 31, 36, 42, 47, 52, 58, 63, 69, 74, 79};
    // Row 40 lies below the 20 long ticks, which end on row 29, and still within the 40 long ones,
    // which end on row 49. Every fifth tick is left: 5 * 5.4 = 27 columns apart.
    QTest::newRow("start-up, 40 long and major") << startupNoMarker << 40 << 558 << evenly(15, 27, 21);
    QTest::newRow("start-up, major") << startupNoMarker << 60 << 558 << evenly(15, 54, 11);
    // The pitch 40 / 15 is held slightly too small, so places that would be whole fall one column
    // short: tick 3 would stand at 15 + 8 = 23 but shows on 22, and the last shows on 54 instead
    // of 55.
    QTest::newRow("R 50, N 15") << RulerInputs{.length = 50, .grids = 15, .markerOn = false} << 12 << 58
                                << QList<int>{15, 17, 20, 22, 25, 28, 30, 33, 36, 38, 41, 44, 46, 49, 52, 54};
    QTest::newRow("R 550, N 7") << RulerInputs{.grids = 7, .markerOn = false} << 12 << 558
                                << QList<int>{15, 92, 169, 246, 323, 400, 477, 554};
    QTest::newRow("inch, R 330, N 32") << inch << 12 << 338 << evenly(15, 10, 33);
}

void RendererTest::tickColumns()
{
    QFETCH(RulerInputs, inputs);
    QFETCH(int, scanRow);
    QFETCH(int, lastColumn);
    QFETCH(QList<int>, columns);
    const auto bitmap = draw(inputs);
    // The scan starts at 11 because column 10 is the open left end, and the full-width rows stop
    // at length + 8, the last column before the open right end.
    QCOMPARE(blackColumns(*bitmap, scanRow, 11, lastColumn), columns);
}

void RendererTest::printTicksAtExactPlaces_data()
{
    QTest::addColumn<RulerInputs>("inputs");
    QTest::newRow("R 300 N 100 M 8") << RulerInputs{.length = 300, .minorGrids = 8, .markerOn = false};
    QTest::newRow("R 300 N 37 M 8") << RulerInputs{.length = 300, .grids = 37, .minorGrids = 8, .markerOn = false};
    QTest::newRow("start-up") << startupNoMarker;
    QTest::newRow("R 50 N 15") << RulerInputs{.length = 50, .grids = 15, .markerOn = false};
}

// At print resolution tick k stands at k times the exact pitch from the
// first, to one print pixel, 4 print pixels wide: a true-scale print copy
// keeps every centimetre's length, which 4 times the screen columns would not.
void RendererTest::printTicksAtExactPlaces()
{
    QFETCH(RulerInputs, inputs);
    constexpr int scale = 4;
    TBitmap bitmap(imageWidth * scale, imageHeight * scale);
    // The canvas scales by 4 while the inputs and the text measure stay in screen units, so
    // drawRuler gets the same arguments as for the screen and only the finer canvas can change
    // where the ticks land.
    TCanvas canvas(bitmap, scale);
    drawRuler(inputs, canvas, TextMeasure(windowFont()));
    // Row 15 of the picture crosses every tick and nothing else.
    const QList<int> black = blackColumns(bitmap, 15 * scale, 0, bitmap.Width() - 1);
    QList<int> lefts;
    // A tick is a run of neighbouring black columns, and a run begins where the column before it
    // is not black. Two ticks that touched would merge into one run and fail the count below.
    for (int i = 0; i < black.size(); ++i)
        if (i == 0 || black[i] != black[i - 1] + 1)
            lefts.append(black[i]);
    QCOMPARE(lefts.size(), inputs.grids + 1);
    // With the number of runs already settled, this total holds the ticks to 4 columns each on
    // average.
    QCOMPARE(black.size(), (inputs.grids + 1) * scale);
    QCOMPARE(lefts.front(), 15 * scale);
    for (int k = 0; k <= inputs.grids; ++k) {
        // For R 50, N 15 tick 1 belongs at 60 + 160 / 15 = 70.67 and must start on column 70, and
        // tick 15 belongs at 220. Four times its screen column 54 would be 216 and fails. The 1e-9
        // absorbs rounding in the division where the exact place is a whole pixel.
        const double exact = lefts.front() + double(k * scale * (inputs.length - 10)) / inputs.grids;
        QVERIFY2(lefts[k] <= exact + 1e-9 && exact - lefts[k] < 1,
                 qPrintable(QStringLiteral("tick %1 at %2, exactly %3").arg(k).arg(lefts[k]).arg(exact)));
    }
}

void RendererTest::tickLengths_data()
{
    QTest::addColumn<RulerInputs>("inputs");
    QTest::addColumn<int>("tickColumn");
    QTest::addColumn<int>("length");
    const int major = startup.height;
    QTest::newRow("start-up, first") << startup << 15 << major;
    QTest::newRow("start-up, minor") << startup << 20 << 20;
    QTest::newRow("start-up, middle") << startup << 42 << 40;
    QTest::newRow("start-up, second major") << startup << 69 << major;
    QTest::newRow("start-up, last middle") << startup << 528 << 40;
    QTest::newRow("start-up, last") << startup << 555 << major;
    // Lengths over one whole inch: majors at both ends, 40 at the half, 30 at the quarters, 25 at
    // the eighths and 20 at the sixteenths between them.
    const int inchLengths[] = {major, 20, 25, 20, 30, 20, 25, 20, 40, 20, 25, 20, 30, 20, 25, 20, major};
    for (int i = 0; i < 17; ++i)
        QTest::addRow("inch, tick %d", i + 1) << inch << 15 + 10 * i << inchLengths[i];
    const RulerInputs firstMajorThird{.firstMajor = 3, .markerOn = false};
    QTest::newRow("S 3, tick 1") << firstMajorThird << 15 << 20;
    QTest::newRow("S 3, tick 2") << firstMajorThird << 20 << 20;
    QTest::newRow("S 3, tick 3") << firstMajorThird << 25 << major;
    const RulerInputs firstMajorSixth{.firstMajor = 6, .markerOn = false};
    // Lengths are counted from the first major tick, backwards as well: tick 1 stands five before
    // tick 6 and so gets the middle length of 40.
    QTest::newRow("S 6, tick 1") << firstMajorSixth << 15 << 40;
    QTest::newRow("S 6, tick 6") << firstMajorSixth << 42 << major;
    const RulerInputs fourMinor{.minorGrids = 4, .markerOn = false};
    QTest::newRow("M 4, tick 2") << fourMinor << 20 << 20;
    QTest::newRow("M 4, tick 5") << fourMinor << 36 << major;
    QTest::newRow("M 4, tick 6 has no middle length") << fourMinor << 42 << 20;
    QTest::newRow("H 50, major") << RulerInputs{.height = 50, .markerOn = false} << 15 << 50;
    // The middle length stays 40 when the height drops to 50; only the major ticks follow the
    // height.
    QTest::newRow("H 50, middle") << RulerInputs{.height = 50, .markerOn = false} << 42 << 40;
}

void RendererTest::tickLengths()
{
    QFETCH(RulerInputs, inputs);
    QFETCH(int, tickColumn);
    QFETCH(int, length);
    const auto bitmap = draw(inputs);
    // Majors are recognised by their length being equal to the height, so a row for a shorter tick
    // must not use a length that equals its ruler's height.
    if (length == inputs.height) {
        // A major tick runs to the bottom edge; its own number's cell may cover
        // its lower part, so only the part above the cell is certain.
        QCOMPARE(mismatch(*bitmap, clBlack, column(tickColumn, 10, numberTop(inputs.height) - 1)), QString());
        QCOMPARE(bitmap->pixel(tickColumn, inputs.height + 9), clBlack);
        QCOMPARE(bitmap->pixel(tickColumn, inputs.height + 10), clWhite);
    } else {
        // A tick of length L covers rows 10 to L + 9: for 20 that is rows 10 to 29, with row 30
        // white again.
        QCOMPARE(mismatch(*bitmap, clBlack, column(tickColumn, 10, length + 9)), QString());
        QCOMPARE(bitmap->pixel(tickColumn, length + 10), clWhite);
    }
}

void RendererTest::numbers_data()
{
    QTest::addColumn<RulerInputs>("inputs");
    QTest::addColumn<TFont>("numberFont");
    QTest::addColumn<QList<Number>>("numbers");
    // Pairs column i with the text of first + i * increment, so {15, 285, 555} from 7 by 5 expects
    // 7, 12 and 17.
    const auto numbered = [](const QList<int>& columns, int first, int increment) {
        QList<Number> numbers;
        for (int i = 0; i < columns.size(); ++i)
            numbers.append({columns[i], QString::number(first + i * increment)});
        return numbers;
    };
    TFont large = windowFont();
    large.Height = -30;
    TFont small;
    small.Name = QStringLiteral("Arial");
    small.Height = -8;
    const QList<Number> startupNumbers = numbered(evenly(15, 54, 11), 0, 10);
    // The same numbers are expected under three number fonts; only the place of their cells may
    // differ, and numbers() works that out from the font.
    QTest::newRow("start-up") << startupNoMarker << windowFont() << startupNumbers;
    QTest::newRow("start-up, large number font") << startupNoMarker << large << startupNumbers;
    QTest::newRow("start-up, small number font") << startupNoMarker << small << startupNumbers;
    QTest::newRow("inch, by 1") << inch << windowFont() << numbered({15, 175, 335}, 0, 1);
    QTest::newRow("V 7, by 5") << RulerInputs{.grids = 20, .startValue = 7, .incrementIndex = 1, .markerOn = false}
                               << windowFont() << numbered({15, 285, 555}, 7, 5);
    // The first major is tick 3 at 15 + 2 * 5.4 = 25.8, cut to column 25. It carries the start
    // value, and the two ticks before it have no number.
    QTest::newRow("S 3") << RulerInputs{.firstMajor = 3, .markerOn = false} << windowFont()
                         << numbered(evenly(25, 54, 10), 0, 10);
}

void RendererTest::numbers()
{
    QFETCH(RulerInputs, inputs);
    QFETCH(TFont, numberFont);
    QFETCH(QList<Number>, numbers);
    const auto bitmap = draw(inputs, numberFont);
    const TextMeasure fsize(numberFont);
    const int top = numberTop(inputs.height, numberFont);
    int cellRows = 0;
    QList<QRect> cells;
    for (const auto& [tickColumn, text] : numbers) {
        // Placed by the number font's extent, drawn in the canvas's default font.
        TBitmap glyphs(60, 30);
        // This bitmap holds the expected pixels, so it has to be large enough for the widest text
        // used, "100", in the default font.
        glyphs.Canvas().TextOut(0, 0, text);
        const QSize drawn = glyphs.Canvas().TextExtent(text);
        // The cell is centred 5 columns right of the tick by the number font's width, but its size
        // is that of the text as drawn. With a measured width of 20 the number of tick 69 starts
        // at column 64.
        const QRect cell(tickColumn + 5 - fsize.measure(text).width() / 2, top, drawn.width(), drawn.height());
        // Asked first because a comparison of two blank areas would succeed without any number
        // being there.
        QVERIFY2(inkCount(*bitmap, cell) > 0, qPrintable(text));
        // The match is exact over the whole cell, background included, so a tick line showing
        // through behind a number is an error as well.
        const QString wrongPixel = difference(*bitmap, cell, glyphs, {0, 0});
        QVERIFY2(wrongPixel.isEmpty(), qPrintable(text + QLatin1String(": ") + wrongPixel));
        cells.append(cell);
        cellRows = drawn.height();
    }
    // Nothing else is written beside the ticks at the numbers' height.
    const int lastRow = std::min(top + cellRows - 1, inputs.height + 8);
    // The rows stop at height + 8 at the latest, because the bottom edge on the next row is black
    // all along and would count as stray ink.
    for (int y = top; y <= lastRow; ++y)
        for (int x = 11; x <= inputs.length + 8; ++x) {
            // Row 60 lies below the middle ticks, which end on row 49, and above the numbers, so
            // only major ticks pass. That holds for the height of 100 used by all rows of this
            // table.
            const bool onTick = bitmap->pixel(x, 10) == clBlack && bitmap->pixel(x, 60) == clBlack;
            const bool inCell = std::any_of(cells.begin(), cells.end(), [&](const QRect& c) { return c.contains(x, y); });
            if (!onTick && !inCell)
                QVERIFY2(bitmap->pixel(x, y) == clWhite, qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
        }
}

void RendererTest::body_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("height");
    QTest::newRow("largest") << 550 << 100;
    QTest::newRow("smallest") << 50 << 50;
    QTest::newRow("between") << 301 << 73;
}

void RendererTest::body()
{
    QFETCH(int, length);
    QFETCH(int, height);
    const auto bitmap = draw({.length = length, .height = height, .markerOn = false});
    // For length 550 and height 100 the edges run along rows 10 and 109 from column 11 to 558, and
    // columns 10 and 559 stay white.
    const int right = length + 9;
    const int bottom = height + 9;
    QCOMPARE(mismatch(*bitmap, clBlack, row(10, 11, right - 1)), QString());
    QCOMPARE(mismatch(*bitmap, clBlack, row(bottom, 11, right - 1)), QString());
    // Open ends, corners included; the last number's cell may reach the right end.
    QCOMPARE(mismatch(*bitmap, clWhite, column(10, 0, imageHeight - 1)), QString());
    QCOMPARE(mismatch(*bitmap, clWhite, column(right, 0, numberTop(height) - 1)), QString());
    QCOMPARE(mismatch(*bitmap, clWhite, column(right, bottom, imageHeight - 1)), QString());
    // Nothing outside the body but the overhang of the last number.
    QCOMPARE(inkCount(*bitmap, QRect(0, 0, imageWidth, 10)), 0);
    // Built from two corner points, which QRect takes as inclusive, whereas the form with four
    // numbers above takes a width and a height: there 10 means rows 0 to 9.
    QCOMPARE(inkCount(*bitmap, QRect(QPoint(0, bottom + 1), QPoint(imageWidth - 1, imageHeight - 1))), 0);
    QCOMPARE(inkCount(*bitmap, QRect(QPoint(right + 1, 0), QPoint(imageWidth - 1, numberTop(height) - 1))), 0);
}

void RendererTest::marker_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<QRect>>("black");
    QTest::addColumn<QList<QRect>>("white");
    // Rows 50..88 at column 208..211 hold neither ticks nor numbers.
    const QRect across = column(210, 10, 109);
    const QRect acrossLeft = column(209, 50, 88);
    const QRect clearLeft = column(208, 50, 88);
    const QRect clearRight = column(211, 50, 88);
    const QRect clearMiddle = column(210, 50, 88);
    QTest::newRow("Line") << 0 << 200 << QList<QRect>{across, acrossLeft} << QList<QRect>{clearLeft, clearRight};
    // The left of the two marker columns is 9 and the right one 10, so column 11 must already be
    // clear.
    QTest::newRow("Line at 0") << 0 << 0 << QList<QRect>{column(10, 10, 109)} << QList<QRect>{column(11, 50, 88)};
    // The last number's opaque cell covers the marker's lower part.
    QTest::newRow("Line at 550") << 0 << 550 << QList<QRect>{column(560, 10, 88), column(559, 10, 88)}
                                 << QList<QRect>{column(561, 10, 88)};
    // Each 1 by 1 area is a single probe on the arrow head, five columns to the side and five rows
    // from the edge at its tip. This style stays above the body, so column 210 is white further
    // down.
    QTest::newRow("Arrow 1") << 1 << 200 << QList<QRect>{column(210, 3, 10), QRect(205, 5, 1, 1), QRect(215, 5, 1, 1)}
                             << QList<QRect>{column(210, 0, 1), clearMiddle, acrossLeft};
    // Here the head lies inside the body, its probes on row 15, and the line runs across as in
    // style 0; above row 8 nothing may be drawn.
    QTest::newRow("Arrow 2") << 2 << 200
                             << QList<QRect>{across, acrossLeft, QRect(205, 15, 1, 1), QRect(215, 15, 1, 1)}
                             << QList<QRect>{column(210, 0, 7), clearLeft, clearRight};
    // The head hangs below the bottom edge on row 109, with its probes on row 114, and no line
    // crosses the body.
    QTest::newRow("Arrow 3") << 3 << 200
                             << QList<QRect>{column(210, 109, 116), QRect(205, 114, 1, 1), QRect(215, 114, 1, 1)}
                             << QList<QRect>{column(210, 11, 88), column(210, 119, 146)};
}

void RendererTest::marker()
{
    QFETCH(int, style);
    QFETCH(int, position);
    QFETCH(QList<QRect>, black);
    QFETCH(QList<QRect>, white);
    TBitmap bitmap(imageWidth, imageHeight);
    drawRuler({.markerPosition = position, .markerStyle = style}, bitmap.Canvas(), TextMeasure(windowFont()));
    for (const QRect& area : black)
        QCOMPARE(mismatch(bitmap, clBlack, area), QString());
    for (const QRect& area : white)
        QCOMPARE(mismatch(bitmap, clWhite, area), QString());
    // drawRuler has to hand the canvas back with a thin black pen whatever the style used, or the
    // next thing drawn on the same canvas would inherit the marker's pen.
    QCOMPARE(bitmap.Canvas().Pen.Width, 1);
    QCOMPARE(bitmap.Canvas().Pen.Color, clBlack);
}

void RendererTest::markerOff_data()
{
    QTest::addColumn<int>("style");
    for (int style = 0; style < 4; ++style)
        QTest::addRow("style %d", style) << style;
}

void RendererTest::markerOff()
{
    QFETCH(int, style);
    const auto bitmap = draw({.markerOn = false, .markerStyle = style});
    // The strips above row 10 and below row 109 are where the arrow styles would draw; the scan of
    // row 60 then shows that no line is left at columns 209 and 210.
    QCOMPARE(inkCount(*bitmap, QRect(0, 0, imageWidth, 10)), 0);
    QCOMPARE(inkCount(*bitmap, QRect(0, 110, imageWidth, imageHeight - 110)), 0);
    QCOMPARE(blackColumns(*bitmap, 60, 11, 558), evenly(15, 54, 11));
}

void RendererTest::repaintsEveryPixel_data()
{
    QTest::addColumn<RulerInputs>("inputs");
    QTest::newRow("start-up") << startup;
    QTest::newRow("inch") << inch;
    // A ruler of 50 by 50 leaves most of the bitmap outside its body, so this row fails if
    // drawRuler clears only the area it draws on.
    QTest::newRow("short, Arrow 3") << RulerInputs{.length = 50, .height = 50, .grids = 2, .minorGrids = 2,
                                                   .markerPosition = 25, .markerStyle = 3};
}

void RendererTest::repaintsEveryPixel()
{
    QFETCH(RulerInputs, inputs);
    const auto fresh = draw(inputs);
    const QRect whole(0, 0, imageWidth, imageHeight);
    // Over a black canvas and over another ruler the same picture comes out.
    TBitmap reused(imageWidth, imageHeight);
    TCanvas& canvas = reused.Canvas();
    canvas.Brush.Color = clBlack;
    canvas.Rectangle(0, 0, imageWidth, imageHeight);
    // The brush goes back to white so that the ruler meets black pixels only, not a black brush as
    // well.
    canvas.Brush.Color = clWhite;
    const TextMeasure fsize(windowFont());
    drawRuler(inputs, canvas, fsize);
    QCOMPARE(difference(reused, whole, *fresh, {0, 0}), QString());
    // A ruler with other ticks, other numbers and another arrow goes in between, so anything that
    // the next drawing fails to cover shows up as a difference from the fresh picture.
    drawRuler({.grids = 37, .minorGrids = 3, .markerStyle = 2}, canvas, fsize);
    drawRuler(inputs, canvas, fsize);
    QCOMPARE(difference(reused, whole, *fresh, {0, 0}), QString());
}

void RendererTest::readings_data()
{
    QTest::addColumn<RulerInputs>("inputs");
    QTest::addColumn<QString>("reading");
    // Step 5.4: tick 36 on column 209, tick 37 on 214; one tick is worth 1.
    QTest::newRow("start-up: between ticks 36 and 37") << startup << "Marker reads 36.1 mm";
    // The expected values take the marker at the middle of its two columns: P 204 covers 213 and
    // 214, so it stands at 213.5. Between the ticks on 209 and 214 that is 4.5 / 5 = 0.9 of a
    // division, hence 36.9.
    QTest::newRow("start-up: on minor tick 37") << RulerInputs{.markerPosition = 204} << "Marker reads 36.9 mm";
    QTest::newRow("start-up: on the major tick 10") << RulerInputs{.markerPosition = 59} << "Marker reads 9.9 mm";
    QTest::newRow("start-up: on the first tick") << RulerInputs{.markerPosition = 5} << "Marker reads -0.1 mm";
    // Outside the ticks there is no neighbour to measure against, and the value follows the pitch:
    // (9.5 - 15) / 5.4 = -1.02, given as -1.0.
    QTest::newRow("left end, before the first tick") << RulerInputs{.markerPosition = 0} << "Marker reads -1.0 mm";
    QTest::newRow("right end, past the last tick") << RulerInputs{.markerPosition = 550} << "Marker reads 100.8 mm";
    QTest::newRow("an arrow reads as the line does") << RulerInputs{.markerStyle = 1} << "Marker reads 36.1 mm";
    QTest::newRow("marker hidden") << startupNoMarker << "No marker shown";
    // Inch R 330, N 32: ticks 10 columns apart, 16 to a number; a tenth of a
    // sixteenth is given to three decimals.
    RulerInputs inchAt = inch;
    // inch has its marker off, which would give "No marker shown" for every position.
    inchAt.markerOn = true;
    inchAt.markerPosition = 165;
    QTest::newRow("inch: on the number 1") << inchAt << "Marker reads 1.00000 in";
    inchAt.markerPosition = 175;
    // The middle 184.5 lies 16.95 divisions from the first tick. Rounding to tenths of a division
    // comes before the conversion to inches: 17.0 / 16 = 1.0625.
    QTest::newRow("inch: on the tick of 1 1/16, rounded half up") << inchAt << "Marker reads 1.06250 in";
    inchAt.markerPosition = 208;
    // 217.5 is 20.25 divisions along, which rounds up to 20.3, and 20.3 / 16 = 1.26875.
    QTest::newRow("inch: between ticks") << inchAt << "Marker reads 1.26875 in";
    inchAt.markerPosition = 325;
    QTest::newRow("inch: on the last number") << inchAt << "Marker reads 2.00000 in";
    // S 3: ticks 1 and 2 stand before the first number.
    QTest::newRow("S 3: on the first number") << RulerInputs{.firstMajor = 3, .markerPosition = 15}
                                              << "Marker reads -0.1 mm";
    QTest::newRow("S 3: on tick 1") << RulerInputs{.firstMajor = 3, .markerPosition = 5} << "Marker reads -2.1 mm";
    QTest::newRow("S 3: between ticks") << RulerInputs{.firstMajor = 3} << "Marker reads 34.1 mm";
    // V 55 by 5: a tick is worth 0.5, read to 0.05.
    QTest::newRow("V 55 by 5: between ticks") << RulerInputs{.startValue = 55, .incrementIndex = 1}
                                              << "Marker reads 73.05";
    QTest::newRow("V 55 by 5: on the second number")
        << RulerInputs{.startValue = 55, .incrementIndex = 1, .markerPosition = 59} << "Marker reads 59.95";
    // R 50, N 15: the step lies below 8/3 and the last tick stands on column 54, not 55.
    QTest::newRow("truncated step: on the last tick") << RulerInputs{.length = 50, .grids = 15, .markerPosition = 44}
                                                      << "Marker reads 14.8 mm";
    QTest::newRow("truncated step: past the last tick")
        << RulerInputs{.length = 50, .grids = 15, .markerPosition = 45} << "Marker reads 15.2 mm";
    // Just left of the first tick a reading of -1/540 rounds to zero, shown unsigned.
    QTest::newRow("a rounded zero has no sign")
        << RulerInputs{.grids = 2, .minorGrids = 2, .incrementIndex = 0, .markerPosition = 4} << "Marker reads 0.00 cm";
}

void RendererTest::readings()
{
    QFETCH(RulerInputs, inputs);
    QFETCH(QString, reading);
    // The C locale fixes the decimal point, so the texts match whatever the locale of the machine.
    QCOMPARE(rulerKey(inputs, ReadingRule::TenthOfDivision).shortText(QLocale::c()), reading);
}

void RendererTest::markerOnMajorTickAcceptsItsNumber_data()
{
    QTest::addColumn<RulerInputs>("inputs");
    QTest::addColumn<int>("increment");
    QTest::newRow("start-up") << startupNoMarker << 10;
    QTest::newRow("V 55 by 5, S 3") << RulerInputs{.firstMajor = 3, .startValue = 55, .incrementIndex = 1,
                                                   .markerOn = false} << 5;
    QTest::newRow("inch") << inch << 1;
    QTest::newRow("R 400, N 50, M 4") << RulerInputs{.length = 400, .grids = 50, .minorGrids = 4, .markerOn = false}
                                      << 10;
    QTest::newRow("R 50, N 15") << RulerInputs{.length = 50, .grids = 15, .markerOn = false} << 10;
}

// The marker put with either of its two columns on the column where the
// picture shows a major tick is accepted at that tick's number: V, then one
// increment more at each major tick.
void RendererTest::markerOnMajorTickAcceptsItsNumber()
{
    QFETCH(RulerInputs, inputs);
    QFETCH(int, increment);
    // Row 55 crosses only the major ticks: the others end on row 49, the numbers start lower.
    const QList<int> majors = blackColumns(*draw(inputs), 55, 11, inputs.length + 8);
    // Without this a picture showing no major ticks would leave the loop below empty and the test
    // would pass.
    QVERIFY(majors.size() >= 2);
    RulerInputs marked = inputs;
    marked.markerOn = true;
    for (int j = 0; j < majors.size(); ++j) {
        const int number = inputs.startValue + j * increment;
        // The marker's line covers columns P + 9 and P + 10.
        for (int position : {majors[j] - 10, majors[j] - 9}) {
            marked.markerPosition = position;
            for (ReadingRule rule : {ReadingRule::TenthOfDivision, ReadingRule::NearestMark}) {
                const AnswerKey key = rulerKey(marked, rule);
                // The number only has to lie within the accepted range, ends included; the
                // marker's middle is half a column off the tick, so the exact reading may differ
                // from it.
                QVERIFY2(key.low <= number && number <= key.high,
                         qPrintable(QStringLiteral("P %1: %2").arg(position).arg(key.fullText(QLocale::c()))));
            }
        }
    }
}

void RendererTest::readingRisesAlongTheRuler_data()
{
    QTest::addColumn<RulerInputs>("inputs");
    QTest::newRow("start-up") << startup;
    // With a pitch of 0.4 the first three ticks, at 15, 15.4 and 15.8, share column 15, so
    // neighbouring ticks may have no distance between them to divide by.
    QTest::newRow("three ticks to a column: R 50, N 100") << RulerInputs{.length = 50};
    QTest::newRow("R 50, N 15") << RulerInputs{.length = 50, .grids = 15};
    QTest::newRow("R 550, N 2, M 2, by 1") << RulerInputs{.grids = 2, .minorGrids = 2, .incrementIndex = 0};
    RulerInputs inchMarked = inch;
    inchMarked.markerOn = true;
    QTest::newRow("inch") << inchMarked;
    QTest::newRow("S 5, V 100") << RulerInputs{.grids = 37, .firstMajor = 5, .startValue = 100};
}

// From the left end to the right end no column reads less than the one before
// it (neighbours may round alike), and no reading is written as minus zero.
void RendererTest::readingRisesAlongTheRuler()
{
    QFETCH(RulerInputs, inputs);
    // Lower than any reading in the table, so the first position always passes the comparison.
    double previous = -1e9;
    for (int p = 0; p <= inputs.length; ++p) {
        inputs.markerPosition = p;
        const QString reading = rulerKey(inputs, ReadingRule::TenthOfDivision, false).shortText(QLocale::c());
        QVERIFY2(reading.startsWith(QStringLiteral("Marker reads ")), qPrintable(reading));
        const QString number = reading.mid(13);
        bool isNumber = false;
        const double value = number.toDouble(&isNumber);
        QVERIFY2(isNumber && value >= previous, qPrintable(QStringLiteral("P %1: %2").arg(p).arg(reading)));
        // "-0.1" is allowed, as its value is not zero, while "-0.0" is refused.
        QVERIFY2(!number.startsWith(QStringLiteral("-0")) || value != 0, qPrintable(reading));
        previous = value;
    }
}

void RendererTest::markerSpanIsTheGraduations_data()
{
    QTest::addColumn<RulerInputs>("inputs");
    QTest::newRow("start-up") << startupNoMarker;
    QTest::newRow("inch") << inch;
    QTest::newRow("R 50, N 15") << RulerInputs{.length = 50, .grids = 15, .markerOn = false};
    QTest::newRow("R 550, N 7") << RulerInputs{.grids = 7, .markerOn = false};
}

// From the marker whose left column is the first tick the picture shows to
// the one whose right column is the last: the marker at P covers columns
// P + 9 and P + 10, so both centres lie on the graduations.
void RendererTest::markerSpanIsTheGraduations()
{
    QFETCH(RulerInputs, inputs);
    const QList<int> ticks = blackColumns(*draw(inputs), 15, 11, inputs.length + 8);
    const MarkerSpan span = graduatedMarkerSpan(inputs);
    // For the start-up ruler the ticks run from column 15 to 555, which makes the span 6 to 545.
    QCOMPARE(span.first + 9, ticks.first());
    QCOMPARE(span.last + 10, ticks.last());
}
