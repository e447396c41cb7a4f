#include "tst_liquid.h"

#include "controls/framing.h"
#include "cylinder/cylinderrenderer.h"

#include <QTest>

#include <cstring>

namespace {

// The picture with its liquid filled as a border fill from (11, L + 21).
void drawWithBorderFill(const CylinderInputs& in, TCanvas& canvas, const TextMeasure& fsize)
{
    drawOutline(in, canvas);
    drawMeniscus(in, canvas);
    canvas.Brush.Color = in.C;
    canvas.FloodFill(11, in.L + 21, clBlack, fsBorder);
    canvas.Brush.Color = clWhite;
    drawWallsAndScale(in, canvas, fsize);
}

// Levels where the arcs leave the picture's top (L < 2R - 21), where the
// liquid along the walls meets the outline's top edge (L <= R - 10), a middle
// one and the two highest.
QList<int> levels(int height)
{
    return {0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 15, 19, 20, 21, 25, 29, 30, 31, 39, 40, 41, height / 2, height - 21,
            height - 20};
}

// Every meniscus size, from the narrowest cylinder to the widest, with the
// widths about 2R - 2 where the arcs begin to cross.
const QList<int> allRadii = [] {
    QList<int> radii;
    for (int r = 1; r <= 30; ++r)
        radii.append(r);
    return radii;
}();
const QList<int> widths{10, 11, 12, 13, 16, 20, 28, 38, 39, 40, 41, 50, 56, 57, 58, 59, 60, 61, 62, 100, 179, 180};

// The numbering set as the page sets it (Top or Bottom) and the kind, taken
// in turn so that the four pairs each meet every width and height.
CylinderInputs numbered(CylinderInputs in, int turn)
{
    if (turn % 2 == 1) {
        in.O = in.H - 10;
        in.D = -1;
    }
    in.B = turn / 2 % 2;
    return in;
}

// Byte for byte: QImage's own comparison goes pixel by pixel and would be most
// of this test's time.
bool samePixels(const TBitmap& a, const TBitmap& b)
{
    return std::memcmp(a.image().constBits(), b.image().constBits(), a.image().sizeInBytes()) == 0;
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

void LiquidTest::initTestCase()
{
    m_fsize = std::make_unique<TextMeasure>(windowFont());
}

void LiquidTest::sameAsBorderFill_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("radii");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<TColor>("colour");
    for (int height : {100, 280})
        for (int width : widths)
            QTest::addRow("H %d, W %d", height, width)
                << 1 << height << width << allRadii << levels(height) << TColor(11579568);
    QTest::newRow("black liquid") << 1 << 150 << 100 << allRadii << levels(150) << clBlack;
    // At print scale the arcs are drawn with a pen four pixels wide.
    for (int width : {10, 13, 40, 57, 58, 59, 60, 180})
        QTest::addRow("scale 4, W %d", width)
            << 4 << 150 << width << QList<int>{1, 2, 5, 10, 11, 20, 29, 30} << QList<int>{0, 1, 9, 19, 20, 75, 130}
            << TColor(11579568);
}

void LiquidTest::sameAsBorderFill()
{
    QFETCH(int, scale);
    QFETCH(int, height);
    QFETCH(int, width);
    QFETCH(QList<int>, radii);
    QFETCH(QList<int>, levels);
    QFETCH(TColor, colour);
    TBitmap spans(219 * scale, 307 * scale);
    TBitmap filled(219 * scale, 307 * scale);
    TCanvas spansCanvas(spans, scale);
    TCanvas filledCanvas(filled, scale);
    spansCanvas.Font = filledCanvas.Font = windowFont();
    int turn = 0;
    for (int radius : radii)
        for (int level : levels) {
            const CylinderInputs in =
                numbered({.W = width, .H = height, .G = 50, .R = radius, .L = level, .C = colour}, turn++);
            drawCylinder(in, spansCanvas, *m_fsize);
            drawWithBorderFill(in, filledCanvas, *m_fsize);
            QVERIFY2(samePixels(spans, filled),
                     qPrintable(QStringLiteral("R %1, L %2, O %3, B %4").arg(radius).arg(level).arg(in.O).arg(in.B)));
        }
}
