// Random print pictures, as worksheets and quiz banks carry them, each read
// from its own pixels by the instruments' readers and held against its key.

#include "../caliper/picturereader.h"
#include "../common/balancereader.h"
#include "../common/cylinderreader.h"
#include "../common/rulerreader.h"
#include "../thermometer/picturereader.h"

#include "exercise/exercise.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int printScale = 4;

// What a reader made of one picture: the value, or a note of why it could not
// read one, and whether it lay between the first tick and the last.
struct Reading {
    std::optional<double> value;
    bool betweenTicks = true;
};

// Reads the print pictures of one base's exercises; made from the base's
// own print pictures, with and without what it reads.
using Reader = std::function<Reading(const Exercise& exercise, const TBitmap& picture)>;

TBitmap printPicture(const Exercise& exercise)
{
    return TBitmap(exercisePicture(exercise, printScale));
}

template <typename Inputs>
Exercise with(Instrument instrument, Inputs inputs, ReadingRule rule, bool trueScale = true)
{
    Exercise exercise = startupExercise(instrument);
    exercise.inputs = inputs;
    exercise.rule = rule;
    exercise.trueScale = trueScale;
    return exercise;
}

std::optional<double> valueOrNothing(double value)
{
    return std::isnan(value) ? std::nullopt : std::optional(value);
}

// The base's print picture with what it reads taken away by `hide`.
template <typename Inputs, typename Hide>
std::shared_ptr<TBitmap> barePicture(const Exercise& base, Hide hide)
{
    Inputs inputs = std::get<Inputs>(base.inputs);
    hide(inputs);
    Exercise bare = base;
    bare.inputs = inputs;
    return std::make_shared<TBitmap>(exercisePicture(bare, printScale));
}

// The ruler's first number and its step are what its picture writes.
Reader rulerReader(const Exercise& base)
{
    const auto& in = std::get<RulerInputs>(base.inputs);
    auto picture = barePicture<RulerInputs>(base, [](RulerInputs& unmarked) { unmarked.markerOn = false; });
    auto reader = std::make_shared<RulerReader>(*picture, in.startValue, numberIncrement(in.incrementIndex), printScale);
    return [picture, reader](const Exercise& exercise, const TBitmap& marked) {
        const auto& in = std::get<RulerInputs>(exercise.inputs);
        const RulerReader::Reading reading = reader->read(marked, rulerShaftRow(in.markerStyle, in.height));
        return Reading{valueOrNothing(reading.value), reading.betweenTicks};
    };
}

Reader cylinderReader(const Exercise& base, int topNumber, int nextNumber)
{
    auto picture = barePicture<CylinderInputs>(base, [](CylinderInputs& dry) { dry.showLiquid = false; });
    auto reader = std::make_shared<CylinderReader>(*picture, std::get<CylinderInputs>(base.inputs).W, topNumber,
                                                   nextNumber, printScale);
    return [picture, reader](const Exercise&, const TBitmap& wet) {
        const CylinderReader::Reading reading = reader->read(wet);
        return Reading{valueOrNothing(reading.value), reading.betweenTicks};
    };
}

Reader balanceReader(const Exercise& base)
{
    auto picture = barePicture<BalanceInputs>(base, [](BalanceInputs& riderless) { riderless.showRiders = false; });
    auto reader = std::make_shared<BalanceReader>(*picture, printScale);
    return [picture, reader](const Exercise&, const TBitmap& riders) {
        const BalanceReader::Reading reading = reader->read(riders);
        return Reading{valueOrNothing(reading.grams), reading.betweenGraduations};
    };
}

// The scales are read once, from the base's own picture.
Reader thermometerReader(const Exercise& base)
{
    auto picture = std::make_shared<TBitmap>(exercisePicture(base, printScale));
    auto reader = std::make_shared<ThermometerPictureReader>(*picture, base.numberFont, printScale);
    return [picture, reader](const Exercise&, const TBitmap& liquid) {
        return Reading{reader->read(-1, liquid), true};
    };
}

// The length is what the scales show less the zero error the question states.
Reader caliperReader()
{
    return [](const Exercise& exercise, const TBitmap& picture) {
        const auto& in = std::get<CaliperInputs>(exercise.inputs);
        const auto read = readPicture(picture, caliperLayout(in, TextMeasure(exercise.numberFont)),
                                      exercise.numberFont, printScale);
        if (!read)
            return Reading{};
        return Reading{double(read->shown - in.zeroError) / in.divisions, true};
    };
}

// Empty when the key holds what the picture reads, else what fails. A
// thermometer's key is the temperature at its liquid's height, which a reader
// takes between the drawn ticks: it may differ by a row's worth; a caliper's
// is exact.
QString disagreement(const Exercise& exercise, const Reading& reading)
{
    if (!reading.value)
        return QStringLiteral("the reader found nothing to read");
    const AnswerKey key = exercise.key();
    if (const auto* in = std::get_if<ThermometerInputs>(&exercise.inputs)) {
        const double rowWorth = double(in->highest - in->lowest) / in->height;
        constexpr double slack = 1e-9;
        if (*reading.value < key.low - slack || *reading.value > key.high + slack
            || std::abs(*reading.value - key.value) > rowWorth + key.step / 2 + slack)
            return QStringLiteral("key %1 (%2 to %3), picture %4").arg(key.value).arg(key.low).arg(key.high).arg(*reading.value);
        return {};
    }
    if (const auto* in = std::get_if<CaliperInputs>(&exercise.inputs)) {
        if (std::lround(key.value * in->divisions) != std::lround(*reading.value * in->divisions))
            return QStringLiteral("key %1, picture %2").arg(key.value).arg(*reading.value);
        return {};
    }
    return keyDisagreement(key, *reading.value, reading.betweenTicks);
}

struct Base {
    const char* name;
    Exercise exercise;
    Reader reader;
};

std::vector<Base> bases()
{
    const auto tenth = ReadingRule::TenthOfDivision;
    const auto fifth = ReadingRule::FifthOfDivision;
    const auto half = ReadingRule::HalfDivision;
    const auto nearest = ReadingRule::NearestMark;
    const Instrument ruler = Instrument::Ruler;
    const Instrument cylinder = Instrument::Cylinder;
    const Instrument balance = Instrument::Balance;
    const Instrument thermometer = Instrument::Thermometer;
    const Instrument caliper = Instrument::Caliper;
    const Exercise rulers[] = {
        with(ruler, RulerInputs{}, tenth),
        with(ruler, RulerInputs{.minorGrids = 16, .incrementIndex = 0, .metric = false}, nearest),
        with(ruler, RulerInputs{.length = 400, .incrementIndex = 0}, fifth, false),
        with(ruler, RulerInputs{.minorGrids = 8, .startValue = 55, .incrementIndex = 1, .markerStyle = 3}, half),
    };
    const Exercise cylinders[] = {
        with(cylinder, CylinderInputs{}, tenth),
        with(cylinder, CylinderInputs{.B = 1}, fifth),
        with(cylinder, CylinderInputs{.O = 140, .D = -1}, half),
        with(cylinder, CylinderInputs{.H = 280, .G = 100, .V = 100}, tenth),
    };
    const std::pair<int, int> cylinderNumbers[] = {{40, 30}, {40, 50}, {50, 40}, {100, 90}};
    const Exercise thermometers[] = {
        with(thermometer, ThermometerInputs{}, tenth),
        with(thermometer, ThermometerInputs{.height = 150, .highest = 90, .marking = {20, 20}}, fifth),
        with(thermometer, ThermometerInputs{.height = 330, .lowest = 30, .highest = 50, .marking = {2, 5},
                                            .scale = ThermometerScale::Both},
             tenth),
        with(thermometer, ThermometerInputs{.lowest = -50, .highest = -30, .marking = {2, 5}}, half),
    };
    const Exercise calipers[] = {
        with(caliper, CaliperInputs{}, tenth),
        with(caliper, CaliperInputs{.divisions = 20, .pixelsPerMm = 23, .zeroError = -10}, tenth),
        with(caliper, CaliperInputs{.divisions = 10, .pixelsPerMm = 37, .zeroError = 7}, tenth),
        with(caliper, CaliperInputs{.divisions = 20, .pixelsPerMm = 40}, tenth),
    };
    std::vector<Base> all;
    for (const Exercise& base : rulers)
        all.push_back({"ruler", base, rulerReader(base)});
    for (int i = 0; i < 4; ++i)
        all.push_back({"cylinder", cylinders[i],
                       cylinderReader(cylinders[i], cylinderNumbers[i].first, cylinderNumbers[i].second)});
    for (ReadingRule rule : {tenth, fifth, half, nearest}) {
        const Exercise base = with(balance, std::get<BalanceInputs>(startupExercise(balance).inputs), rule);
        all.push_back({"balance", base, balanceReader(base)});
    }
    for (const Exercise& base : thermometers)
        all.push_back({"thermometer", base, thermometerReader(base)});
    for (const Exercise& base : calipers)
        all.push_back({"caliper", base, caliperReader()});
    return all;
}

} // namespace

class TestPrintKeys : public QObject {
    Q_OBJECT
private slots:
    void printPicturesReadTheirKeys();
};

// Sets of 30 exercises of each of twenty bases, four of each instrument, from
// several seeds: 3,000 print pictures, each read from its own pixels, and
// not one whose key disagrees with what it shows.
void TestPrintKeys::printPicturesReadTheirKeys()
{
    constexpr int perBase = 30;
    const std::vector<Base> all = bases();
    QStringList disagreements;
    for (std::uint32_t seed : {0u, 7u, 11u, 2026u, 99999u}) {
        for (const Base& base : all) {
            ExerciseRequest request;
            request.bases[int(base.exercise.instrument())] = base.exercise;
            request.counts[int(base.exercise.instrument())] = perBase;
            request.seed = seed;
            int number = 0;
            for (const Exercise& exercise : makeExercises(request)) {
                ++number;
                const QString fault = disagreement(exercise, base.reader(exercise, printPicture(exercise)));
                if (!fault.isEmpty())
                    disagreements.append(QStringLiteral("seed %1, %2 %3 (rule %4): %5")
                                             .arg(seed)
                                             .arg(QLatin1String(base.name))
                                             .arg(number)
                                             .arg(static_cast<int>(exercise.rule))
                                             .arg(fault));
            }
        }
    }
    QVERIFY2(disagreements.isEmpty(), qPrintable(QStringLiteral("%1 disagree, the first: ").arg(disagreements.size())
                                                  + disagreements.mid(0, 10).join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPrintKeys)
#include "tst_printkeys.moc"
