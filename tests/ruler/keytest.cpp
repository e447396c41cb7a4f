/*
 * Checks the ruler's reading key twice over: as text and unit against written expectations, and as
 * a range against the pixels of the drawn picture. The tables pair RulerInputs with the sentence
 * or unit that must come out. The last test instead draws each setting with draw(), measures ticks
 * and marker with RulerReader, and asks keyDisagreement whether the key accepts that measurement.
 * In the tables, the values streamed into a row must follow the order of the addColumn calls.
 */
#include "keytest.h"

#include "../common/rulerreader.h"

#include "controls/framing.h"
#include "ruler/rulerrenderer.h"

#include <QTest>

#include <memory>

// Registers the types with Qt's meta-type system so that they can be column types below. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(RulerInputs)
Q_DECLARE_METATYPE(ReadingRule)

namespace {

constexpr RulerInputs inch{.grids = 100, .minorGrids = 16, .incrementIndex = 0, .metric = false};

// Works on a copy, so the shared inch constant and braced temporaries can be given a marker
// position right inside a table row.
RulerInputs at(RulerInputs in, int markerPosition)
{
    in.markerPosition = markerPosition;
    return in;
}

// The pixel test loops over this list, so a rule missing here is not checked against the picture.
constexpr ReadingRule allRules[] = {ReadingRule::TenthOfDivision, ReadingRule::FifthOfDivision,
                                    ReadingRule::HalfDivision, ReadingRule::NearestMark};

// The page's picture, drawn at `scale` (4 for print) with its marker placed
// for `rule`.
std::unique_ptr<TBitmap> draw(const RulerInputs& in, int scale = 1, ReadingRule rule = ReadingRule::TenthOfDivision)
{
    auto bitmap = std::make_unique<TBitmap>(579 * scale, 147 * scale);
    TCanvas canvas(*bitmap, scale);
    drawRuler(in, canvas, TextMeasure(windowFont()), rule);
    return bitmap;
}

} // namespace

void KeyTest::keys_data()
{
    QTest::addColumn<RulerInputs>("inputs");
    QTest::addColumn<ReadingRule>("rule");
    QTest::addColumn<bool>("trueScale");
    QTest::addColumn<QString>("key");
    const auto tenth = ReadingRule::TenthOfDivision;
    // Pitch 5.4: tick 36 on column 209, tick 37 on 214. The marker at 200
    // covers columns 209 and 210: its centre lies half a pixel right of tick 36.
    QTest::newRow("start-up") << RulerInputs{} << tenth << true << "Marker reads 36.1 mm (accept 35.9 to 36.3)";
    // The marker's centre is at 150.0 and tick 25's at 150.5. Tick 24 stands on column 144, so the
    // marker is 5.5 of 6 columns along: 24.92, shown as 24.9.
    QTest::newRow("marker on columns 149 and 150, tick 25 on 150")
        << at({}, 140) << tenth << true << "Marker reads 24.9 mm (accept 24.7 to 25.1)";
    // Ticks 36 and 37 stand 5 whole columns apart, so half a pixel is exactly 0.1 of this
    // division; the mean pitch of 5.4 would give 0.093 and round down to 36.0. The range is one
    // step of 0.2 either way, where a tenth allows two steps.
    QTest::newRow("a fifth: 36.1 is a half step, rounded up")
        << RulerInputs{} << ReadingRule::FifthOfDivision << true << "Marker reads 36.2 mm (accept 36.0 to 36.4)";
    QTest::newRow("a half") << RulerInputs{} << ReadingRule::HalfDivision << true
                            << "Marker reads 36.0 mm (accept 35.5 to 36.5)";
    QTest::newRow("nearest mark on a metric ruler") << RulerInputs{} << ReadingRule::NearestMark << true
                                                    << "Marker reads 36 mm (accept 35 to 37)";
    QTest::newRow("not true to scale: bare numbers") << RulerInputs{} << tenth << false
                                                     << "Marker reads 36.1 (accept 35.9 to 36.3)";
    // Ten ticks to a number and numbers rising by 1 make a tick worth 0.1, so 36.1 ticks read 3.61
    // and the margin shrinks to 0.02.
    QTest::newRow("increment 1: centimetres") << RulerInputs{.incrementIndex = 0} << tenth << true
                                              << "Marker reads 3.61 cm (accept 3.59 to 3.63)";
    // A tick is worth 0.5, read to 0.05, never finer.
    QTest::newRow("increment 5: bare, to a twentieth") << RulerInputs{.startValue = 55, .incrementIndex = 1} << tenth
                                                       << true << "Marker reads 73.05 (accept 72.95 to 73.15)";
    // Left of the first tick the scale runs on below zero. The marker's centre at 10.0 is 5.5
    // pixels short of tick 0's centre at 15.5, and 5.5 / 5.4 = 1.02.
    QTest::newRow("before the first tick") << at({}, 0) << tenth << true
                                           << "Marker reads -1.0 mm (accept -1.2 to -0.8)";
    // Half a pixel before the first tick: -1/1080, rounded to zero, shown unsigned.
    QTest::newRow("just before the first tick: zero, unsigned")
        << at({.grids = 2, .minorGrids = 2, .incrementIndex = 0}, 5) << ReadingRule::HalfDivision << true
        << "Marker reads 0.00 cm (accept -0.25 to 0.25)";
    // Inch: a sixteenth is 5.4 pixels; tick 37 (2 5/16) on column 214.
    QTest::newRow("inch, nearest mark") << at(inch, 204) << ReadingRule::NearestMark << true
                                        << "Marker reads 2 5/16 in (accept 2 1/4 to 2 3/8)";
    // Position 48 covers columns 57 and 58, and tick 8 stands on 58. The fraction 8/16 is reduced
    // to 1/2, while ticks 7 and 9 stay in sixteenths.
    QTest::newRow("inch, nearest mark, a half") << at(inch, 48) << ReadingRule::NearestMark << true
                                                << "Marker reads 1/2 in (accept 7/16 to 9/16)";
    // Tick 48 stands on column 274; 48/16 leaves no fraction, so just the whole number is written.
    QTest::newRow("inch, nearest mark, whole") << at(inch, 265) << ReadingRule::NearestMark << true
                                               << "Marker reads 3 in (accept 2 15/16 to 3 1/16)";
    QTest::newRow("inch, nearest mark, zero") << at(inch, 5) << ReadingRule::NearestMark << true
                                              << "Marker reads 0 in (accept -1/16 to 1/16)";
    // A rule finer than the ticks switches inches to decimals: 36.9 / 16 = 2.30625, with two
    // tenths of a sixteenth, 0.0125, either way.
    QTest::newRow("inch, a tenth of a sixteenth") << at(inch, 204) << tenth << true
                                                  << "Marker reads 2.30625 in (accept 2.29375 to 2.31875)";
    QTest::newRow("marker hidden") << RulerInputs{.markerOn = false} << tenth << true << "No marker shown";
}

void KeyTest::keys()
{
    QFETCH(RulerInputs, inputs);
    QFETCH(ReadingRule, rule);
    QFETCH(bool, trueScale);
    QFETCH(QString, key);
    // The C locale fixes the decimal point, so the expected texts do not depend on the machine's
    // settings.
    QCOMPARE(rulerKey(inputs, rule, trueScale).fullText(QLocale::c()), key);
}

void KeyTest::units_data()
{
    QTest::addColumn<RulerInputs>("inputs");
    QTest::addColumn<bool>("trueScale");
    QTest::addColumn<QString>("unit");
    QTest::newRow("metric by 1") << RulerInputs{.incrementIndex = 0} << true << "cm";
    // Numbers rising by 5 get no unit even at true scale, and the same holds for inches below.
    QTest::newRow("metric by 5") << RulerInputs{.incrementIndex = 1} << true << "";
    QTest::newRow("metric by 10") << RulerInputs{.incrementIndex = 2} << true << "mm";
    QTest::newRow("inch by 1") << inch << true << "in";
    QTest::newRow("inch by 5") << RulerInputs{.minorGrids = 16, .incrementIndex = 1, .metric = false} << true << "";
    QTest::newRow("metric by 10, not true to scale") << RulerInputs{} << false << "";
    QTest::newRow("inch, not true to scale") << inch << false << "";
}

void KeyTest::units()
{
    QFETCH(RulerInputs, inputs);
    QFETCH(bool, trueScale);
    QFETCH(QString, unit);
    QCOMPARE(rulerUnit(inputs, trueScale), unit);
    // The key carries its own unit, which has to stay equal to rulerUnit's answer for the same
    // inputs.
    QCOMPARE(rulerKey(inputs, ReadingRule::TenthOfDivision, trueScale).unit, unit);
}

void KeyTest::keysAgreeWithThePixels_data()
{
    QTest::addColumn<RulerInputs>("inputs");
    QTest::addColumn<int>("firstNumber");
    QTest::addColumn<int>("numberStep");
    QTest::addColumn<int>("scale");
    // RulerReader is given pixels and not the inputs, so firstNumber and numberStep tell it what
    // the major ticks are worth. They must match the row's startValue and increment: index 0
    // counts by 1, 1 by 5, 2 by 10.
    struct Setting {
        const char* name;
        RulerInputs inputs;
        int firstNumber;
        int numberStep;
    };
    const Setting settings[] = {
        {"start-up", {}, 0, 10},
        {"inch", inch, 0, 1},
        {"increment 1", {.incrementIndex = 0}, 0, 1},
        {"increment 5 from 55", {.startValue = 55, .incrementIndex = 1}, 55, 5},
        {"minor grids 8", {.minorGrids = 8}, 0, 10},
        {"first major tick 3", {.firstMajor = 3}, 0, 10},
        {"short, truncated step", {.length = 50, .grids = 15}, 0, 10},
        {"3.9 pixels a tick", {.length = 400}, 0, 10},
        {"arrow above", {.markerStyle = 1}, 0, 10},
        {"arrow-headed line", {.markerStyle = 2}, 0, 10},
        {"arrow below", {.markerStyle = 3}, 0, 10},
    };
    for (const Setting& setting : settings) {
        QTest::addRow("%s, screen", setting.name)
            << setting.inputs << setting.firstNumber << setting.numberStep << 1;
        QTest::addRow("%s, print", setting.name) << setting.inputs << setting.firstNumber << setting.numberStep << 4;
    }
}

// At every position of the marker bar, each rule's key accepts what the
// picture's own pixels read, within half a step on the graduations: the
// screen's picture, and the print picture, whose ticks stand at their exact
// places rather than at their screen columns scaled.
void KeyTest::keysAgreeWithThePixels()
{
    QFETCH(RulerInputs, inputs);
    QFETCH(int, firstNumber);
    QFETCH(int, numberStep);
    QFETCH(int, scale);
    // The reader takes the graduations from a picture without a marker, so the bar can neither
    // cover a tick nor pass for one.
    RulerInputs unmarkedInputs = inputs;
    unmarkedInputs.markerOn = false;
    const std::unique_ptr<TBitmap> unmarked = draw(unmarkedInputs, scale);
    const RulerReader reader(*unmarked, firstNumber, numberStep, scale);
    QVERIFY(reader.readable());
    // Both ends are included, so the marker also stands left of the first tick and right of the
    // last one.
    for (int position = 0; position <= inputs.length; ++position) {
        inputs.markerPosition = position;
        for (ReadingRule rule : allRules) {
            const RulerReader::Reading reading
                = reader.read(*draw(inputs, scale, rule), rulerShaftRow(inputs.markerStyle, inputs.height));
            // NaN means that no marker was found. It is ruled out first because comparisons with
            // NaN are false, which would make the range check below meaningless.
            QVERIFY2(!std::isnan(reading.value), qPrintable(QStringLiteral("no marker at %1").arg(position)));
            const QString disagreement = keyDisagreement(rulerKey(inputs, rule), reading.value, reading.betweenTicks);
            QVERIFY2(disagreement.isEmpty(), qPrintable(QStringLiteral("position %1, rule %2, %3")
                                                            .arg(position)
                                                            .arg(static_cast<int>(rule))
                                                            .arg(disagreement)));
        }
    }
}
