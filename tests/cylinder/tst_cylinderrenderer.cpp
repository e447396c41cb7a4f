#include "tst_cylinderrenderer.h"

#include "../common/cylinderreader.h"
#include "picture.h"

#include "controls/framing.h"

#include <QTest>

Q_DECLARE_METATYPE(CylinderInputs)
Q_DECLARE_METATYPE(ReadingRule)

namespace {

constexpr TColor defaultLiquid = 11579568;

// Numbering from the bottom, as the page sets it.
CylinderInputs fromBottom(CylinderInputs in)
{
    in.O = in.H - 10;
    in.D = -1;
    return in;
}

CylinderInputs dry(CylinderInputs in)
{
    in.showLiquid = false;
    return in;
}

// The first row of the picture inside the walls, and the last.
int innerTop() { return 11; }
int innerBottom(const CylinderInputs& in) { return in.H + 8; }

// The default eleven tick rows, 14 apart.
QList<int> defaultTickRows()
{
    QList<int> rows;
    for (int y = 15; y <= 155; y += 14)
        rows.append(y);
    return rows;
}

} // namespace

// Row y is white between the walls but for the glyphs of the number on the
// nearby tick row, whose box reaches beyond the cylinder's open end.
bool CylinderRendererTest::openEnd(const Picture& picture, const CylinderInputs& in, int y, int tickRow,
                                   const QString& number) const
{
    const QRect box = numberBox(in.W, tickRow, number);
    return picture.rowIs(y, 10, box.left() - 1, clWhite) && picture.rowIs(y, box.right() + 1, in.W + 9, clWhite);
}

void CylinderRendererTest::initTestCase()
{
    m_fsize = std::make_unique<TextMeasure>(windowFont());
}

void CylinderRendererTest::init()
{
    m_bitmap = std::make_unique<TBitmap>(219, 307);
    m_bitmap->Canvas().Font = windowFont();
}

const TBitmap& CylinderRendererTest::draw(const CylinderInputs& in)
{
    drawCylinder(in, m_bitmap->Canvas(), *m_fsize);
    return *m_bitmap;
}

QRect CylinderRendererTest::numberBox(int w, int y, const QString& text) const
{
    const QSize extent = m_fsize->measure(text);
    return {w + 8 - extent.width(), y - extent.height() / 2, extent.width(), extent.height()};
}

void CylinderRendererTest::tickRows_data()
{
    QTest::addColumn<CylinderInputs>("in");
    QTest::addColumn<QList<int>>("rows");
    QList<int> upward = defaultTickRows();
    std::reverse(upward.begin(), upward.end());
    QTest::newRow("defaults, top") << CylinderInputs{} << defaultTickRows();
    QTest::newRow("defaults, bottom") << fromBottom({}) << upward;
    // The pitch is just under 140 / 3: the last tick truncates to 154.
    QTest::newRow("3 grids, top") << CylinderInputs{.G = 3} << QList<int>{15, 61, 108, 154};
    QTest::newRow("3 grids, bottom") << fromBottom({.G = 3}) << QList<int>{155, 109, 62, 16};
    QTest::newRow("height 200, bottom")
        << fromBottom({.H = 200}) << QList<int>{205, 186, 167, 148, 129, 110, 91, 72, 53, 34, 15};
}

// Column 20 lies on every tick and on nothing else of a dry, wide cylinder.
void CylinderRendererTest::tickRows()
{
    QFETCH(CylinderInputs, in);
    QFETCH(QList<int>, rows);
    const Picture picture(draw(dry(in)));
    for (int y = innerTop(); y <= innerBottom(in); ++y)
        QVERIFY2((picture.at(20, y) == clBlack) == rows.contains(y), qPrintable(QStringLiteral("row %1").arg(y)));
    QCOMPARE(picture.at(10, rows.first()), clBlack);
}

void CylinderRendererTest::lastTickRow_data()
{
    QTest::addColumn<CylinderInputs>("in");
    QTest::addColumn<int>("row");
    QTest::newRow("50 grids") << CylinderInputs{.G = 50} << 154;
    QTest::newRow("30 grids") << CylinderInputs{.G = 30} << 155;
    QTest::newRow("7 grids, height 280, just under") << CylinderInputs{.H = 280, .G = 7} << 284;
}

void CylinderRendererTest::lastTickRow()
{
    QFETCH(CylinderInputs, in);
    QFETCH(int, row);
    const Picture picture(draw(dry(in)));
    QCOMPARE(picture.at(20, row), clBlack);
    QVERIFY(picture.columnIs(20, row + 1, innerBottom(in), clWhite));
}

void CylinderRendererTest::tickLengths_data()
{
    QTest::addColumn<CylinderInputs>("in");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("number");
    QTest::newRow("tick 1 major") << CylinderInputs{} << 15 << 100 << "40";
    QTest::newRow("tick 2 twenty") << CylinderInputs{} << 29 << 20 << "";
    QTest::newRow("tick 6 forty") << CylinderInputs{} << 85 << 40 << "";
    QTest::newRow("tick 11 major") << CylinderInputs{} << 155 << 100 << "30";
    QTest::newRow("5 minors: tick 6 major") << CylinderInputs{.m = 5} << 85 << 100 << "30";
    QTest::newRow("4 minors: no forty") << CylinderInputs{.m = 4} << 85 << 20 << "";
    QTest::newRow("start 6: tick 1 forty") << CylinderInputs{.S = 6} << 15 << 40 << "";
    QTest::newRow("start 6: tick 6 major") << CylinderInputs{.S = 6} << 85 << 100 << "40";
    QTest::newRow("width 15: twenty sticks out") << CylinderInputs{.W = 15} << 29 << 20 << "";
    QTest::newRow("width 30: forty sticks out") << CylinderInputs{.W = 30} << 85 << 40 << "";
    QTest::newRow("width 30: major, no number") << CylinderInputs{.W = 30} << 15 << 30 << "";
    QTest::newRow("width 41: major, numbered") << CylinderInputs{.W = 41} << 15 << 41 << "40";
}

// A tick covers columns 10 to length + 9; a number's white box interrupts it.
void CylinderRendererTest::tickLengths()
{
    QFETCH(CylinderInputs, in);
    QFETCH(int, row);
    QFETCH(int, length);
    QFETCH(QString, number);
    const Picture picture(draw(dry(in)));
    const QRect box = number.isEmpty() ? QRect() : numberBox(in.W, row, number);
    for (int x = 10; x < length + 10; ++x)
        if (!box.contains(x, row))
            QVERIFY2(picture.at(x, row) == clBlack, qPrintable(QStringLiteral("column %1").arg(x)));
    if (length + 10 != in.W + 9)
        QCOMPARE(picture.at(length + 10, row), clWhite);
    if (!number.isEmpty()) {
        QCOMPARE(box.right(), in.W + 7);
        QVERIFY(picture.count(box, clBlack) > 0);
    }
}

void CylinderRendererTest::numbers_data()
{
    QTest::addColumn<CylinderInputs>("in");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("number");
    QTest::newRow("defaults, first") << CylinderInputs{} << 15 << "40";
    QTest::newRow("defaults, second") << CylinderInputs{} << 155 << "30";
    QTest::newRow("defaults bottom, first") << fromBottom({}) << 155 << "40";
    QTest::newRow("defaults bottom, second") << fromBottom({}) << 15 << "50";
    QTest::newRow("increment 1") << CylinderInputs{.incIndex = 0} << 155 << "39";
    QTest::newRow("increment 5") << CylinderInputs{.incIndex = 1} << 155 << "35";

    struct Kind {
        const char* name;
        CylinderInputs in;
        QList<int> rows;
        QStringList numbers;
    };
    const QList<int> down{15, 61, 108, 155};
    const QList<int> up{155, 109, 62, 15};
    const Kind kinds[] = {
        {"cylinder top", {.G = 30}, down, {"40", "30", "20", "10"}},
        {"cylinder bottom", fromBottom({.G = 30}), up, {"40", "50", "60", "70"}},
        {"burette top", {.G = 30, .B = 1}, down, {"40", "50", "60", "70"}},
        {"burette bottom", fromBottom({.G = 30, .B = 1}), up, {"40", "30", "20", "10"}},
        // Shown as absolute values, a sequence through zero turns back.
        {"through zero", {.G = 50, .V = 20}, {15, 42, 70, 98, 126, 154}, {"20", "10", "0", "10", "20", "30"}},
    };
    for (const Kind& kind : kinds)
        for (qsizetype j = 0; j < kind.rows.size(); ++j)
            QTest::addRow("%s, number %d", kind.name, int(j + 1)) << kind.in << kind.rows[j] << kind.numbers[j];
}

// The number stands right-aligned on column W + 7, centred on its tick row,
// on a white box that hides the tick and the liquid behind it.
void CylinderRendererTest::numbers()
{
    QFETCH(CylinderInputs, in);
    QFETCH(int, row);
    QFETCH(QString, number);
    const Picture picture(draw(in));
    const QRect box = numberBox(in.W, row, number);
    QVERIFY(picture.showsText(box.left(), box.top(), number, windowFont()));
    QCOMPARE(picture.at(in.W + 8, row), clBlack);
}

void CylinderRendererTest::noNumbersWhenNarrow_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("width 40") << 40;
    QTest::newRow("width 10") << 10;
}

// Outside the tick rows only the two walls are black.
void CylinderRendererTest::noNumbersWhenNarrow()
{
    QFETCH(int, width);
    const CylinderInputs in = dry({.W = width});
    const Picture picture(draw(in));
    const QList<int> ticks = defaultTickRows();
    for (int y = 0; y < 307; ++y) {
        if (ticks.contains(y))
            continue;
        const bool inside = y >= innerTop() && y <= innerBottom(in);
        QVERIFY2(picture.count(QRect(0, y, 219, 1), clBlack) == (inside ? 2 : 0),
                 qPrintable(QStringLiteral("row %1").arg(y)));
    }
}

void CylinderRendererTest::liquidBody_data()
{
    QTest::addColumn<CylinderInputs>("in");
    QTest::addColumn<QList<QRect>>("ticksAndNumbers");
    const auto ticks = [](std::initializer_list<int> rows, int length) {
        QList<QRect> rects;
        for (int y : rows)
            rects.append(QRect(10, y, length, 1));
        return rects;
    };
    const QList<QRect> defaults
        = ticks({127, 141}, 20) + ticks({155}, 100) + QList<QRect>{numberBox(100, 155, QStringLiteral("30"))};
    QTest::newRow("defaults") << CylinderInputs{} << defaults;
    QTest::newRow("black liquid") << CylinderInputs{.C = clBlack} << defaults;
    QTest::newRow("narrow, high level, dark")
        << CylinderInputs{.W = 60, .R = 5, .L = 50, .C = 0x404040}
        << ticks({71, 99, 113, 127, 141}, 20) + ticks({85}, 40) + ticks({155}, 60)
            + QList<QRect>{numberBox(60, 155, QStringLiteral("30"))};
}

// Below the flat surface everything between the walls is liquid but for the
// ticks and the numbers' white boxes; above the meniscus there is none.
void CylinderRendererTest::liquidBody()
{
    QFETCH(CylinderInputs, in);
    QFETCH(QList<QRect>, ticksAndNumbers);
    const Picture picture(draw(in));
    const auto excluded = [&](int x, int y) {
        return std::any_of(ticksAndNumbers.begin(), ticksAndNumbers.end(),
                           [&](const QRect& r) { return r.contains(x, y); });
    };
    for (int y = in.L + 21; y <= innerBottom(in); ++y)
        for (int x = 11; x <= in.W + 8; ++x)
            if (!excluded(x, y))
                QVERIFY2(picture.at(x, y) == in.C, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    // Black liquid cannot be told from the ticks above it.
    const QRect air(11, innerTop(), in.W - 2, in.L + 21 - in.R - innerTop());
    if (in.C != clBlack)
        QCOMPARE(picture.count(air, in.C), 0);
    const QRect& box = ticksAndNumbers.last();
    QVERIFY(picture.count(box, clWhite) > 0);
}

void CylinderRendererTest::meniscusRisesAlongWalls_data()
{
    QTest::addColumn<CylinderInputs>("in");
    QTest::newRow("defaults") << CylinderInputs{};
    QTest::newRow("radius 30") << CylinderInputs{.R = 30};
    QTest::newRow("radius 3, narrow") << CylinderInputs{.W = 30, .R = 3, .L = 40};
}

// Next to each wall the liquid climbs above the flat surface on row L + 20,
// but never above the row where the curve meets the wall; mid-way it starts
// just under the surface.
void CylinderRendererTest::meniscusRisesAlongWalls()
{
    QFETCH(CylinderInputs, in);
    const Picture picture(draw(in));
    const int surface = in.L + 20;
    for (int column : {11, in.W + 8}) {
        const int top = picture.firstRowOf(column, 0, in.C);
        QVERIFY2(top >= surface + 1 - in.R && top <= surface - in.R / 4,
                 qPrintable(QStringLiteral("column %1 starts on row %2").arg(column).arg(top)));
    }
    const int middle = in.W / 2 + 10;
    QCOMPARE(picture.at(middle, surface), clBlack);
    QCOMPARE(picture.firstRowOf(middle, 0, in.C), surface + 1);
}

void CylinderRendererTest::liquidStaysInsideWalls_data()
{
    QTest::addColumn<CylinderInputs>("in");
    QTest::newRow("level 0, radius 30") << CylinderInputs{.R = 30, .L = 0};
    QTest::newRow("crossing arcs") << CylinderInputs{.W = 20, .R = 30, .L = 50};
    QTest::newRow("narrowest, level 0") << CylinderInputs{.W = 10, .R = 30, .L = 0};
    QTest::newRow("heaviest") << CylinderInputs{.W = 180, .H = 280, .G = 50, .R = 30, .L = 0};
}

// However the curves run, the fill is held by the walls and the outline.
void CylinderRendererTest::liquidStaysInsideWalls()
{
    QFETCH(CylinderInputs, in);
    const Picture picture(draw(in));
    const int inside = picture.count(QRect(11, innerTop(), in.W - 2, in.H - 2), in.C);
    QVERIFY(inside > 0);
    QCOMPARE(picture.count(QRect(0, 0, 219, 307), in.C), inside);
    QCOMPARE(picture.at(11, innerBottom(in)), in.C);
}

// The curves' parts above row 0 are clipped, those on rows 0 to 9 stay above
// the open top, and the liquid along the walls reaches row 11.
void CylinderRendererTest::clippedMeniscusAboveOpenTop()
{
    const CylinderInputs in{.R = 30, .L = 0};
    const Picture picture(draw(in));
    QVERIFY(picture.count(QRect(10, 0, in.W, 10), clBlack) > 0);
    QVERIFY(openEnd(picture, in, 10, 15, QStringLiteral("40")));
    QCOMPARE(picture.at(11, 11), in.C);
    QCOMPARE(picture.at(in.W + 8, 11), in.C);
}

void CylinderRendererTest::noLiquidWhenHidden()
{
    const CylinderInputs in = dry({});
    const Picture picture(draw(in));
    QCOMPARE(picture.count(QRect(0, 0, 219, 307), in.C), 0);
    for (int y = 25; y <= 145; ++y)
        if (!defaultTickRows().contains(y))
            QVERIFY2(picture.rowIs(y, 11, in.W + 8, clWhite), qPrintable(QStringLiteral("row %1").arg(y)));
}

// Two walls on rows 11 to H + 8; the outline's top and bottom are opened and
// nothing is drawn beside or below the cylinder.
void CylinderRendererTest::wallsAndOpenEnds()
{
    const CylinderInputs in{};
    const Picture picture(draw(in));
    QVERIFY(picture.columnIs(10, innerTop(), innerBottom(in), clBlack));
    QVERIFY(picture.columnIs(in.W + 9, innerTop(), innerBottom(in), clBlack));
    QVERIFY(openEnd(picture, in, 10, 15, QStringLiteral("40")));
    QVERIFY(openEnd(picture, in, in.H + 9, 155, QStringLiteral("30")));
    QCOMPARE(picture.count(QRect(0, 0, 10, 307), clWhite), 10 * 307);
    QCOMPARE(picture.count(QRect(in.W + 10, 0, 219 - in.W - 10, 307), clWhite), (219 - in.W - 10) * 307);
    QCOMPARE(picture.count(QRect(0, 165, 219, 307 - 165), clWhite), 219 * (307 - 165));
}

void CylinderRendererTest::leavesBlackPenAndWhiteBrush()
{
    TCanvas& canvas = m_bitmap->Canvas();
    canvas.Pen.Color = clRed;
    canvas.Brush = {clBlue, bsClear};
    draw({});
    QCOMPARE(canvas.Pen.Color, clBlack);
    QCOMPARE(canvas.Brush.Color, clWhite);
    QCOMPARE(canvas.Brush.Style, bsSolid);
    QCOMPARE(canvas.Font, windowFont());
    QCOMPARE(Picture(*m_bitmap).at(0, 0), clWhite);
}

void CylinderRendererTest::redrawForgetsEarlierPicture()
{
    TBitmap fresh(219, 307);
    fresh.Canvas().Font = windowFont();
    drawCylinder({}, fresh.Canvas(), *m_fsize);
    draw({.W = 180, .H = 280, .G = 50, .R = 30, .L = 0, .C = clBlack});
    QVERIFY(draw({}).image() == fresh.image());
}

void CylinderRendererTest::readings_data()
{
    QTest::addColumn<CylinderInputs>("inputs");
    QTest::addColumn<QString>("reading");
    const CylinderInputs defaults;
    const CylinderInputs burette{.B = 1};
    // Ticks 14 rows apart, one unit each; the surface on row 115 lies 2 rows
    // below the tick on row 113, which reads 33 on a cylinder numbered from the
    // top, 43 from the bottom, and 47 and 37 on the burettes.
    QTest::newRow("defaults") << defaults << "Liquid level reads 32.9 mL";
    QTest::newRow("numbered from the bottom") << fromBottom(defaults) << "Liquid level reads 42.9 mL";
    QTest::newRow("burette") << burette << "Liquid level reads 47.1 mL";
    QTest::newRow("burette numbered from the bottom") << fromBottom(burette) << "Liquid level reads 37.1 mL";
    QTest::newRow("lowest level") << CylinderInputs{.L = 0} << "Liquid level reads 39.6 mL";
    QTest::newRow("highest level") << CylinderInputs{.L = 130} << "Liquid level reads 30.4 mL";
    QTest::newRow("lowest level from the bottom") << fromBottom({.L = 0}) << "Liquid level reads 49.6 mL";
    // G 3, two minors to a number: ticks on rows 15, 61, 108 and 154 (not 155)
    // read 40, 35, 30 and 25; the surface on row 150 is 42 of the 46 rows on.
    QTest::newRow("G 3: truncated tick rows") << CylinderInputs{.G = 3, .m = 2, .L = 130}
                                              << "Liquid level reads 25.5 mL";
    // The numbers run 20, 10, 0, 10, 20 down the cylinder; row 80 is a third
    // of the way from tick 24 (row 79) to tick 25 (row 82), below the 0.
    QTest::newRow("past zero the numbers turn back") << CylinderInputs{.G = 50, .L = 60, .V = 20}
                                                     << "Liquid level reads 3.3 mL";
    QTest::newRow("S 3: above the first number") << CylinderInputs{.S = 3, .L = 0} << "Liquid level reads 41.6 mL";
    QTest::newRow("increment 5: to a twentieth") << CylinderInputs{.incIndex = 1} << "Liquid level reads 36.45 mL";
    QTest::newRow("narrow cylinder without numbers reads alike") << CylinderInputs{.W = 40}
                                                                 << "Liquid level reads 32.9 mL";
    QTest::newRow("liquid hidden") << dry(defaults) << "No liquid shown";
    // The worked example with G 30: a surface on a numbered tick row reads that number.
    const CylinderInputs g30{.G = 30};
    const CylinderInputs g30Burette{.G = 30, .B = 1};
    const auto at = [](CylinderInputs in, int row) {
        in.L = row - 20;
        return in;
    };
    QTest::newRow("G 30, cylinder, top: 30 on row 61") << at(g30, 61) << "Liquid level reads 30.0 mL";
    QTest::newRow("G 30, cylinder, top: 20 on row 108") << at(g30, 108) << "Liquid level reads 20.0 mL";
    QTest::newRow("G 30, cylinder, bottom: 50 on row 109") << at(fromBottom(g30), 109) << "Liquid level reads 50.0 mL";
    QTest::newRow("G 30, cylinder, bottom: 60 on row 62") << at(fromBottom(g30), 62) << "Liquid level reads 60.0 mL";
    QTest::newRow("G 30, burette, top: 50 on row 61") << at(g30Burette, 61) << "Liquid level reads 50.0 mL";
    QTest::newRow("G 30, burette, top: 60 on row 108") << at(g30Burette, 108) << "Liquid level reads 60.0 mL";
    QTest::newRow("G 30, burette, bottom: 30 on row 109") << at(fromBottom(g30Burette), 109)
                                                          << "Liquid level reads 30.0 mL";
    QTest::newRow("G 30, burette, bottom: 20 on row 62") << at(fromBottom(g30Burette), 62)
                                                         << "Liquid level reads 20.0 mL";
}

void CylinderRendererTest::readings()
{
    QFETCH(CylinderInputs, inputs);
    QFETCH(QString, reading);
    QCOMPARE(cylinderKey(inputs, ReadingRule::TenthOfDivision).shortText(QLocale::c()), reading);
}

void CylinderRendererTest::keys_data()
{
    QTest::addColumn<CylinderInputs>("inputs");
    QTest::addColumn<ReadingRule>("rule");
    QTest::addColumn<QString>("key");
    // The surface on row 115, 2 of the 14 rows from the tick of 33 to the tick of 32: 32.857.
    QTest::newRow("a tenth") << CylinderInputs{} << ReadingRule::TenthOfDivision
                             << "Liquid level reads 32.9 mL (accept 32.8 to 33.0)";
    QTest::newRow("a fifth") << CylinderInputs{} << ReadingRule::FifthOfDivision
                             << "Liquid level reads 32.8 mL (accept 32.6 to 33.0)";
    QTest::newRow("a half") << CylinderInputs{} << ReadingRule::HalfDivision
                            << "Liquid level reads 33.0 mL (accept 32.5 to 33.5)";
    QTest::newRow("nearest mark") << CylinderInputs{} << ReadingRule::NearestMark
                                  << "Liquid level reads 33 mL (accept 32 to 34)";
    // A tick is worth 0.5 mL: 36.429 read to 0.05, never finer.
    QTest::newRow("increment 5: a twentieth") << CylinderInputs{.incIndex = 1} << ReadingRule::TenthOfDivision
                                              << "Liquid level reads 36.45 mL (accept 36.40 to 36.50)";
    QTest::newRow("burette") << CylinderInputs{.B = 1} << ReadingRule::TenthOfDivision
                             << "Liquid level reads 47.1 mL (accept 47.0 to 47.2)";
    // One row a division: a pixel spans ten steps. The surface on row 115 is tick 101's.
    QTest::newRow("coarse: a row a division") << CylinderInputs{.H = 160, .G = 150} << ReadingRule::TenthOfDivision
                                              << "Liquid level reads 60.0 mL (accept 59.0 to 61.0)";
    QTest::newRow("liquid hidden") << CylinderInputs{.showLiquid = false} << ReadingRule::TenthOfDivision
                                   << "No liquid shown";
}

void CylinderRendererTest::keys()
{
    QFETCH(CylinderInputs, inputs);
    QFETCH(ReadingRule, rule);
    QFETCH(QString, key);
    QCOMPARE(cylinderKey(inputs, rule).fullText(QLocale::c()), key);
}

void CylinderRendererTest::keysAgreeWithThePixels_data()
{
    QTest::addColumn<CylinderInputs>("inputs");
    QTest::addColumn<int>("topNumber");
    QTest::addColumn<int>("nextNumber");
    QTest::addColumn<int>("scale");
    struct Setting {
        const char* name;
        CylinderInputs inputs;
        int topNumber;
        int nextNumber;
    };
    const Setting settings[] = {
        {"start-up", {}, 40, 30},
        {"increment 1", {.incIndex = 0}, 40, 39},
        {"increment 5", {.incIndex = 1}, 40, 35},
        {"minor grids 8", {.m = 8}, 40, 30},
        {"burette", {.B = 1}, 40, 50},
        {"numbered from the bottom", fromBottom({}), 50, 40},
        {"burette numbered from the bottom", fromBottom({.B = 1}), 30, 40},
        {"short cylinder", {.H = 60}, 40, 30},
        {"tall, 2.7 rows a tick", {.H = 280, .G = 100, .V = 100}, 100, 90},
    };
    for (const Setting& setting : settings)
        for (int scale : {1, 4})
            QTest::addRow("%s, %s", setting.name, scale == 1 ? "screen" : "print")
                << setting.inputs << setting.topNumber << setting.nextNumber << scale;
}

// At every level of the level bar, each rule's key accepts what the picture's
// own pixels read, within half a step: the screen's picture and the print
// picture alike.
void CylinderRendererTest::keysAgreeWithThePixels()
{
    QFETCH(CylinderInputs, inputs);
    QFETCH(int, topNumber);
    QFETCH(int, nextNumber);
    QFETCH(int, scale);
    constexpr ReadingRule allRules[] = {ReadingRule::TenthOfDivision, ReadingRule::FifthOfDivision,
                                        ReadingRule::HalfDivision, ReadingRule::NearestMark};
    const auto drawAtScale = [&](const CylinderInputs& in, TBitmap& picture) {
        TCanvas canvas(picture, scale);
        canvas.Font = windowFont();
        drawCylinder(in, canvas, *m_fsize);
    };
    TBitmap dryPicture(219 * scale, 307 * scale);
    drawAtScale(dry(inputs), dryPicture);
    const CylinderReader reader(dryPicture, inputs.W, topNumber, nextNumber, scale);
    QVERIFY(reader.readable());
    TBitmap wetPicture(219 * scale, 307 * scale);
    for (int level = 0; level <= inputs.H - 20; ++level) {
        inputs.L = level;
        drawAtScale(inputs, wetPicture);
        const CylinderReader::Reading reading = reader.read(wetPicture);
        QVERIFY2(!std::isnan(reading.value), qPrintable(QStringLiteral("no surface at level %1").arg(level)));
        for (ReadingRule rule : allRules) {
            const QString disagreement = keyDisagreement(cylinderKey(inputs, rule), reading.value, reading.betweenTicks);
            QVERIFY2(disagreement.isEmpty(), qPrintable(QStringLiteral("level %1, rule %2, %3")
                                                            .arg(level)
                                                            .arg(static_cast<int>(rule))
                                                            .arg(disagreement)));
        }
    }
}

void CylinderRendererTest::readingFollowsTheLevel_data()
{
    QTest::addColumn<CylinderInputs>("inputs");
    QTest::addColumn<bool>("fallsAsLevelSinks");
    // A cylinder's numbers fall down its picture, whichever end they start at;
    // a burette's rise. V 100 keeps every number of these pictures above zero.
    const CylinderInputs cylinder{.G = 37, .m = 4, .V = 100};
    const CylinderInputs burette{.G = 37, .m = 4, .V = 100, .B = 1};
    QTest::newRow("cylinder, top") << cylinder << true;
    QTest::newRow("cylinder, bottom") << fromBottom(cylinder) << true;
    QTest::newRow("burette, top") << burette << false;
    QTest::newRow("burette, bottom") << fromBottom(burette) << false;
    QTest::newRow("G 3, tall") << CylinderInputs{.H = 280, .G = 3, .V = 100} << true;
}

// Row by row down the cylinder the reading never turns back: neighbours may
// round alike, but none lies on the wrong side of the one before.
void CylinderRendererTest::readingFollowsTheLevel()
{
    QFETCH(CylinderInputs, inputs);
    QFETCH(bool, fallsAsLevelSinks);
    const auto value = [&](int level) {
        inputs.L = level;
        return cylinderKey(inputs, ReadingRule::TenthOfDivision).value;
    };
    const int lowest = inputs.H - 20;
    for (int level = 1; level <= lowest; ++level) {
        const double step = value(level) - value(level - 1);
        QVERIFY2(fallsAsLevelSinks ? step <= 0 : step >= 0, qPrintable(QStringLiteral("level %1").arg(level)));
    }
    QVERIFY(fallsAsLevelSinks ? value(lowest) < value(0) : value(lowest) > value(0));
}
