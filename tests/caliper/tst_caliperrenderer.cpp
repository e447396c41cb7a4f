#include "tst_caliperrenderer.h"

#include "picturereader.h"

#include "caliper/caliperpage.h"
#include "caliper/caliperreading.h"
#include "caliper/caliperrenderer.h"

#include <QTest>

#include <cstdlib>

Q_DECLARE_METATYPE(CaliperInputs)

namespace {

struct Drawn {
    CaliperLayout layout;
    std::unique_ptr<TBitmap> bitmap;
};

// The picture of `in` as a copy takes it, at `scale`.
Drawn draw(const CaliperInputs& in, int scale = 1, const TFont& font = caliperNumberFont())
{
    const TextMeasure fsize(font);
    Drawn drawn{caliperLayout(in, fsize), nullptr};
    drawn.bitmap = std::make_unique<TBitmap>(drawn.layout.picture.width() * scale,
                                             drawn.layout.picture.height() * scale);
    TCanvas canvas(*drawn.bitmap, scale);
    canvas.Font = font;
    drawCaliper(in, canvas, fsize);
    return drawn;
}

CaliperInputs inputs(int divisions, int pixelsPerMm, int length, int zeroError = 0, bool jaws = true)
{
    return {divisions, pixelsPerMm, length, zeroError, jaws};
}

bool columnBlack(const TBitmap& bitmap, int x, int y0, int y1)
{
    for (int y = y0; y <= y1; ++y)
        if (bitmap.pixel(x, y) != clBlack)
            return false;
    return true;
}

int nearestDistance(int x, const std::vector<int>& columns)
{
    int nearest = 1 << 20;
    for (int c : columns)
        nearest = std::min(nearest, std::abs(c - x));
    return nearest;
}

} // namespace

// 23.4 mm with a tenth-millimetre vernier at 20 pixels a millimetre: the zero
// stands 8 columns right of the 23 mm line and line 4 on the 27 mm line.
void CaliperRendererTest::defaultPicture()
{
    const CaliperInputs in;
    const Drawn drawn = draw(in);
    const CaliperLayout& at = drawn.layout;
    const TBitmap& picture = *drawn.bitmap;
    QCOMPARE(at.beamLeft, 110);
    QCOMPARE(at.picture.width(), at.beamRight + 11);
    const int zero = at.zeroColumn;
    // The vernier's zero, a major line, runs down from the contact row.
    QVERIFY(columnBlack(picture, zero, at.contactRow, at.contactRow + majorTick));
    QCOMPARE(picture.pixel(zero, at.contactRow + majorTick + 1), clWhite);
    // 23 mm: a minor line; 25 mm a middle one; 20 mm and 30 mm major and numbered.
    const auto mainLine = [&](int mm) { return zero + (mm * 10 - 234) * 2; };
    QVERIFY(columnBlack(picture, mainLine(23), at.contactRow - minorTick, at.contactRow));
    QCOMPARE(picture.pixel(mainLine(23), at.contactRow - minorTick - 1), clWhite);
    QVERIFY(columnBlack(picture, mainLine(25), at.contactRow - middleTick, at.contactRow));
    QCOMPARE(picture.pixel(mainLine(25), at.contactRow - middleTick - 1), clWhite);
    QVERIFY(columnBlack(picture, mainLine(30), at.contactRow - majorTick, at.contactRow));
    // Line 4 (4 x 18 columns from the zero) continues the 27 mm line through the contact row.
    QCOMPARE(zero + 72, mainLine(27));
    QVERIFY(columnBlack(picture, mainLine(27), at.contactRow - minorTick, at.contactRow + middleTick));
    // Its neighbours miss the main-scale lines by two columns.
    QCOMPARE(picture.pixel(zero + 54, at.contactRow - 1), clWhite);
    QCOMPARE(picture.pixel(zero + 52, at.contactRow - 1), clBlack);
    QCOMPARE(picture.pixel(zero + 90, at.contactRow - 1), clWhite);
    QCOMPARE(picture.pixel(zero + 92, at.contactRow - 1), clBlack);
    // The view: 5 mm left of the zero to 2 mm beyond the vernier's last line.
    const auto read = readPicture(picture, at, caliperNumberFont());
    QVERIFY(read);
    QCOMPARE(read->firstMainMm, 19);
    QCOMPARE(read->mainColumns.back(), mainLine(34));
    QCOMPARE(int(read->vernierColumns.size()), 11);
    QCOMPARE(read->vernierColumns.back() - zero, 9 * 20);
    QCOMPARE(read->coinciding, 4);
    // The beam's outline and the plate's, which touches it along the contact row.
    QVERIFY(columnBlack(picture, at.beamLeft, at.beamTop, at.contactRow));
    QVERIFY(columnBlack(picture, at.plateLeft, at.contactRow, at.plateBottom));
    QVERIFY(columnBlack(picture, at.plateRight, at.contactRow, at.plateBottom));
    // The jaws hold a grey block on the left.
    QCOMPARE(picture.pixel(at.jawsLeft + 25, at.plateBottom - 10), TColor(0xC8C8C8));
}

void CaliperRendererTest::rangeEnds_data()
{
    QTest::addColumn<CaliperInputs>("in");
    QTest::addColumn<int>("firstMm");
    QTest::addColumn<int>("lastMm");
    QTest::newRow("0 mm, tenths, 20 px") << inputs(10, 20, 0) << 0 << 11;
    QTest::newRow("0 mm, twentieths, 40 px") << inputs(20, 40, 0) << 0 << 21;
    QTest::newRow("150 mm, tenths, 40 px") << inputs(10, 40, 1500) << 145 << 161;
    QTest::newRow("150 mm, twentieths, 20 px") << inputs(20, 20, 3000) << 145 << 171;
    QTest::newRow("4.9 mm, tenths, 33 px") << inputs(10, 33, 49) << 0 << 15;
    QTest::newRow("0.05 mm, twentieths, 20 px, no jaws") << inputs(20, 20, 1, 0, false) << 0 << 21;
    QTest::newRow("149.0 mm, error +1.0 mm") << inputs(10, 20, 1490, 10) << 145 << 161;
    QTest::newRow("0.50 mm, error -0.50 mm") << inputs(20, 40, 10, -10) << 0 << 21;
}

// At the ends of the scale and of the magnification the view holds what it
// must: the main-scale lines from 5 mm left of the zero (none below 0) to
// 2 mm beyond the vernier, the vernier whole, each centimetre numbered.
void CaliperRendererTest::rangeEnds()
{
    QFETCH(CaliperInputs, in);
    QFETCH(int, firstMm);
    QFETCH(int, lastMm);
    const Drawn drawn = draw(in);
    const auto read = readPicture(*drawn.bitmap, drawn.layout, caliperNumberFont());
    QVERIFY(read);
    QCOMPARE(read->firstMainMm, firstMm);
    QCOMPARE(read->firstMainMm + int(read->mainColumns.size()) - 1, lastMm);
    QCOMPARE(int(read->vernierColumns.size()), in.divisions + 1);
    QCOMPARE(read->shown, in.length + in.zeroError);
    for (std::size_t k = 0; k < read->mainColumns.size(); ++k)
        QCOMPARE(read->mainLengths[k], mainTickLength(firstMm + int(k)));
    QCOMPARE(drawn.layout.beamLeft, in.showJaws ? 110 : 10);
}

void CaliperRendererTest::marginStaysWhite_data()
{
    QTest::addColumn<CaliperInputs>("in");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("scale");
    QTest::newRow("default") << CaliperInputs{} << -13 << 1;
    QTest::newRow("150 mm, print") << inputs(20, 40, 3000) << -13 << 4;
    QTest::newRow("10 mm, 48 px numbers") << inputs(10, 20, 100) << -48 << 1;
    QTest::newRow("150 mm, twentieths, 48 px numbers, no jaws") << inputs(20, 20, 3000, 0, false) << -48 << 1;
    QTest::newRow("0 mm, 48 px numbers, print") << inputs(10, 40, 0) << -48 << 4;
}

// Whatever the font, the numbers centred on the outermost lines stay inside
// the beam and the plate: the 10-pixel margin is white all round.
void CaliperRendererTest::marginStaysWhite()
{
    QFETCH(CaliperInputs, in);
    QFETCH(int, fontHeight);
    QFETCH(int, scale);
    TFont font = caliperNumberFont();
    font.Height = fontHeight;
    const Drawn drawn = draw(in, scale, font);
    const TBitmap& picture = *drawn.bitmap;
    const int margin = 10 * scale;
    int inkInside = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const bool inMargin = x < margin || y < margin || x >= picture.Width() - margin
                || y >= picture.Height() - margin;
            if (inMargin)
                QVERIFY2(picture.pixel(x, y) == clWhite, qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
            else
                inkInside += picture.pixel(x, y) == clBlack;
        }
    QVERIFY(inkInside > 0);
    // The numbers are all there: the picture still reads.
    const auto read = readPicture(picture, drawn.layout, font, scale);
    QVERIFY(read);
    QCOMPARE(read->shown, in.length);
}

void CaliperRendererTest::legibleCoincidence_data()
{
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("scale");
    for (int divisions : {10, 20})
        for (int scale : {1, 4})
            QTest::addRow("%d divisions, scale %d", divisions, scale) << divisions << scale;
}

// For every reading of one least count's cycle and every magnification, the
// vernier line of the reading stands exactly on its main-scale line, its two
// neighbours miss by 2 pixels at tenths and 1 at twentieths (four times that
// in a print copy), and no other vernier line stands on any main-scale line.
void CaliperRendererTest::legibleCoincidence()
{
    QFETCH(int, divisions);
    QFETCH(int, scale);
    const int legible = (divisions == 10 ? 2 : 1) * scale;
    for (int pixelsPerMm = 20; pixelsPerMm <= 40; ++pixelsPerMm)
        for (int length = 70 * divisions; length < 71 * divisions; ++length) {
            const CaliperInputs in = inputs(divisions, pixelsPerMm, length);
            const Drawn drawn = draw(in, scale);
            const auto read = readPicture(*drawn.bitmap, drawn.layout, caliperNumberFont(), scale);
            const QString where = QStringLiteral("%1 px/mm, length %2").arg(pixelsPerMm).arg(length);
            QVERIFY2(read, qPrintable(where));
            const int line = length % divisions;
            for (int i = 0; i <= divisions; ++i) {
                const int miss = nearestDistance(read->vernierColumns[i], read->mainColumns);
                const bool onALine = i == line || (line == 0 && i == divisions);
                if (onALine)
                    QVERIFY2(miss == 0, qPrintable(where + QStringLiteral(": line %1 misses by %2").arg(i).arg(miss)));
                else
                    QVERIFY2(miss >= legible,
                             qPrintable(where + QStringLiteral(": line %1 misses by only %2").arg(i).arg(miss)));
            }
            // The coinciding line is one black column through the contact row.
            const int x = read->vernierColumns[line];
            const int row = drawn.layout.contactRow * scale;
            QVERIFY2(columnBlack(*drawn.bitmap, x, row - minorTick * scale, row + minorTick * scale), qPrintable(where));
        }
}

void CaliperRendererTest::readerAgreesWithKey_data()
{
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("pixelsPerMm");
    QTest::addColumn<int>("zeroError");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 4}) {
        const char* picture = scale == 1 ? "screen" : "print";
        QTest::addRow("tenths, 20 px, %s", picture) << 10 << 20 << 0 << scale;
        QTest::addRow("tenths, 37 px, +0.7 mm, %s", picture) << 10 << 37 << 7 << scale;
        QTest::addRow("twentieths, 23 px, -0.50 mm, %s", picture) << 20 << 23 << -10 << scale;
        QTest::addRow("twentieths, 40 px, %s", picture) << 20 << 40 << 0 << scale;
    }
}

// Across the whole scale the key's length is what a reader makes of the
// picture's pixels, less the zero error: the screen's picture and the print
// picture alike.
void CaliperRendererTest::readerAgreesWithKey()
{
    QFETCH(int, divisions);
    QFETCH(int, pixelsPerMm);
    QFETCH(int, zeroError);
    QFETCH(int, scale);
    CaliperInputs in = inputs(divisions, pixelsPerMm, 0, zeroError);
    for (int length = shortestLength(in); length <= longestLength(in); ++length) {
        in.length = length;
        const Drawn drawn = draw(in, scale);
        const auto read = readPicture(*drawn.bitmap, drawn.layout, caliperNumberFont(), scale);
        QVERIFY2(read, qPrintable(QString::number(length)));
        const AnswerKey key = caliperKey(in, ReadingRule::TenthOfDivision);
        QCOMPARE(qRound((key.value) * divisions), read->shown - zeroError);
    }
}

// The scales show the length plus the error: 23.4 mm with +0.3 mm of error
// looks as 23.7 mm does without.
void CaliperRendererTest::zeroErrorShiftsTheScales()
{
    QCOMPARE(draw(inputs(10, 20, 234, 3)).bitmap->image(), draw(inputs(10, 20, 237)).bitmap->image());
    QCOMPARE(draw(inputs(20, 31, 100, -10)).bitmap->image(), draw(inputs(20, 31, 90)).bitmap->image());
    QVERIFY(draw(inputs(10, 20, 234, 3)).bitmap->image() != draw(inputs(10, 20, 234)).bitmap->image());
}

void CaliperRendererTest::statusTexts_data()
{
    QTest::addColumn<CaliperInputs>("in");
    QTest::addColumn<QString>("text");
    QTest::newRow("default") << CaliperInputs{} << "Caliper reads 23.4 mm";
    QTest::newRow("positive error") << inputs(10, 20, 234, 1) << "Caliper reads 23.5 mm, zero error +0.1 mm, length 23.4 mm";
    QTest::newRow("negative error") << inputs(10, 20, 234, -10) << "Caliper reads 22.4 mm, zero error -1.0 mm, length 23.4 mm";
    QTest::newRow("twentieths") << inputs(20, 20, 469) << "Caliper reads 23.45 mm";
    QTest::newRow("twentieths, error") << inputs(20, 20, 469, 3) << "Caliper reads 23.60 mm, zero error +0.15 mm, length 23.45 mm";
    QTest::newRow("closed jaws, error") << inputs(20, 20, 0, 2) << "Caliper reads 0.10 mm, zero error +0.10 mm, length 0.00 mm";
    QTest::newRow("the end") << inputs(10, 20, 1500) << "Caliper reads 150.0 mm";
}

void CaliperRendererTest::statusTexts()
{
    QFETCH(CaliperInputs, in);
    QFETCH(QString, text);
    QCOMPARE(caliperKey(in, ReadingRule::TenthOfDivision).shortText(QLocale::c()), text);
}

// Whatever the rule, the key is the length to the least count, with one
// least count either side accepted, and the zero error where there is one.
void CaliperRendererTest::keyReadsToTheLeastCount()
{
    for (ReadingRule rule : {ReadingRule::TenthOfDivision, ReadingRule::HalfDivision, ReadingRule::NearestMark}) {
        const AnswerKey tenths = caliperKey(inputs(10, 20, 234, 1), rule);
        QCOMPARE(tenths.subject, QStringLiteral("Caliper reads"));
        QCOMPARE(tenths.unit, QStringLiteral("mm"));
        QCOMPARE(tenths.decimals, 1);
        QCOMPARE(tenths.value, 23.4);
        QCOMPARE(tenths.step, 0.1);
        QCOMPARE(tenths.low, 23.3);
        QCOMPARE(tenths.high, 23.5);
        QCOMPARE(tenths.zeroError.value_or(0), 0.1);
        QVERIFY(tenths.readable());
        const AnswerKey twentieths = caliperKey(inputs(20, 40, 469), rule);
        QCOMPARE(twentieths.decimals, 2);
        QCOMPARE(twentieths.value, 23.45);
        QCOMPARE(twentieths.low, 23.4);
        QCOMPARE(twentieths.high, 23.5);
        QVERIFY(!twentieths.zeroError);
    }
    // Copy Answer's form, and a locale's own decimals and signs.
    const AnswerKey key = caliperKey(inputs(10, 20, 234, 1), ReadingRule::TenthOfDivision);
    QCOMPARE(key.fullText(QLocale::c()),
             QStringLiteral("Caliper reads 23.5 mm, zero error +0.1 mm, length 23.4 mm (accept 23.3 to 23.5)"));
    QCOMPARE(key.shortText(QLocale(QLocale::German)),
             QStringLiteral("Caliper reads 23,5 mm, zero error +0,1 mm, length 23,4 mm"));
    QCOMPARE(caliperKey(inputs(20, 20, 469), ReadingRule::TenthOfDivision).fullText(QLocale::c()),
             QStringLiteral("Caliper reads 23.45 mm (accept 23.40 to 23.50)"));
}

void CaliperRendererTest::randomReadingsStayOnTheScale_data()
{
    QTest::addColumn<CaliperInputs>("in");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::newRow("tenths") << CaliperInputs{} << 0 << 1500;
    QTest::newRow("twentieths") << inputs(20, 20, 0) << 1 << 3000;
    QTest::newRow("error -1.0 mm") << inputs(10, 20, 1500, -10) << 10 << 1499;
    QTest::newRow("error +0.50 mm") << inputs(20, 20, 2990, 10) << 0 << 2989;
}

// The lowest and the highest draws land on the scale's ends, the reading on
// the scale, every other draw between them, never on the present length.
void CaliperRendererTest::randomReadingsStayOnTheScale()
{
    QFETCH(CaliperInputs, in);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const CaliperInputs low = randomCaliperReading(in, [](int) { return 0; });
    const CaliperInputs high = randomCaliperReading(in, [](int bound) { return bound - 1; });
    QCOMPARE(low.length, lowest);
    QCOMPARE(high.length, highest);
    QCOMPARE(high.length + high.zeroError <= caliperRangeCounts(in), true);
    QCOMPARE(low.length + low.zeroError >= 0, true);
    for (int draw = 0; draw < 50; ++draw) {
        const CaliperInputs next = randomCaliperReading(in, [draw](int bound) { return draw * 7919 % bound; });
        QVERIFY(next.length != in.length);
        QVERIFY(next.length >= lowest && next.length <= highest);
        QCOMPARE(next.divisions, in.divisions);
        QCOMPARE(next.zeroError, in.zeroError);
    }
}
