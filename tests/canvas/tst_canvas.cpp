/*
 * Draws into small bitmaps in memory and reads the pixels back to check lines, rectangles, arcs,
 * fills, text, polygons and copies. The helpers in the unnamed namespace collect pixels as sets or
 * as a list of colours, which a test holds against a rule worked out in place, a slower reference,
 * or the same picture made with other calls. Many tests lean on the state a new canvas has: white
 * paper, a black pen one pixel wide and a solid white brush. Pen, brush and position last from
 * call to call, so the order of the settings within a test matters. The glyph cache is shared by
 * the whole program.
 */
#include "canvas/canvas.h"
#include "canvas/glyphcache.h"
#include "canvas/textmeasure.h"
#include "controls/framing.h"
#include "controls/timage.h"

#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <set>
#include <utility>

namespace {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

// The pixels of a bitmap that are not white.
PixelSet inked(const TBitmap& bitmap)
{
    // White counts as empty paper, so white that was drawn does not show here; tests that care
    // about it use pixelsOf or allColours.
    PixelSet result;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.pixel(x, y) != clWhite)
                result.insert({x, y});
    return result;
}

// The pixels of exactly one colour, for pictures that hold several. It can also ask for white,
// which inked cannot tell from untouched paper.
PixelSet pixelsOf(const TBitmap& bitmap, TColor colour)
{
    PixelSet result;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.pixel(x, y) == colour)
                result.insert({x, y});
    return result;
}

// The outline of a rectangle with exclusive right and bottom edges.
PixelSet frame(int left, int top, int right, int bottom)
{
    PixelSet result;
    // The last column and row are right - 1 and bottom - 1: frame(2, 2, 13, 13) has its corners at
    // 2 and 12 and holds 40 pixels. The corners are inserted more than once, which a set absorbs.
    for (int x = left; x < right; ++x) {
        result.insert({x, top});
        result.insert({x, bottom - 1});
    }
    for (int y = top; y < bottom; ++y) {
        result.insert({left, y});
        result.insert({right - 1, y});
    }
    return result;
}

// The colour of every pixel of a bitmap, row by row.
QList<TColor> allColours(const TBitmap& bitmap)
{
    // The pixel (x, y) is entry y * width + x; referenceFill writes into the list by that index.
    QList<TColor> result;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            result << bitmap.pixel(x, y);
    return result;
}

// A four-neighbour fill done pixel by pixel, with a visited mark per pixel:
// the region is every pixel reachable from the seed through pixels that are
// not `color` (a border fill) or that are `color` (a surface fill).
QList<TColor> referenceFill(const TBitmap& bitmap, QPoint seed, TColor color, TFillStyle style, TColor fill)
{
    const int w = bitmap.Width();
    const int h = bitmap.Height();
    QList<TColor> result = allColours(bitmap);
    // For a surface fill a pixel belongs when it has the colour, for a border fill when it has
    // not. The test reads the bitmap, which stays as it was, and never the result being painted.
    const auto inRegion = [&](int x, int y) { return (bitmap.pixel(x, y) == color) == (style == fsSurface); };
    // The seed is looked up without a bounds check, so the caller must give one inside the bitmap.
    // A surface filled with its own colour is returned unchanged. A border fill gets no such
    // shortcut, since its region may hold several colours.
    if (!inRegion(seed.x(), seed.y()) || (style == fsSurface && fill == color))
        return result;
    // The marks are kept apart from the colours because a region may already hold pixels of the
    // fill colour, which would otherwise pass for visited.
    QList<bool> visited(w * h, false);
    QList<QPoint> pending{seed};
    visited[seed.y() * w + seed.x()] = true;
    while (!pending.isEmpty()) {
        const QPoint p = pending.takeLast();
        result[p.y() * w + p.x()] = fill;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            // The bounds come first in the condition, since the index into the marks is only valid
            // inside the bitmap.
            if (q.x() >= 0 && q.y() >= 0 && q.x() < w && q.y() < h && !visited[q.y() * w + q.x()]
                && inRegion(q.x(), q.y())) {
                // Marked when queued and not when taken, so that no pixel waits in the list twice.
                // The order in which pixels are taken does not affect the result.
                visited[q.y() * w + q.x()] = true;
                pending << q;
            }
        }
    }
    return result;
}

} // namespace

// Qt Test stores column values by their metatype; TFont is a column type itself and TLine the
// element of the LineList column.
Q_DECLARE_METATYPE(TFont)
Q_DECLARE_METATYPE(TLine)

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void freshImageCanvas();
    void imageKeepsItsFirstBitmap();
    void emptyPictureBitmap();
    void bitmapResizeKeepsPixels();
    void colours_data();
    void colours();

    void rectangle_data();
    void rectangle();
    void rectangleClearBrushKeepsInside();
    void clearingRectangleWhitensAll();
    void rectangleAtEveryAlignment_data();
    void rectangleAtEveryAlignment();

    void lineTo_data();
    void lineTo();
    void lineChainPaintsEveryJoint();
    void linesAreMoveToAndLineToInTurn_data();
    void linesAreMoveToAndLineToInTurn();
    void rowPatternWritesEachRowOfItsBand_data();
    void rowPatternWritesEachRowOfItsBand();
    void verticalLineClipsAtEdges_data();
    void verticalLineClipsAtEdges();
    void widePenCoversEndAndIsCentred();
    void widePenAlongAnAxisIsItsDotAtEveryPixel_data();
    void widePenAlongAnAxisIsItsDotAtEveryPixel();

    void arcLowerLeftQuarter();
    void arcSameRayDrawsWholeEllipse();
    void arcRunsCounterClockwise();

    void floodFillBorder_data();
    void floodFillBorder();
    void floodFillSurface();
    void floodFillBorderWithTheInsideColour();
    void floodFillMatchesPixelByPixelFill_data();
    void floodFillMatchesPixelByPixelFill();
    void fillUpwardFromLeavesWhatOnlyAboveReaches();
    void fillUpwardFromEmptyRectangle();

    void textOpaqueCoversLine();
    void textClearKeepsLine();
    void textSolidAsBoxAndClearText_data();
    void textSolidAsBoxAndClearText();
    void textMeasure_data();
    void textMeasure();
    void textSameAfterCachesOverflow_data();
    void textSameAfterCachesOverflow();
    void hugeTextDrawsWhatLandsOnTheBitmap();

    void polygonEvenOdd();
    void polygonClearBrush();

    void copyRectUnscaled();
    void copyRectSqueezeKeepsBlack();
    void copyRectStretch();
    void copyRectOutsideSourceIsWhite();
    void copyRectFromOneBitBitmap();

    void drawingOutsideChangesNothing();
};

// The first call of Canvas() makes a bitmap of the control's size at that moment. The font's
// colour is compared through rgbOf, so a system colour that shows as black passes as well as plain
// black.
void TestCanvas::freshImageCanvas()
{
    TImage image;
    image.resize(579, 147);
    TCanvas& canvas = image.Canvas();
    QCOMPARE(canvas.bitmap().Width(), 579);
    QCOMPARE(canvas.bitmap().Height(), 147);
    QCOMPARE(canvas.bitmap().image().format(), QImage::Format_RGB32);
    QVERIFY(inked(canvas.bitmap()).empty());
    QCOMPARE(canvas.Pen.Color, clBlack);
    QCOMPARE(canvas.Pen.Width, 1);
    QCOMPARE(canvas.Pen.Style, psSolid);
    QCOMPARE(canvas.Brush.Color, clWhite);
    QCOMPARE(canvas.Brush.Style, bsSolid);
    QCOMPARE(canvas.Font.Name, QStringLiteral("MS Sans Serif"));
    QCOMPARE(canvas.Font.Height, -11);
    QCOMPARE(canvas.Font.Style, 0u);
    QCOMPARE(rgbOf(canvas.Font.Color), rgbOf(clBlack));
    QCOMPARE(canvas.CopyMode, SRCCOPY);
    QCOMPARE(canvas.PenPos, Point(0, 0));
}

// The bitmap is made once: a later resize of the control neither replaces the canvas nor changes
// the size of its picture. The address is compared because callers may hold on to the reference.
void TestCanvas::imageKeepsItsFirstBitmap()
{
    TImage image;
    image.resize(40, 30);
    TCanvas& canvas = image.Canvas();
    image.resize(80, 60);
    QCOMPARE(&image.Canvas(), &canvas);
    QCOMPARE(canvas.bitmap().Width(), 40);
    QCOMPARE(canvas.bitmap().Height(), 30);
}

// Asking for Bitmap() before Canvas() gives a picture of size zero, whatever the control's size,
// and Canvas() afterwards must draw on that bitmap and not on a new one of 40 by 30.
void TestCanvas::emptyPictureBitmap()
{
    TImage image;
    image.resize(40, 30);
    QCOMPARE(image.Bitmap().Width(), 0);
    QCOMPARE(image.Bitmap().Height(), 0);
    // The height is set while the width is still zero. The bitmap has no pixels then, but must
    // remember the 5 rows until the width arrives.
    image.Bitmap().SetHeight(5);
    image.Bitmap().SetWidth(7);
    QCOMPARE(image.Canvas().bitmap().Width(), 7);
    QCOMPARE(image.Canvas().bitmap().Height(), 5);
}

void TestCanvas::bitmapResizeKeepsPixels()
{
    TBitmap bitmap(10, 10);
    bitmap.Canvas().Pen.Color = clRed;
    bitmap.Canvas().MoveTo(2, 3);
    // The end pixel is left out, so this draws the single pixel (2, 3). Row 3 is the last one kept
    // when the height is cut to 4, and the columns added by the wider size must come up white.
    bitmap.Canvas().LineTo(3, 3);
    bitmap.SetWidth(20);
    bitmap.SetHeight(4);
    QCOMPARE(bitmap.Width(), 20);
    QCOMPARE(bitmap.Height(), 4);
    QCOMPARE(bitmap.pixel(2, 3), clRed);
    QCOMPARE(inked(bitmap), PixelSet({{2, 3}}));
}

void TestCanvas::colours_data()
{
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<QRgb>("pixel");
    QTest::newRow("black") << clBlack << qRgb(0, 0, 0);
    QTest::newRow("red is the low byte") << clRed << qRgb(255, 0, 0);
    QTest::newRow("blue is the high byte") << clBlue << qRgb(0, 0, 255);
    // 7181993 is 109 x 65536 + 150 x 256 + 169, so the low byte 169 is red, 150 green and the high
    // byte 109 blue.
    QTest::newRow("khaki") << TColor(7181993) << qRgb(169, 150, 109);
    QTest::newRow("window text") << clWindowText << qRgb(0, 0, 0);
    QTest::newRow("button text") << clBtnText << qRgb(0, 0, 0);
}

void TestCanvas::colours()
{
    QFETCH(TColor, colour);
    QFETCH(QRgb, pixel);
    QCOMPARE(rgbOf(colour), pixel);
    // A pixel holds just red, green and blue, so a colour with anything in its top byte cannot be
    // had back from it; the way back is asked only of the others.
    if ((colour >> 24) == 0)
        QCOMPARE(colorOf(pixel), colour);
}

void TestCanvas::rectangle_data()
{
    QTest::addColumn<QRect>("corners"); // x1, y1 as the top-left, x2, y2 as the size fields
    QTest::addColumn<QRect>("outline"); // left, top, right, bottom as a QRect of exclusive edges
    // The QRect is only a carrier for four integers. Its width() and height() count both edges and
    // would be one too large, so the tests read left, top, right and bottom.
    const auto corners = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
    QTest::newRow("top-left first") << corners(10, 10, 110, 60) << corners(10, 10, 110, 60);
    QTest::newRow("bottom-right first") << corners(110, 60, 10, 10) << corners(10, 10, 110, 60);
    QTest::newRow("mixed corners") << corners(110, 10, 10, 60) << corners(10, 10, 110, 60);
    QTest::newRow("two pixels wide") << corners(5, 5, 7, 9) << corners(5, 5, 7, 9);
}

void TestCanvas::rectangle()
{
    QFETCH(QRect, corners);
    QFETCH(QRect, outline);
    TBitmap bitmap(120, 70);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = clRed;
    // QRect's topLeft/bottomRight carry the four integers unchanged.
    canvas.Rectangle(corners.left(), corners.top(), corners.right(), corners.bottom());
    const int l = outline.left(), t = outline.top(), r = outline.right(), b = outline.bottom();
    QCOMPARE(pixelsOf(bitmap, clBlack), frame(l, t, r, b));
    for (int y = t + 1; y < b - 1; ++y)
        for (int x = l + 1; x < r - 1; ++x)
            QCOMPARE(bitmap.pixel(x, y), clRed);
    // Every pixel of the rectangle is inked and the total is its area, 100 x 50 = 5000 in the
    // first row, so nothing was drawn outside. In the row two pixels wide there is no inside and
    // the loop above does not run.
    QCOMPARE(inked(bitmap).size(), std::size_t((r - l) * (b - t)));
}

void TestCanvas::rectangleClearBrushKeepsInside()
{
    TBitmap bitmap(30, 30);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clRed;
    canvas.MoveTo(0, 15);
    canvas.LineTo(30, 15);
    canvas.Pen.Color = clBlack;
    // A clear brush leaves the red line standing between the outline's columns 5 and 24. Column 25
    // is the exclusive right edge, so the line goes on there.
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(5, 5, 25, 25);
    QCOMPARE(bitmap.pixel(15, 15), clRed);
    QCOMPARE(bitmap.pixel(5, 15), clBlack);
    QCOMPARE(bitmap.pixel(24, 15), clBlack);
    QCOMPARE(bitmap.pixel(25, 15), clRed);
}

void TestCanvas::clearingRectangleWhitensAll()
{
    TBitmap bitmap(57, 33);
    TCanvas& canvas = bitmap.Canvas();
    // With exclusive edges a rectangle from (0, 0) to the width and height covers the whole
    // bitmap. The pen has to turn white along with the brush below, or a black outline would be
    // left round the cleared picture.
    canvas.Brush.Color = clBlack;
    canvas.Rectangle(0, 0, 57, 33);
    QCOMPARE(inked(bitmap).size(), std::size_t(57 * 33));
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(0, 0, 57, 33);
    QVERIFY(inked(bitmap).empty());
}

void TestCanvas::rectangleAtEveryAlignment_data()
{
    QTest::addColumn<QSize>("bitmap");
    QTest::addColumn<QRect>("edges"); // left, top, right, bottom as a QRect of exclusive edges
    QTest::addColumn<TColor>("pen");
    QTest::addColumn<TBrushStyle>("brush");
    const auto edges = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    // Pen and brush of one colour are filled as one block; whole rows of the
    // bitmap as one run over several rows.
    QTest::newRow("clear of an odd-width bitmap") << QSize(579, 7) << edges(0, 0, 579, 7) << clRed << bsSolid;
    QTest::newRow("one colour, full rows, clipped") << QSize(67, 9) << edges(-3, 2, 70, 12) << clRed << bsSolid;
    QTest::newRow("one colour over the whole bitmap and past it")
        << QSize(67, 9) << edges(-3, -2, 70, 12) << clRed << bsSolid;
    QTest::newRow("one colour, odd start, long rows") << QSize(300, 6) << edges(3, 1, 290, 5) << clRed << bsSolid;
    QTest::newRow("one colour, short rows") << QSize(40, 8) << edges(5, 1, 9, 7) << clRed << bsSolid;
    QTest::newRow("one colour, left and top outside") << QSize(200, 9) << edges(-20, -4, 131, 6) << clRed << bsSolid;
    QTest::newRow("black outline, long inside") << QSize(301, 6) << edges(1, 0, 298, 6) << clBlack << bsSolid;
    QTest::newRow("black outline, clipped right") << QSize(150, 6) << edges(77, -1, 400, 4) << clBlack << bsSolid;
    QTest::newRow("outline only, long edges") << QSize(205, 6) << edges(1, 1, 204, 5) << clRed << bsClear;
}

// Every pixel against the rule: the outline in the pen's colour, the inside
// in the brush's (solid) or as it was (clear), nothing outside.
void TestCanvas::rectangleAtEveryAlignment()
{
    QFETCH(QSize, bitmap);
    QFETCH(QRect, edges);
    QFETCH(TColor, pen);
    QFETCH(TBrushStyle, brush);
    TBitmap picture(bitmap.width(), bitmap.height());
    TCanvas& canvas = picture.Canvas();
    canvas.Pen.Color = pen;
    // The brush is red in every row, so a red pen makes outline and inside one colour and a black
    // pen keeps them apart.
    canvas.Brush.Color = clRed;
    canvas.Brush.Style = brush;
    const int l = edges.left(), t = edges.top(), r = edges.right(), b = edges.bottom();
    canvas.Rectangle(l, t, r, b);
    QList<TColor> expected;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            // The rule uses the edges as given, before clipping: an outline that falls outside the
            // bitmap is not moved to its border. With edges 77, -1, 400, 4 the top outline is at
            // row -1, so row 0 is red from column 78 on, and the black shows only in column 77 and
            // row 3.
            const bool inside = x >= l && x < r && y >= t && y < b;
            const bool outline = inside && (x == l || x == r - 1 || y == t || y == b - 1);
            expected << (outline ? pen : inside && brush == bsSolid ? clRed : clWhite);
        }
    QCOMPARE(allColours(picture), expected);
}

void TestCanvas::lineTo_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("pixels");
    // The expected count is the longer of the two distances, since one pixel is drawn for each
    // step along the longer axis and the end is left out: the steep line goes 3 across and 19
    // down, so 19 pixels.
    QTest::newRow("down") << QPoint(10, 10) << QPoint(10, 20) << 10;
    QTest::newRow("up") << QPoint(10, 20) << QPoint(10, 10) << 10;
    QTest::newRow("right") << QPoint(3, 7) << QPoint(13, 7) << 10;
    QTest::newRow("left") << QPoint(13, 7) << QPoint(3, 7) << 10;
    QTest::newRow("diagonal") << QPoint(2, 2) << QPoint(12, 12) << 10;
    QTest::newRow("steep") << QPoint(5, 1) << QPoint(8, 20) << 19;
    QTest::newRow("zero length") << QPoint(6, 6) << QPoint(6, 6) << 0;
}

void TestCanvas::lineTo()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, pixels);
    TBitmap bitmap(30, 30);
    TCanvas& canvas = bitmap.Canvas();
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
    const PixelSet drawn = inked(bitmap);
    QCOMPARE(int(drawn.size()), pixels);
    QVERIFY(!drawn.count({to.x(), to.y()}));
    // A line of no length draws nothing at all, not even its start, so the start is looked for
    // only when pixels are expected.
    if (pixels > 0)
        QVERIFY(drawn.count({from.x(), from.y()}));
    // The pen moves to the end point although that pixel is not drawn; the next LineTo starts from
    // there.
    QCOMPARE(canvas.PenPos, Point(to.x(), to.y()));
    if (from.x() == to.x()) {
        for (const Pixel& p : drawn)
            QCOMPARE(p.first, from.x());
    }
}

void TestCanvas::verticalLineClipsAtEdges_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("first"); // the rows drawn, first .. last, in column from.x
    QTest::addColumn<int>("last");
    // The end is left out whichever way the line runs: from 19 up to 10 the rows are 11 to 19,
    // from 12 down to 20 they are 12 to 19. Where the end lies off the bitmap, the edge is the
    // limit. A first of 1 with a last of 0 is an empty range, for lines that must draw nothing.
    QTest::newRow("down through both edges") << QPoint(3, -5) << QPoint(3, 40) << 0 << 19;
    QTest::newRow("up through both edges") << QPoint(3, 40) << QPoint(3, -5) << 0 << 19;
    QTest::newRow("down to the bottom edge") << QPoint(0, 12) << QPoint(0, 20) << 12 << 19;
    QTest::newRow("up from the bottom row") << QPoint(6, 19) << QPoint(6, 10) << 11 << 19;
    QTest::newRow("up ending above the top") << QPoint(6, 2) << QPoint(6, -9) << 0 << 2;
    QTest::newRow("left of the bitmap") << QPoint(-1, 0) << QPoint(-1, 20) << 1 << 0;
    QTest::newRow("right of the bitmap") << QPoint(7, 0) << QPoint(7, 20) << 1 << 0;
    QTest::newRow("wholly below") << QPoint(2, 25) << QPoint(2, 30) << 1 << 0;
}

// A one-pixel vertical line is clipped to the bitmap once, not pixel by pixel:
// the rows inside are drawn, the end pixel excluded, nothing else.
void TestCanvas::verticalLineClipsAtEdges()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, first);
    QFETCH(int, last);
    TBitmap bitmap(7, 20);
    TCanvas& canvas = bitmap.Canvas();
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
    PixelSet expected;
    for (int y = first; y <= last; ++y)
        expected.insert({from.x(), y});
    QCOMPARE(inked(bitmap), expected);
}

void TestCanvas::lineChainPaintsEveryJoint()
{
    TBitmap bitmap(20, 20);
    TCanvas& canvas = bitmap.Canvas();
    // Each line leaves out its end, but the next one starts by painting it, and the last returns
    // to the pixel painted first. The four lines of 10 pixels therefore close into a frame of 40,
    // without a gap at any corner.
    canvas.MoveTo(2, 2);
    canvas.LineTo(12, 2);
    canvas.LineTo(12, 12);
    canvas.LineTo(2, 12);
    canvas.LineTo(2, 2);
    QCOMPARE(inked(bitmap), frame(2, 2, 13, 13));
}

using LineList = QList<TLine>;

void TestCanvas::linesAreMoveToAndLineToInTurn_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<LineList>("lines");
    // Ticks, a diagonal, a line drawn right to left and upward, one of no
    // length, and lines that run off every edge.
    const LineList mixed{{{2, 3}, {12, 3}},   {{20, 2}, {20, 18}}, {{4, 18}, {16, 8}}, {{15, 15}, {5, 15}},
                         {{9, 17}, {9, 10}},  {{7, 7}, {7, 7}},    {{-4, 5}, {6, 5}},  {{18, 21}, {30, 21}},
                         {{23, -3}, {23, 4}}, {{1, 22}, {1, 30}}};
    // Coordinates are in canvas units and the bitmap is 24 units square at each scale. The pen
    // width decides whether the end pixel is covered, so both a thin and a wide pen are tried.
    for (int scale : {1, 2, 3})
        for (int pen : {1, 3})
            QTest::addRow("scale %d, pen %d", scale, pen) << scale << pen << mixed;
    QTest::addRow("no lines") << 1 << 1 << LineList{};
}

// Each line as MoveTo and LineTo draw it, and the pen where the last one ends.
void TestCanvas::linesAreMoveToAndLineToInTurn()
{
    QFETCH(int, scale);
    QFETCH(int, penWidth);
    QFETCH(LineList, lines);
    TBitmap batched(24 * scale, 24 * scale);
    TBitmap oneByOne(24 * scale, 24 * scale);
    TCanvas batchedCanvas(batched, scale);
    TCanvas oneByOneCanvas(oneByOne, scale);
    for (TCanvas* canvas : {&batchedCanvas, &oneByOneCanvas}) {
        canvas->Pen.Width = penWidth;
        canvas->Pen.Color = clNavy;
        // A starting position other than the origin, which an empty list of lines must leave as it
        // is.
        canvas->MoveTo(11, 13);
    }
    batchedCanvas.Lines(lines);
    for (const TLine& line : lines) {
        oneByOneCanvas.MoveTo(line.From.X, line.From.Y);
        oneByOneCanvas.LineTo(line.To.X, line.To.Y);
    }
    // With no lines both pictures would agree even if both held the same stray ink, so the empty
    // case is also checked for white paper.
    QVERIFY(!lines.isEmpty() || inked(batched).empty());
    QCOMPARE(allColours(batched), allColours(oneByOne));
    QCOMPARE(batchedCanvas.PenPos, oneByOneCanvas.PenPos);
}

void TestCanvas::rowPatternWritesEachRowOfItsBand_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QRect>("band"); // left, top and the band's rows; its width is the pattern's
    for (int scale : {1, 3}) {
        // Here the QRect is a true rectangle of left, top, width and height, unlike in the
        // rectangle tests, so width() and height() may be used.
        QTest::addRow("inside, scale %d", scale) << scale << QRect(4, 3, 6, 9);
        QTest::addRow("off the left and top, scale %d", scale) << scale << QRect(-3, -2, 6, 5);
        QTest::addRow("off the right and bottom, scale %d", scale) << scale << QRect(12, 14, 6, 10);
        QTest::addRow("wider than the bitmap, scale %d", scale) << scale << QRect(-2, 6, 6, 1);
    }
    QTest::addRow("no rows") << 1 << QRect(4, 3, 6, 0);
    // The bitmap is 16 units wide, so a band that starts at column 16 begins just past the last
    // one.
    QTest::addRow("wholly outside") << 2 << QRect(16, 3, 6, 4);
}

// Every pixel of the band takes its column's colour, over what was there;
// every pixel beyond it keeps its own; the pen does not move.
void TestCanvas::rowPatternWritesEachRowOfItsBand()
{
    QFETCH(int, scale);
    QFETCH(QRect, band);
    constexpr int size = 16;
    const TColor pattern[] = {clBlack, clWhite, clRed, clRed, clNavy, clBlack};
    const int width = static_cast<int>(std::size(pattern));
    // The pattern has one colour per column and the bands are all six wide; this stops a row whose
    // rectangle does not fit the pattern.
    QCOMPARE(band.width(), width);
    TBitmap bitmap(size * scale, size * scale);
    TCanvas canvas(bitmap, scale);
    // The paper is first painted blue, a colour the pattern does not have, so that the white
    // column of the pattern can be told from one that was not written.
    canvas.Pen.Color = clBlue;
    canvas.Brush.Color = clBlue;
    canvas.Rectangle(0, 0, size, size);
    canvas.MoveTo(5, 6);
    // The third argument is the row after the band's last, not a number of rows.
    canvas.RowPattern(band.left(), band.top(), band.top() + band.height(), pattern);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Division comes before the subtraction: x / scale is the unit a pixel lies in, and
            // for x from 0 up it rounds down. At scale 3 with the band at column 4, pixels 12 to
            // 14 give column 0. Dividing afterwards would round negative offsets towards zero and
            // pull pixels left of the band into its first column.
            const int column = x / scale - band.left();
            const int row = y / scale - band.top();
            const bool inBand = column >= 0 && column < width && row >= 0 && row < band.height();
            QCOMPARE(bitmap.pixel(x, y), inBand ? pattern[column] : clBlue);
        }
    QCOMPARE(canvas.PenPos, (TPoint{5, 6}));
}

void TestCanvas::widePenCoversEndAndIsCentred()
{
    TBitmap bitmap(30, 30);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Width = 2;
    canvas.MoveTo(15, 5);
    canvas.LineTo(15, 20);
    const PixelSet drawn = inked(bitmap);
    // Unlike the one-pixel pen, a wide pen covers its end point.
    QVERIFY(drawn.count({15, 20}));
    QVERIFY(drawn.count({15, 5}));
    int columns = 0;
    // Row 12 is well away from both ends, so the count there is the pen's width alone. The check
    // below leaves one pixel of room around the path, for the dot at its ends and the side to
    // which an even width leans.
    for (int x = 0; x < 30; ++x)
        columns += drawn.count({x, 12}) ? 1 : 0;
    QCOMPARE(columns, 2);
    for (const Pixel& p : drawn)
        QVERIFY(std::abs(p.first - 15) <= 1 && p.second >= 4 && p.second <= 21);
}

void TestCanvas::widePenAlongAnAxisIsItsDotAtEveryPixel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("2 down") << 2 << QPoint(9, 3) << QPoint(9, 15);
    QTest::newRow("2 up") << 2 << QPoint(9, 15) << QPoint(9, 3);
    QTest::newRow("3 right") << 3 << QPoint(2, 8) << QPoint(17, 8);
    QTest::newRow("4 left") << 4 << QPoint(17, 8) << QPoint(2, 8);
    QTest::newRow("5 down through both edges") << 5 << QPoint(0, -6) << QPoint(0, 30);
    QTest::newRow("6 right past the right edge") << 6 << QPoint(12, 19) << QPoint(40, 19);
    QTest::newRow("3 one point") << 3 << QPoint(6, 6) << QPoint(6, 6);
}

// A wide pen along a row or a column covers what its dot, stamped at every
// pixel of the path ends included, covers: a one-point polygon stamps one dot.
void TestCanvas::widePenAlongAnAxisIsItsDotAtEveryPixel()
{
    QFETCH(int, width);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    TBitmap line(20, 20);
    TCanvas& canvas = line.Canvas();
    canvas.Pen.Width = width;
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());

    TBitmap dots(20, 20);
    dots.Canvas().Pen.Width = width;
    // One step towards the end, made from the sign of each distance. It meets the end exactly only
    // when the path runs along a row or a column, as in all the data rows; on another slope the
    // loop below could miss the end and not stop.
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint p = from;; p += step) {
        const TPoint point[] = {{p.x(), p.y()}};
        dots.Canvas().Polygon(point);
        // The test for the end comes after the stamp, so the last pixel gets its dot, and a path
        // of one point gets exactly one.
        if (p == to)
            break;
    }
    // Guards against a comparison of two empty pictures.
    QVERIFY(!inked(dots).empty());
    QCOMPARE(inked(line), inked(dots));
}

void TestCanvas::arcLowerLeftQuarter()
{
    TBitmap bitmap(40, 25);
    TCanvas& canvas = bitmap.Canvas();
    // The box has its centre at (20, 10). The first ray goes through (10, 10), straight left, the
    // second through (20, 20), straight down, and the arc runs counter-clockwise between them. The
    // box's right and bottom edges are exclusive, so the lowest row is 19.
    canvas.Arc(10, 0, 30, 20, 10, 10, 20, 20);
    const PixelSet drawn = inked(bitmap);
    QVERIFY(!drawn.empty());
    // From the leftmost point, on column 10, down to the lowest, on row 19.
    QVERIFY(drawn.count({10, 10}));
    QVERIFY(drawn.count({19, 19}) || drawn.count({20, 19}));
    for (const Pixel& p : drawn) {
        QVERIFY2(p.first >= 10 && p.first <= 20, "arc leaves the left half");
        QVERIFY2(p.second >= 10 && p.second <= 19, "arc leaves the lower half");
    }
}

void TestCanvas::arcSameRayDrawsWholeEllipse()
{
    TBitmap bitmap(40, 30);
    TCanvas& canvas = bitmap.Canvas();
    // Both rays go through (0, 13), straight left from the centre (20, 13). Equal rays mean the
    // full turn and not an empty arc.
    canvas.Arc(5, 3, 35, 23, 0, 13, 0, 13);
    const PixelSet drawn = inked(bitmap);
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (const Pixel& p : drawn) {
        minX = std::min(minX, p.first);
        maxX = std::max(maxX, p.first);
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
    }
    // The ellipse touches all four sides of its box, 5 to 35 by 3 to 23 with the right and bottom
    // edges exclusive.
    QCOMPARE(minX, 5);
    QCOMPARE(maxX, 34);
    QCOMPARE(minY, 3);
    QCOMPARE(maxY, 22);
    // The outline is closed: a four-neighbour fill from the centre stays inside.
    canvas.Brush.Color = clRed;
    // A gap in the outline would let the red out to the corner, and the bounds below would fail.
    canvas.FloodFill(20, 13, clBlack, fsBorder);
    QCOMPARE(bitmap.pixel(0, 0), clWhite);
    QCOMPARE(bitmap.pixel(20, 13), clRed);
    for (const Pixel& p : pixelsOf(bitmap, clRed))
        QVERIFY(p.first > 5 && p.first < 34 && p.second > 3 && p.second < 22);
}

void TestCanvas::arcRunsCounterClockwise()
{
    // From the lowest point counter-clockwise to the rightmost: the lower-right
    // quarter, not the three other quarters.
    TBitmap bitmap(40, 40);
    TCanvas& canvas = bitmap.Canvas();
    // The two ray points lie well outside the ellipse: they give only directions from the centre,
    // here down and right. The same rays taken clockwise would give the other three quarters,
    // which the bounds below rule out.
    canvas.Arc(0, 0, 21, 21, 10, 40, 40, 10);
    for (const Pixel& p : inked(bitmap))
        QVERIFY(p.first >= 10 && p.second >= 10);
    QVERIFY(inked(bitmap).count({20, 10}));
    QVERIFY(inked(bitmap).count({10, 20}));
}

void TestCanvas::floodFillBorder_data()
{
    QTest::addColumn<bool>("diamond");
    QTest::addColumn<QPoint>("seed");
    QTest::addColumn<bool>("fills");
    // The square's outline is at 4 and 16, so (4, 10) lies on it: a border fill that starts on the
    // border colour does nothing. The diagonal outline holds only because the fill moves to the
    // four direct neighbours and never across a corner.
    QTest::newRow("inside a square") << false << QPoint(10, 10) << true;
    QTest::newRow("inside a diagonal outline") << true << QPoint(10, 10) << true;
    QTest::newRow("on the border") << false << QPoint(4, 10) << false;
    QTest::newRow("outside the bitmap") << false << QPoint(-1, 10) << false;
}

void TestCanvas::floodFillBorder()
{
    QFETCH(bool, diamond);
    QFETCH(QPoint, seed);
    QFETCH(bool, fills);
    TBitmap bitmap(21, 21);
    TCanvas& canvas = bitmap.Canvas();
    if (diamond) {
        // Pixels of the diagonal sides touch only at their corners.
        canvas.MoveTo(10, 2);
        canvas.LineTo(18, 10);
        canvas.LineTo(10, 18);
        canvas.LineTo(2, 10);
        canvas.LineTo(10, 2);
    } else {
        canvas.Brush.Style = bsClear;
        canvas.Rectangle(4, 4, 17, 17);
    }
    // Taken before the fill, to show afterwards that the fill painted none of the border.
    const PixelSet border = inked(bitmap);
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clRed;
    canvas.FloodFill(seed.x(), seed.y(), clBlack, fsBorder);
    const PixelSet filled = pixelsOf(bitmap, clRed);
    QCOMPARE(pixelsOf(bitmap, clBlack), border);
    QCOMPARE(!filled.empty(), fills);
    if (fills) {
        QCOMPARE(bitmap.pixel(0, 0), clWhite);
        QCOMPARE(bitmap.pixel(20, 20), clWhite);
        QVERIFY(filled.count({10, 10}));
    }
}

void TestCanvas::floodFillSurface()
{
    TBitmap bitmap(20, 20);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clBlue;
    canvas.Brush.Color = clBlue;
    canvas.Rectangle(2, 2, 8, 8);
    canvas.Rectangle(12, 12, 18, 18);
    canvas.Brush.Color = clRed;
    canvas.FloodFill(3, 3, clBlue, fsSurface);
    // Each square is 6 by 6, so 36 pixels. The second has the same colour but is not connected to
    // the first and stays blue.
    QCOMPARE(pixelsOf(bitmap, clRed).size(), std::size_t(36));
    QCOMPARE(pixelsOf(bitmap, clBlue).size(), std::size_t(36));
    // The pixel at the seed is white and not the named blue, so there is no surface to fill and
    // nothing changes.
    canvas.FloodFill(0, 0, clBlue, fsSurface);
    QCOMPARE(pixelsOf(bitmap, clRed).size(), std::size_t(36));
    // Filling a surface with its own colour ends.
    canvas.Brush.Color = clWhite;
    canvas.FloodFill(0, 0, clWhite, fsSurface);
    // Of 400 pixels the two squares take 72, and the rest must be white as before.
    QCOMPARE(pixelsOf(bitmap, clWhite).size(), std::size_t(400 - 72));
}

// A brush of the colour the region already has: the fill must still end, and
// a region that holds that colour in patches is filled whole.
void TestCanvas::floodFillBorderWithTheInsideColour()
{
    TBitmap bitmap(30, 30);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(2, 2, 28, 28);
    canvas.Pen.Color = clRed;
    // The red line takes columns 5 to 24 of row 10, a patch of the fill colour in the way of the
    // fill, which starts below it. All 24 by 24 pixels inside the box must end up red, with the
    // black outline whole.
    canvas.MoveTo(5, 10);
    canvas.LineTo(25, 10);
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clRed;
    canvas.FloodFill(10, 20, clBlack, fsBorder);
    for (int y = 3; y < 27; ++y)
        for (int x = 3; x < 27; ++x)
            QCOMPARE(bitmap.pixel(x, y), clRed);
    QCOMPARE(bitmap.pixel(1, 1), clWhite);
    QCOMPARE(bitmap.pixel(2, 15), clBlack);
}

void TestCanvas::floodFillMatchesPixelByPixelFill_data()
{
    QTest::addColumn<TFillStyle>("style");
    QTest::addColumn<int>("blackPerMille");
    QTest::addColumn<int>("redPerMille"); // pixels of the fill colour before the fill
    QTest::addColumn<int>("width");
    QTest::addColumn<quint32>("seed");
    // The last column seeds the random pictures, so a row draws the same ones in every run and a
    // failure can be repeated.
    QTest::newRow("border, open rows") << fsBorder << 20 << 0 << 150 << 1u;
    QTest::newRow("border, a maze") << fsBorder << 300 << 0 << 150 << 2u;
    QTest::newRow("border, fill colour scattered") << fsBorder << 60 << 80 << 150 << 3u;
    QTest::newRow("border, fill colour in runs") << fsBorder << 150 << 300 << 150 << 4u;
    QTest::newRow("surface, open") << fsSurface << 30 << 0 << 150 << 5u;
    QTest::newRow("surface, a maze") << fsSurface << 350 << 50 << 150 << 6u;
    // Rows that end a few pixels past a whole number of vectors, or are
    // narrower than one vector: the fill's last pixels before the edge.
    QTest::newRow("border, open rows, 37 wide") << fsBorder << 10 << 0 << 37 << 7u;
    QTest::newRow("border, fill colour, 37 wide") << fsBorder << 60 << 200 << 37 << 8u;
    QTest::newRow("border, open rows, 7 wide") << fsBorder << 10 << 0 << 7 << 9u;
    QTest::newRow("border, fill colour, 3 wide") << fsBorder << 60 << 200 << 3 << 10u;
    QTest::newRow("surface, open, 37 wide") << fsSurface << 10 << 0 << 37 << 11u;
    QTest::newRow("surface, a maze, 5 wide") << fsSurface << 300 << 50 << 5 << 12u;
}

// Random pictures of black and red dots and short runs, of widths at which
// runs end at every offset of the fill's vectors, filled red from the middle:
// the same pixels as a plain pixel-by-pixel fill.
void TestCanvas::floodFillMatchesPixelByPixelFill()
{
    QFETCH(TFillStyle, style);
    QFETCH(int, blackPerMille);
    QFETCH(int, redPerMille);
    QFETCH(int, width);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    for (int picture = 0; picture < 20; ++picture) {
        TBitmap bitmap(width, 40);
        TCanvas& canvas = bitmap.Canvas();
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); x += 1 + int(random.bounded(3))) {
                // One draw from 0 to 999 picks the colour of a run. With 60 and 80 per mille, 0 to
                // 59 is black, 60 to 139 red and the rest white. The figures are chances per run
                // and not shares of the final pixels.
                const int draw = int(random.bounded(1000));
                const TColor colour = draw < blackPerMille ? clBlack : draw < blackPerMille + redPerMille ? clRed : clWhite;
                canvas.Pen.Color = colour;
                canvas.MoveTo(x, y);
                // A run is 1 to 3 pixels long, as is the step to the next start, so runs may
                // overlap and a later one, white included, paints over an earlier one.
                canvas.LineTo(x + 1 + int(random.bounded(3)), y);
            }
        const QPoint start(width / 2, 20);
        // A surface fill is given the colour found under its start, so the start always belongs to
        // the region. When that colour is red, both fills must leave the picture alone, and
        // likewise when a border fill starts on black.
        const TColor target = style == fsBorder ? clBlack : bitmap.pixel(start.x(), start.y());
        // The reference has to be worked out first, from the picture the fill has not yet changed.
        const QList<TColor> expected = referenceFill(bitmap, start, target, style, clRed);
        canvas.Brush.Color = clRed;
        canvas.FloodFill(start.x(), start.y(), target, style);
        QCOMPARE(allColours(bitmap), expected);
    }
}

// Above a filled rectangle: a bar that the fill passes on both sides and
// spreads over, and a cup whose inside a border fill reaches only by coming
// down into it from the row above; the upward fill leaves just the cup's
// inside, and takes every other pixel the border fill takes.
void TestCanvas::fillUpwardFromLeavesWhatOnlyAboveReaches()
{
    TBitmap bitmap(30, 20);
    TCanvas& canvas = bitmap.Canvas();
    // The walls and floor, the bar, the cup's bottom and its two sides.
    const QLine lines[] = {{5, 0, 5, 16}, {24, 0, 24, 16}, {5, 15, 25, 15}, {10, 7, 20, 7},
                           {12, 3, 18, 3}, {12, 1, 12, 3},  {17, 1, 17, 3}};
    // Each line leaves out its end: the walls are columns 5 and 24, the floor is row 15, the bar
    // is row 7 from column 10 to 19. The cup has its bottom at row 3 and sides at columns 12 and
    // 17, and is open towards row 0.
    for (const QLine& line : lines) {
        canvas.MoveTo(line.x1(), line.y1());
        canvas.LineTo(line.x2(), line.y2());
    }
    // A copy of the outlines before any fill. The border fill on it gives the picture to compare
    // with, while the rectangle and the upward fill work on the original.
    TBitmap seeded(bitmap.image().copy());
    seeded.Canvas().Brush.Color = canvas.Brush.Color = clRed;
    seeded.Canvas().FloodFill(10, 12, clBlack, fsBorder);
    canvas.Pen.Color = clRed;
    // Pen and brush are both red, so the rectangle is one block. It takes columns 6 to 23 of rows
    // 10 to 14, the full width between the walls down to the floor, and the upward fill goes on
    // from there.
    canvas.Rectangle(6, 10, 24, 15);
    canvas.FillUpwardFrom(Rect(6, 10, 24, 15), clBlack);
    const PixelSet cup{{13, 1}, {14, 1}, {15, 1}, {16, 1}, {13, 2}, {14, 2}, {15, 2}, {16, 2}};
    for (const auto& [x, y] : cup) {
        // First shows that the border fill does come over the rim into the cup, so that leaving it
        // out is a real difference.
        QCOMPARE(seeded.pixel(x, y), clRed);
        QCOMPARE(bitmap.pixel(x, y), clWhite);
        // Whitens the cup's pixels in the copy one at a time, a line to x + 1 being a single
        // pixel. After that the two pictures must agree everywhere.
        seeded.Canvas().Pen.Color = clWhite;
        seeded.Canvas().MoveTo(x, y);
        seeded.Canvas().LineTo(x + 1, y);
    }
    QCOMPARE(bitmap.image(), seeded.image());
}

void TestCanvas::fillUpwardFromEmptyRectangle()
{
    TBitmap bitmap(30, 20);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = clRed;
    // In turn: no width, no height, corners the wrong way round, wholly right of the bitmap and
    // wholly below it. None has a row on the bitmap to start from.
    for (const TRect& empty :
         {Rect(5, 5, 5, 15), Rect(5, 5, 15, 5), Rect(12, 8, 4, 2), Rect(30, 0, 40, 20), Rect(0, 20, 30, 25)}) {
        canvas.FillUpwardFrom(empty, clBlack);
        QVERIFY(inked(bitmap).empty());
    }
}

void TestCanvas::textOpaqueCoversLine()
{
    TBitmap bitmap(80, 30);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clRed;
    canvas.MoveTo(0, 8);
    canvas.LineTo(80, 8);
    canvas.TextOut(10, 2, QStringLiteral("100"));
    const QSize cell = canvas.TextExtent(QStringLiteral("100"));
    // The box starts at row 2, so a height above 6 makes sure that the red line in row 8 passes
    // through it; without that the checks below would prove nothing.
    QVERIFY(cell.height() > 6 && cell.width() > 6);
    for (int x = 10; x < 10 + cell.width(); ++x)
        QVERIFY(bitmap.pixel(x, 8) != clRed);
    // The columns just left and right of the box keep the red line, so the paper covers the text's
    // extent and no more.
    QCOMPARE(bitmap.pixel(9, 8), clRed);
    QCOMPARE(bitmap.pixel(10 + cell.width(), 8), clRed);
    QVERIFY(!pixelsOf(bitmap, clBlack).empty());
    // Text moves the pen to the right end of its box, at the same top.
    QCOMPARE(canvas.PenPos, Point(10 + cell.width(), 2));
}

void TestCanvas::textClearKeepsLine()
{
    TBitmap bitmap(80, 30);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clRed;
    // The space in the text leaves a gap without ink. The line runs at half the height of the box,
    // so with a clear brush its red must show at least there.
    const QSize cell = canvas.TextExtent(QStringLiteral("1 1"));
    const int row = 2 + cell.height() / 2;
    canvas.MoveTo(0, row);
    canvas.LineTo(80, row);
    canvas.Brush.Style = bsClear;
    canvas.TextOut(10, 2, QStringLiteral("1 1"));
    int red = 0;
    for (int x = 10; x < 10 + cell.width(); ++x)
        red += bitmap.pixel(x, row) == clRed;
    QVERIFY(red > 0);
    QVERIFY(!pixelsOf(bitmap, clBlack).empty());
}

// A text with a solid brush is its box in the brush's colour with the ink on
// it: the same as the box filled by a rectangle of pen and brush alike and the
// text drawn over it with a clear brush, whether the box is copied whole or
// clipped at the bitmap's edges, in fonts whose ink stays inside the box and
// one whose ink leaves it.
void TestCanvas::textSolidAsBoxAndClearText_data()
{
    QTest::addColumn<TFont>("font");
    TFont italic = windowFont();
    italic.Height = -40;
    italic.Style = fsItalic;
    TFont number = windowFont();
    number.Name = QStringLiteral("Arial");
    number.Height = -13;
    number.Style = fsBold;
    TFont huge = number;
    huge.Height = -60;
    QTest::newRow("window font") << windowFont();
    QTest::newRow("13-pixel bold") << number;
    QTest::newRow("40-pixel italic") << italic;
    QTest::newRow("60-pixel bold, larger than a kept box") << huge;
}

void TestCanvas::textSolidAsBoxAndClearText()
{
    QFETCH(TFont, font);
    // A single space has a box but no ink. The empty text is here as well, because textMeasure
    // asks the same size for it as for a space.
    const QStringList texts{QStringLiteral("0"),  QStringLiteral("7"),   QStringLiteral("-40"), QString(QChar(0x2212)) + "10",
                            QStringLiteral("150"), QStringLiteral("1 1"), QStringLiteral(" "),  QString()};
    const TColor colours[][2] = {{clBlack, clWhite}, {clRed, clWhite}, {clBlack, clBlue}, {clWhite, clBlack}};
    const QSize size(60, 50);
    for (const QString& text : texts)
        for (const auto& [ink, paper] : colours)
            for (const QPoint at : {QPoint(5, 5), QPoint(0, 0), QPoint(-3, 4), QPoint(50, 40), QPoint(20, -6)}) {
                TBitmap solid(size.width(), size.height());
                TBitmap reference(size.width(), size.height());
                for (TBitmap* bitmap : {&solid, &reference}) {
                    TCanvas& canvas = bitmap->Canvas();
                    canvas.Font = font;
                    canvas.Font.Color = ink;
                    // Something under the box, which the brush covers.
                    canvas.Pen.Color = clNavy;
                    canvas.MoveTo(0, at.y() + 3);
                    canvas.LineTo(size.width(), at.y() + 3);
                    canvas.Brush.Color = paper;
                }
                solid.Canvas().TextOut(at.x(), at.y(), text);
                TCanvas& canvas = reference.Canvas();
                const QSize cell = canvas.TextExtent(text);
                // The pen takes the paper's colour so that the rectangle has no visible outline.
                // The brush must be solid for the rectangle and is made clear only afterwards, for
                // the text.
                canvas.Pen.Color = paper;
                canvas.Rectangle(at.x(), at.y(), at.x() + cell.width(), at.y() + cell.height());
                canvas.Brush.Style = bsClear;
                canvas.TextOut(at.x(), at.y(), text);
                QVERIFY2(solid.image() == reference.image(),
                         qPrintable(QStringLiteral("'%1' at (%2, %3)").arg(text).arg(at.x()).arg(at.y())));
                QCOMPARE(solid.Canvas().PenPos, Point(at.x() + cell.width(), at.y()));
            }
}

void TestCanvas::textMeasure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("extent");
    // Two digits are 16 wide and three are 24, so 8 to a digit. These are fixed sizes, so they
    // hold only where the window font resolves to the same face.
    QTest::newRow("40 in the window font") << QStringLiteral("40") << QSize(16, 19);
    QTest::newRow("100 in the window font") << QStringLiteral("100") << QSize(24, 19);
}

void TestCanvas::textMeasure()
{
    QFETCH(QString, text);
    QFETCH(QSize, extent);
    const TextMeasure measure(windowFont());
    QCOMPARE(measure.measure(text), extent);
    // The empty text measures as one space, so it has the height of a line and some width.
    QCOMPARE(measure.measure(QString()), measure.measure(QStringLiteral(" ")));
    TBitmap bitmap(10, 10);
    bitmap.Canvas().Font = windowFont();
    // The canvas and TextMeasure must give one size for the same font, since layout code may
    // measure with one and draw with the other.
    QCOMPARE(bitmap.Canvas().TextExtent(text), extent);
}

// The rendered texts are kept for a bounded number of fonts and within a
// budget of bytes; past either bound, many times over, the cache holds no more
// than its budget, and a text drawn again after its glyphs were dropped comes
// out pixel for pixel as it did the first time.
void TestCanvas::textSameAfterCachesOverflow_data()
{
    QTest::addColumn<int>("otherFonts");
    QTest::addColumn<int>("otherTexts");
    QTest::addColumn<int>("otherHeight");
    // A zero keeps what the first drawing had: the same font, the same text, or the ordinary small
    // height.
    QTest::newRow("many fonts") << 40 << 0 << 0;
    QTest::newRow("many texts in the same font") << 0 << 10000 << 0;
    QTest::newRow("texts in a large font") << 0 << 300 << -300;
    QTest::newRow("texts in many large fonts") << 40 << 10 << -200;
}

void TestCanvas::textSameAfterCachesOverflow()
{
    QFETCH(int, otherFonts);
    QFETCH(int, otherTexts);
    QFETCH(int, otherHeight);
    const auto drawn = [](const TFont& font, const QString& text) {
        TBitmap bitmap(120, 40);
        bitmap.Canvas().Font = font;
        bitmap.Canvas().TextOut(4, 4, text);
        // The image is copied because the bitmap ends with the lambda; the measure is returned
        // beside it, so both can be compared after the overflow.
        return std::pair(bitmap.image().copy(), TextMeasure(font).measure(text));
    };
    const TFont font = windowFont();
    const QString text = QStringLiteral("47.25");
    const auto first = drawn(font, text);
    // The cache outlives a single test, so its count of evictions may already be above zero. Only
    // the growth from here on tells something about this row.
    const std::uint64_t evictions = glyphCache().evictions();
    // At least one round runs even for a count of zero. With 40 fonts the heights go from -8 to
    // -47, or from -200 to -239 when the row gives a large height.
    for (int f = 0; f < std::max(otherFonts, 1); ++f) {
        TFont other = otherFonts == 0 ? font : TFont{QStringLiteral("Liberation Serif"), -8 - f};
        if (otherHeight != 0)
            other.Height = otherHeight - f;
        for (int i = 0; i < std::max(otherTexts, 1); ++i) {
            drawn(other, otherTexts == 0 ? text : QString::number(i));
            // Checked after every drawing and not just at the end, since the cache must not pass
            // its budget even for a moment between two texts.
            QVERIFY2(glyphCache().bytes() <= GlyphCache::budget, qPrintable(QString::number(glyphCache().bytes())));
        }
    }
    // Shows that the row did overflow the cache. Without an eviction the comparison below would
    // merely find the kept text again.
    QVERIFY(glyphCache().evictions() > evictions);
    const auto again = drawn(font, text);
    QCOMPARE(again.first, first.first);
    QCOMPARE(again.second, first.second);
}

// A text too large to keep is rendered only where it meets the bitmap, a band
// of rows at a time: it comes out as Qt's own drawing of it, and a bitmap that
// shows only part of it holds exactly that part.
void TestCanvas::hugeTextDrawsWhatLandsOnTheBitmap()
{
    const TFont font{QStringLiteral("Liberation Sans"), -700, 0, clBlue};
    const QString text = QStringLiteral("48");
    TBitmap whole(900, 1300);
    whole.Canvas().Font = font;
    whole.Canvas().TextOut(50, 50, text);

    QImage expected(whole.Width(), whole.Height(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        // The inner block ends the painter before the image is compared.
        QPainter painter(&expected);
        painter.setFont(font.toQFont());
        painter.setPen(Qt::blue);
        // QPainter places text by its baseline and TextOut by the top of its box, so the ascent is
        // added to the same top of 50.
        painter.drawText(50, 50 + fontFace(font).ascent(), text);
    }
    QVERIFY(!inked(whole).empty());
    QCOMPARE(whole.image(), expected);

    TBitmap part(300, 200);
    part.Canvas().Font = font;
    part.Canvas().TextOut(-200, -150, text);
    QVERIFY(!inked(part).empty());
    // The text starts at (-200, -150) here and at (50, 50) in the whole picture, a shift of 250
    // and 200. The part's pixel (0, 0) is therefore the whole's (250, 200).
    QCOMPARE(part.image(), whole.image().copy(250, 200, 300, 200));
}

void TestCanvas::polygonEvenOdd()
{
    TBitmap bitmap(60, 60);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = clRed;
    // A five-pointed star drawn in one stroke: its centre crosses two edges.
    const TPoint star[] = {{30, 2}, {47, 55}, {3, 22}, {57, 22}, {13, 55}};
    // The first point is not repeated at the end, so Polygon has to close the shape itself. The
    // middle of the star is enclosed twice, and by the even-odd rule it stays unfilled, while the
    // tips are red.
    canvas.Polygon(star);
    QCOMPARE(bitmap.pixel(30, 33), clWhite);
    QCOMPARE(bitmap.pixel(30, 10), clRed);
    QCOMPARE(bitmap.pixel(30, 2), clBlack);
    QCOMPARE(bitmap.pixel(0, 0), clWhite);
    // Polygon leaves the pen where it was, unlike LineTo.
    QCOMPARE(canvas.PenPos, Point(0, 0));
}

void TestCanvas::polygonClearBrush()
{
    TBitmap bitmap(30, 30);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 2;
    canvas.Brush.Style = bsClear;
    // The corner at 25 is drawn, since polygon points are pixels on the outline and not exclusive
    // edges as in Rectangle.
    const TPoint square[] = {{5, 5}, {25, 5}, {25, 25}, {5, 25}, {5, 5}};
    canvas.Polygon(square);
    QCOMPARE(bitmap.pixel(15, 15), clWhite);
    for (const Pixel& p : {Pixel{5, 15}, Pixel{25, 15}, Pixel{15, 5}, Pixel{15, 25}, Pixel{25, 25}})
        QCOMPARE(bitmap.pixel(p.first, p.second), clRed);
    // The pen of width 2 may reach one pixel to either side of the path, from 4 to 26, and no
    // further.
    for (const Pixel& p : inked(bitmap))
        QVERIFY(p.first >= 4 && p.first <= 26 && p.second >= 4 && p.second <= 26);
}

void TestCanvas::copyRectUnscaled()
{
    TBitmap source(50, 40);
    TCanvas& from = source.Canvas();
    from.Brush.Color = clBlue;
    // The copied part has a black outline and a blue inside, so a copy that was off by a single
    // pixel would differ along its edges.
    from.Rectangle(5, 5, 30, 20);
    TBitmap target(25, 15);
    target.Canvas().CopyRect(Rect(0, 0, 25, 15), from, Rect(5, 5, 30, 20));
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 25; ++x)
            QCOMPARE(target.pixel(x, y), source.pixel(x + 5, y + 5));
}

void TestCanvas::copyRectSqueezeKeepsBlack()
{
    // One black pixel in each column in turn; every one must survive 450 -> 447.
    QImage text(450, 1, QImage::Format_Mono);
    // Entry 0 is black and entry 1 white, so fill(1) clears the row and setPixel(column, 0, 0)
    // puts in the one black pixel.
    text.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    TBitmap target(447, 1);
    for (int column = 0; column < 450; ++column) {
        text.fill(1);
        text.setPixel(column, 0, 0);
        TBitmap source(text);
        QVERIFY(source.isMonochrome());
        // The target is not cleared between rounds: the copy covers its whole row and must write
        // white over the previous black pixel.
        target.Canvas().CopyRect(Rect(0, 0, 447, 1), source.Canvas(), Rect(0, 0, 450, 1));
        // Exactly one: the black pixel is neither lost where columns are merged nor drawn twice.
        QCOMPARE(pixelsOf(target, clBlack).size(), std::size_t(1));
        const int landed = pixelsOf(target, clBlack).begin()->first;
        // The squeeze drops 3 columns over the whole width, so a pixel can move by no more than
        // that: column 449 goes to about 449 x 447 / 450 = 446.
        QVERIFY(std::abs(landed - column) <= 3);
    }
}

void TestCanvas::copyRectStretch()
{
    TBitmap source(2, 1);
    source.Canvas().Pen.Color = clRed;
    source.Canvas().MoveTo(0, 0);
    // Only the left source pixel is red, since the line leaves out its end. Doubled in both
    // directions, it becomes a block of 2 by 2.
    source.Canvas().LineTo(1, 0);
    TBitmap target(4, 2);
    target.Canvas().CopyRect(Rect(0, 0, 4, 2), source.Canvas(), Rect(0, 0, 2, 1));
    for (int y = 0; y < 2; ++y) {
        QCOMPARE(target.pixel(0, y), clRed);
        QCOMPARE(target.pixel(1, y), clRed);
        QCOMPARE(target.pixel(2, y), clWhite);
        QCOMPARE(target.pixel(3, y), clWhite);
    }
}

void TestCanvas::copyRectOutsideSourceIsWhite()
{
    TBitmap source(10, 10);
    source.Canvas().Brush.Color = clBlack;
    source.Canvas().Rectangle(0, 0, 10, 10);
    TBitmap target(20, 20);
    // The target starts red, so that white outside the source is seen to be written and not simply
    // left over.
    target.Canvas().Brush.Color = clRed;
    target.Canvas().Rectangle(0, 0, 20, 20);
    // Both rectangles are 20 square, so there is no stretching: the target's (x, y) reads the
    // source's (x - 5, y - 5). The source has pixels for 0 to 9, which land on 5 to 14.
    target.Canvas().CopyRect(Rect(0, 0, 20, 20), source.Canvas(), Rect(-5, -5, 15, 15));
    QCOMPARE(pixelsOf(target, clBlack), [] {
        PixelSet s;
        for (int y = 5; y < 15; ++y)
            for (int x = 5; x < 15; ++x)
                s.insert({x, y});
        return s;
    }());
    QCOMPARE(pixelsOf(target, clWhite).size(), std::size_t(400 - 100));
}

void TestCanvas::copyRectFromOneBitBitmap()
{
    QImage text(8, 2, QImage::Format_Mono);
    // The table is the other way round than in copyRectSqueezeKeepsBlack: here 0 is white and 1 is
    // black. The copy has to go through the table's colours; taking the bits for colours would
    // turn the picture inside out.
    text.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    text.fill(0);
    text.setPixel(3, 1, 1);
    TBitmap source(text);
    TBitmap target(8, 2);
    target.Canvas().CopyRect(Rect(0, 0, 8, 2), source.Canvas(), Rect(0, 0, 8, 2));
    QCOMPARE(inked(target), PixelSet({{3, 1}}));
    QCOMPARE(target.pixel(3, 1), clBlack);
}

void TestCanvas::drawingOutsideChangesNothing()
{
    TBitmap bitmap(20, 20);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush.Color = clRed;
    canvas.Rectangle(-50, -50, -10, -10);
    canvas.Rectangle(30, 30, 60, 60);
    canvas.MoveTo(-5, -5);
    canvas.LineTo(-5, 100);
    canvas.Pen.Width = 2;
    // The pen is at (-5, 100) after the line before, so this one runs along row 100, far below the
    // bitmap even with its width of 2.
    canvas.LineTo(100, 100);
    canvas.Arc(-40, -40, -20, -20, 0, 0, 0, 0);
    canvas.TextOut(25, 25, QStringLiteral("88"));
    canvas.TextOut(-200, 5, QStringLiteral("88"));
    const TPoint far[] = {{100, 100}, {200, 100}, {150, 200}};
    canvas.Polygon(far);
    canvas.FloodFill(-1, -1, clBlack, fsBorder);
    // The source is the canvas's own bitmap; the target rectangle lies wholly outside it.
    canvas.CopyRect(Rect(40, 40, 60, 60), canvas, Rect(0, 0, 20, 20));
    QVERIFY(inked(bitmap).empty());
    // Partly outside: the part inside is drawn.
    canvas.Pen.Width = 1;
    // The left and top outlines would be at -5 and are lost; the right and bottom ones fall on 4.
    // The corner pixel (0, 0) is therefore inside the rectangle and takes the red brush.
    canvas.Rectangle(-5, -5, 5, 5);
    QCOMPARE(bitmap.pixel(4, 4), clBlack);
    QCOMPARE(bitmap.pixel(0, 0), clRed);
}

// Fonts need a running GUI application, which QTEST_MAIN sets up and QTEST_GUILESS_MAIN does not.
QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
