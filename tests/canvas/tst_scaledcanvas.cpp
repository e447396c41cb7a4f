#include "canvas/canvas.h"

#include <QtTest>

#include <array>
#include <cstdlib>
#include <functional>

namespace {

using Drawing = std::function<void(TCanvas&)>;

constexpr QSize pictureSize(40, 30);

// The picture `draw` makes on a fresh white canvas of `scale`.
QImage drawn(const Drawing& draw, int scale)
{
    TBitmap bitmap(pictureSize.width() * scale, pictureSize.height() * scale);
    TCanvas canvas(bitmap, scale);
    draw(canvas);
    return bitmap.image();
}

// Every pixel of `image` as a scale x scale block.
QImage blocksOf(const QImage& image, int scale)
{
    QImage result(image.width() * scale, image.height() * scale, QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            result.setPixel(x, y, image.pixel(x / scale, y / scale));
    return result;
}

bool isInk(QRgb pixel)
{
    return (pixel | 0xFF000000) != 0xFFFFFFFF;
}

// Whether a block of `image` at picture pixel (x, y) holds any ink.
bool blockInked(const QImage& image, int x, int y, int scale)
{
    for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i)
            if (isInk(image.pixel(scale * x + i, scale * y + j)))
                return true;
    return false;
}

bool inkWithinOne(const QImage& image, int x, int y)
{
    for (int j = y - 1; j <= y + 1; ++j)
        for (int i = x - 1; i <= x + 1; ++i)
            if (image.valid(i, j) && isInk(image.pixel(i, j)))
                return true;
    return false;
}

void line(TCanvas& canvas, int x0, int y0, int x1, int y1)
{
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

} // namespace

Q_DECLARE_METATYPE(Drawing)
Q_DECLARE_METATYPE(TFont)

// A canvas of a whole scale k draws each picture pixel as its k x k block:
// what is made of whole pixels at scale 1 comes out as exactly those blocks,
// and pens, curves and text follow the same picture, only finer.
class TestScaledCanvas : public QObject {
    Q_OBJECT
private slots:
    void pictureSizeAndPixels();
    void takeSettings();

    void blocksOfTheSamePixels_data();
    void blocksOfTheSamePixels();
    void widePenCoversItsBlocks_data();
    void widePenCoversItsBlocks();
    void clearOfTheWholePicture_data();
    void clearOfTheWholePicture();
    void arcFollowsTheSameOutline_data();
    void arcFollowsTheSameOutline();
    void textInTheScaledCell_data();
    void textInTheScaledCell();
    void textSitsOnTheScaledBaseline_data();
    void textSitsOnTheScaledBaseline();
};

void TestScaledCanvas::pictureSizeAndPixels()
{
    TBitmap bitmap(160, 120);
    TCanvas canvas(bitmap, 4);
    QCOMPARE(canvas.Scale(), 4);
    QCOMPARE(canvas.Width(), 40);
    QCOMPARE(canvas.Height(), 30);
    canvas.Brush.Color = clRed;
    canvas.Rectangle(10, 5, 13, 8);
    // Picture pixel (11, 6) is red, its frame black, beyond it white.
    QCOMPARE(canvas.Pixels(11, 6), clRed);
    QCOMPARE(canvas.Pixels(10, 5), clBlack);
    QCOMPARE(canvas.Pixels(13, 8), clWhite);
    QCOMPARE(canvas.Pixels(-1, 0), clWhite);
    QCOMPARE(canvas.Pixels(40, 0), clWhite);
    QCOMPARE(bitmap.pixel(44, 24), clRed);
    QCOMPARE(bitmap.pixel(43, 24), clBlack);
}

void TestScaledCanvas::takeSettings()
{
    TBitmap screen(10, 10);
    TCanvas& from = screen.Canvas();
    from.Pen.Color = clRed;
    from.Pen.Width = 3;
    from.Brush.Style = bsClear;
    from.Font.Height = -20;
    from.Font.Color = clBlue;
    from.MoveTo(4, 7);
    TBitmap fine(40, 40);
    TCanvas canvas(fine, 4);
    canvas.TakeSettings(from);
    QCOMPARE(canvas.Pen.Color, clRed);
    QCOMPARE(canvas.Pen.Width, 3);
    QCOMPARE(canvas.Brush.Style, bsClear);
    QCOMPARE(canvas.Font, from.Font);
    QCOMPARE(canvas.PenPos, Point(4, 7));
    QCOMPARE(canvas.Scale(), 4);
}

// A bitmap one pixel wider and higher than its scale-2 picture: a clear of the
// picture leaves the bitmap's last column and row as they were, one past the
// picture's edges covers them too.
void TestScaledCanvas::clearOfTheWholePicture_data()
{
    QTest::addColumn<QRect>("edges"); // left, top, right, bottom as a QRect of exclusive edges
    QTest::addColumn<QRect>("red"); // the bitmap pixels that turn red, the same way
    const auto edges = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    QTest::newRow("the picture") << edges(0, 0, 20, 15) << edges(0, 0, 40, 30);
    QTest::newRow("past the picture") << edges(-1, -1, 21, 16) << edges(0, 0, 41, 31);
    QTest::newRow("all but its first column") << edges(1, 0, 21, 16) << edges(2, 0, 41, 31);
}

void TestScaledCanvas::clearOfTheWholePicture()
{
    QFETCH(QRect, edges);
    QFETCH(QRect, red);
    TBitmap bitmap(41, 31);
    TCanvas canvas(bitmap, 2);
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clRed;
    canvas.Rectangle(edges.left(), edges.top(), edges.right(), edges.bottom());
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const bool inside = x >= red.left() && x < red.right() && y >= red.top() && y < red.bottom();
            QCOMPARE(bitmap.pixel(x, y), inside ? clRed : clWhite);
        }
}

void TestScaledCanvas::blocksOfTheSamePixels_data()
{
    QTest::addColumn<Drawing>("draw");
    QTest::addColumn<int>("scale");
    const std::array<std::pair<const char*, Drawing>, 9> drawings{{
        {"rectangle, corners reversed, solid brush",
         [](TCanvas& c) {
             c.Brush.Color = clRed;
             c.Rectangle(30, 25, 5, 4);
         }},
        {"rectangle, clear brush over lines",
         [](TCanvas& c) {
             line(c, 0, 10, 40, 10);
             c.Brush.Style = bsClear;
             c.Rectangle(5, 4, 30, 25);
         }},
        {"thin lines every way, ends left out",
         [](TCanvas& c) {
             line(c, 2, 2, 20, 2);
             line(c, 20, 4, 2, 4);
             line(c, 3, 6, 3, 25);
             line(c, 5, 25, 5, 6);
             line(c, 8, 8, 30, 14);
             line(c, 30, 28, 9, 10);
             line(c, 35, 5, 35, 5);
         }},
        {"thin lines past every edge",
         [](TCanvas& c) {
             line(c, -5, 3, 50, 3);
             line(c, 39, -4, 39, 40);
             line(c, -3, -3, 45, 35);
             c.Rectangle(-5, 20, 45, 40);
         }},
        {"border flood fill",
         [](TCanvas& c) {
             c.Rectangle(5, 5, 30, 25);
             line(c, 5, 15, 30, 15);
             c.Brush.Color = clBlue;
             c.FloodFill(10, 10, clBlack, fsBorder);
         }},
        {"surface flood fill",
         [](TCanvas& c) {
             c.Brush.Color = clRed;
             c.Rectangle(5, 5, 30, 25);
             c.Brush.Color = clBlue;
             c.FloodFill(12, 12, clRed, fsSurface);
         }},
        {"flood fill from the picture's last pixel",
         [](TCanvas& c) {
             line(c, 0, 20, 40, 20);
             c.Brush.Color = clNavy;
             c.FloodFill(39, 29, clBlack, fsBorder);
         }},
        {"polygon along the grid",
         [](TCanvas& c) {
             const TPoint l[] = {{4, 4}, {20, 4}, {20, 12}, {12, 12}, {12, 26}, {4, 26}};
             c.Brush.Color = clRed;
             c.Polygon(l);
         }},
        {"copy from a picture at scale 1",
         [](TCanvas& c) {
             TBitmap source(10, 8);
             source.Canvas().Brush.Color = clRed;
             source.Canvas().Rectangle(1, 1, 9, 7);
             c.CopyRect(Rect(3, 2, 13, 10), source.Canvas(), Rect(0, 0, 10, 8));
         }},
    }};
    for (int scale : {2, 3, 4})
        for (const auto& [name, draw] : drawings)
            QTest::addRow("%s, scale %d", name, scale) << draw << scale;
}

void TestScaledCanvas::blocksOfTheSamePixels()
{
    QFETCH(Drawing, draw);
    QFETCH(int, scale);
    const QImage ordinary = drawn(draw, 1);
    QVERIFY(std::any_of(ordinary.constBits(), ordinary.constBits() + ordinary.sizeInBytes(),
                        [](uchar b) { return b != 0xFF; }));
    QCOMPARE(drawn(draw, scale), blocksOf(ordinary, scale));
}

void TestScaledCanvas::widePenCoversItsBlocks_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("lastColumn");
    // A width-2 pen at column 10 covers columns 9 and 10, a width-3 one 9 to 11.
    QTest::newRow("width 2, scale 4") << 2 << 4 << 36 << 43;
    QTest::newRow("width 3, scale 4") << 3 << 4 << 36 << 47;
    QTest::newRow("width 2, scale 3") << 2 << 3 << 27 << 32;
    QTest::newRow("width 3, scale 2") << 3 << 2 << 18 << 23;
}

// Along its length a wide pen's line is exactly its blocks; its round ends
// may only differ beside the ends' pixels.
void TestScaledCanvas::widePenCoversItsBlocks()
{
    QFETCH(int, width);
    QFETCH(int, scale);
    QFETCH(int, firstColumn);
    QFETCH(int, lastColumn);
    const Drawing draw = [width](TCanvas& c) {
        c.Pen.Width = width;
        line(c, 10, 5, 10, 25);
    };
    const QImage fine = drawn(draw, scale);
    for (int y = 8 * scale; y < 22 * scale; ++y)
        for (int x = 0; x < fine.width(); ++x)
            QCOMPARE(isInk(fine.pixel(x, y)), x >= firstColumn && x <= lastColumn);
    const QImage ordinary = drawn(draw, 1);
    for (int y = 0; y < pictureSize.height(); ++y)
        for (int x = 0; x < pictureSize.width(); ++x)
            if (blockInked(fine, x, y, scale))
                QVERIFY(inkWithinOne(ordinary, x, y));
}

void TestScaledCanvas::arcFollowsTheSameOutline_data()
{
    QTest::addColumn<Drawing>("draw");
    QTest::newRow("lower left quarter") << Drawing([](TCanvas& c) { c.Arc(5, 2, 25, 22, 5, 12, 15, 22); });
    QTest::newRow("whole ellipse") << Drawing([](TCanvas& c) { c.Arc(3, 3, 37, 27, 0, 15, 0, 15); });
    QTest::newRow("wide pen, upper half") << Drawing([](TCanvas& c) {
        c.Pen.Width = 2;
        c.Arc(3, 3, 37, 27, 37, 15, 3, 15);
    });
}

// Every pixel of the arc at scale 1 has ink in its block at scale 4, and the
// fine arc strays no further than beside the coarse one.
void TestScaledCanvas::arcFollowsTheSameOutline()
{
    QFETCH(Drawing, draw);
    const QImage ordinary = drawn(draw, 1);
    const QImage fine = drawn(draw, 4);
    int inked = 0;
    for (int y = 0; y < pictureSize.height(); ++y)
        for (int x = 0; x < pictureSize.width(); ++x) {
            if (isInk(ordinary.pixel(x, y))) {
                ++inked;
                QVERIFY2(blockInked(fine, x, y, 4), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
            if (blockInked(fine, x, y, 4))
                QVERIFY2(inkWithinOne(ordinary, x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    QVERIFY(inked > 10);
}

void TestScaledCanvas::textInTheScaledCell_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("scale 2") << 2;
    QTest::newRow("scale 4") << 4;
}

// The brush paints exactly the scaled cell, the glyphs of the larger font lie
// inside it, and the pen position moves on in picture pixels.
void TestScaledCanvas::textInTheScaledCell()
{
    QFETCH(int, scale);
    const QString text = QStringLiteral("480");
    TBitmap bitmap(pictureSize.width() * scale, pictureSize.height() * scale);
    TCanvas canvas(bitmap, scale);
    canvas.Font.Color = clBlue;
    canvas.Brush.Color = clRed;
    canvas.TextOut(6, 4, text);
    const QSize cell = canvas.TextExtent(text);
    QCOMPARE(canvas.PenPos, Point(6 + cell.width(), 4));
    const QRect box(6 * scale, 4 * scale, cell.width() * scale, cell.height() * scale);
    int ink = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const TColor pixel = bitmap.pixel(x, y);
            QCOMPARE(pixel != clWhite, box.contains(x, y));
            ink += pixel == clBlue;
        }
    TBitmap ordinary(pictureSize.width(), pictureSize.height());
    ordinary.Canvas().Font.Color = clBlue;
    ordinary.Canvas().TextOut(6, 4, text);
    int ordinaryInk = 0;
    for (int y = 0; y < ordinary.Height(); ++y)
        for (int x = 0; x < ordinary.Width(); ++x)
            ordinaryInk += ordinary.pixel(x, y) == clBlue;
    // A font k times the size has about k squared times the ink.
    QVERIFY(ordinaryInk > 0);
    QVERIFY2(ink > ordinaryInk * scale * scale / 2 && ink < ordinaryInk * scale * scale * 2,
             qPrintable(QStringLiteral("%1 against %2").arg(ink).arg(ordinaryInk)));
}

void TestScaledCanvas::textSitsOnTheScaledBaseline_data()
{
    QTest::addColumn<TFont>("font");
    QTest::newRow("default") << TFont{};
    QTest::newRow("serif 16") << TFont{QStringLiteral("Times New Roman"), -16};
    QTest::newRow("sans 24 bold") << TFont{QStringLiteral("Arial"), -24, fsBold};
}

// The scaled font's glyphs are moved onto the scaled baseline: the bottom of
// the ink of "480" (digits stand on the baseline) at scale 4 lies within one
// print pixel of four times where it lies at scale 1.
void TestScaledCanvas::textSitsOnTheScaledBaseline()
{
    QFETCH(TFont, font);
    const auto inkBottom = [&](int scale) {
        TBitmap bitmap(pictureSize.width() * 2 * scale, pictureSize.height() * 2 * scale);
        TCanvas canvas(bitmap, scale);
        canvas.Font = font;
        canvas.TextOut(3, 5, QStringLiteral("480"));
        for (int y = bitmap.Height() - 1; y >= 0; --y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if (bitmap.pixel(x, y) != clWhite)
                    return y + 1;
        return 0;
    };
    const int ordinary = inkBottom(1);
    QVERIFY(ordinary > 5);
    const int print = inkBottom(4);
    QVERIFY2(std::abs(print - 4 * ordinary) <= 1,
             qPrintable(QStringLiteral("ink ends on row %1 at scale 4, %2 at scale 1").arg(print).arg(ordinary)));
}

QTEST_MAIN(TestScaledCanvas)

#include "tst_scaledcanvas.moc"
