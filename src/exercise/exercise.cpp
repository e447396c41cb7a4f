/*
 * Turns an exercise's settings into a picture, a question, a description and an answer key, and
 * draws sets of random exercises from a seed. Most steps visit the variant of inputs and hand what
 * it holds to that instrument's own functions, so a new instrument needs an overload in those
 * visitors as well as its enumerator. A picture is painted on a page-sized canvas first, then
 * copied or redrawn larger into bitmaps that a caller may keep between pictures. A set draws from
 * one random sequence, so the order of the draws decides what a seed gives.
 */
#include "exercise.h"

#include "controls/framing.h"
#include "export/picturecopier.h"
#include "picturewatch.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRandomGenerator>

#include <cmath>
#include <memory>
#include <set>

namespace {

// The pages' pictures: the size of each page's image as its form lays it out,
// and the rectangle its whole-picture copy takes.
struct PictureFrame {
    // The two sizes can differ: the balance is painted on 592 by 235 pixels and its copy takes 592
    // by 225.
    QSize image;
    QSize copy;
};

// The ruler's and cylinder's copies follow their inputs with 20 pixels added each way: a ruler 500
// long and 60 high copies as 520 by 80. The thermometer's and caliper's sizes come from a layout,
// which has to be measured in the number font the picture uses.
PictureFrame frameOf(const Exercise& exercise)
{
    struct Visitor {
        PictureFrame operator()(const RulerInputs& in) const
        {
            return {{579, 147}, {in.length + 20, in.height + 20}};
        }
        PictureFrame operator()(const CylinderInputs& in) const { return {{219, 307}, {in.W + 20, in.H + 20}}; }
        PictureFrame operator()(const BalanceInputs&) const { return {{592, 235}, {592, 225}}; }
        PictureFrame operator()(const ThermometerInputs& in) const
        {
            return {{200, 396}, thermometerLayout(in, TextMeasure(font)).size};
        }
        // The caliper's image takes the size of its picture, which its numbers' font shapes.
        PictureFrame operator()(const CaliperInputs& in) const
        {
            const QSize picture = caliperLayout(in, TextMeasure(font)).picture;
            return {picture, picture};
        }
        const TFont& font;
    };
    return std::visit(Visitor{exercise.numberFont}, exercise.inputs);
}

// The font the page's image canvas draws the numbers in: the cylinder's and
// the thermometer's and the caliper's images take the number font; the others
// keep a fresh canvas's font.
TFont canvasFont(const Exercise& exercise)
{
    const Instrument instrument = exercise.instrument();
    return instrument == Instrument::Cylinder || instrument == Instrument::Thermometer || instrument == Instrument::Caliper
               ? exercise.numberFont
               : TFont{};
}

// The font the page measures its numbers in: the number font, except on the
// balance, which centres them by the window font.
TFont measureFont(const Exercise& exercise)
{
    return exercise.instrument() == Instrument::Balance ? windowFont() : exercise.numberFont;
}

// The returned function holds references, so the exercise and the measure must outlive it. It
// keeps no canvas of its own, so the same painting can run on the page's canvas and on an enlarged
// one.
Painting painting(const Exercise& exercise, const TextMeasure& measure)
{
    return [&exercise, &measure](TCanvas& canvas) {
        struct Visitor {
            TCanvas& canvas;
            const TextMeasure& measure;
            // Only the ruler's drawing takes the rule; the other pictures are the same under any
            // rule.
            ReadingRule rule;
            void operator()(const RulerInputs& in) const { drawRuler(in, canvas, measure, rule); }
            void operator()(const CylinderInputs& in) const { drawCylinder(in, canvas, measure); }
            void operator()(const BalanceInputs& in) const { drawBalance(in, canvas, measure); }
            void operator()(const ThermometerInputs& in) const { drawThermometer(in, canvas, measure); }
            void operator()(const CaliperInputs& in) const { drawCaliper(in, canvas, measure); }
        };
        std::visit(Visitor{canvas, measure, exercise.rule}, exercise.inputs);
    };
}

// The overloads return the variant rather than their own type because std::visit needs one result
// type for all alternatives.
InstrumentInputs randomReading(const InstrumentInputs& base, const RandomSource& random)
{
    struct Visitor {
        const RandomSource& random;
        InstrumentInputs operator()(const RulerInputs& in) const { return randomRulerReading(in, random); }
        InstrumentInputs operator()(const CylinderInputs& in) const { return randomCylinderReading(in, random); }
        InstrumentInputs operator()(const BalanceInputs& in) const { return randomBalanceReading(in, random); }
        InstrumentInputs operator()(const ThermometerInputs& in) const
        {
            return randomThermometerReading(in, random);
        }
        InstrumentInputs operator()(const CaliperInputs& in) const { return randomCaliperReading(in, random); }
    };
    return std::visit(Visitor{random}, base);
}

// What tells two exercises of one base apart: the answer they ask for. Two
// settings can read the same, a pixel row apart on a fine scale or riders
// that add up to the same mass, and a set asks each answer once.
long long readingOf(const Exercise& exercise)
{
    // Rounding to millionths makes a whole number that compares exactly: 0.1 + 0.2 and 0.3 differ
    // as doubles, but both give 300000. The instrument is not part of the number, so compare
    // readings of one base only.
    return std::llround(exercise.key().value * 1e6);
}

// A new reading of `base` whose answer none of `taken` has, where the draws
// find one: a small range may hold fewer answers than the exercises asked for.
Exercise freshReading(const Exercise& base, const RandomSource& random, std::set<long long>& taken)
{
    // Without this limit, a base with fewer answers than exercises would loop forever. Once the
    // draws run out the last one is used although its answer is taken, so a set can hold repeats.
    constexpr int draws = 200;
    Exercise exercise = base;
    exercise.inputs = randomReading(base.inputs, random);
    // The draw above counts as the first, so at most 199 follow. With 12 and 15 taken, draws
    // reading 12, 15 and 17 redraw twice and keep 17.
    for (int draw = 1; draw < draws && taken.contains(readingOf(exercise)); ++draw)
        exercise.inputs = randomReading(base.inputs, random);
    // Inserting an answer that is already there leaves the set as it was.
    taken.insert(readingOf(exercise));
    return exercise;
}

// Swaps each place, from the last down, with a random one at or before it. Three exercises take
// two draws, with bounds 3 and 2; none or one takes no draw at all.
void shuffle(std::vector<Exercise>& exercises, const RandomSource& random)
{
    // The size becomes signed before 1 is taken off, so an empty list starts at -1 and the loop
    // ends at once.
    for (int i = static_cast<int>(exercises.size()) - 1; i > 0; --i)
        std::swap(exercises[i], exercises[random(i + 1)]);
}

// A number inside a sentence is the reader's: the locale's decimal separator,
// no group separators.
QString proseNumber(double value)
{
    // Six significant digits without trailing zeros: 0.1 reads "0.1" or "0,1" by locale, and 100.0
    // reads "100". From a million up the exponent form appears.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 6);
}

// An empty unit leaves the bare number, with no space after it.
QString withUnit(double value, const QString& unit)
{
    return unit.isEmpty() ? proseNumber(value) : proseNumber(value) + QLatin1Char(' ') + unit;
}

// The order in which a reader meets a scale's numbers.
enum class NumberOrder { LeftToRight, TopDown, BottomUp };

// Numbers that rise or fall evenly are said by their ends and their step; any
// others (a cylinder numbered through zero writes 20, 10, 0, 10) one by one.
QString numberingText(const std::vector<int>& numbers, const QString& unit, NumberOrder order)
{
    // The order only picks the wording, so callers must pass the numbers already listed that way.
    // Short lists return here because the step below needs a second number.
    if (numbers.empty())
        return QCoreApplication::translate("Exercise", "without numbers");
    if (numbers.size() == 1)
        return QCoreApplication::translate("Exercise", "with one number, %1").arg(withUnit(numbers.front(), unit));
    // The first pair sets the step and the others must match it. 20, 10, 0, 10 starts with -10 and
    // then meets +10, so it is listed; 0, 10, 20 is even. Equal numbers are listed too, since a
    // step of 0 would say nothing.
    const int step = numbers[1] - numbers[0];
    bool even = step != 0;
    for (std::size_t i = 1; i < numbers.size(); ++i)
        even = even && numbers[i] - numbers[i - 1] == step;
    if (!even) {
        // The unit is written once, after the last number: "20, 10, 0, 10 mL".
        QStringList each;
        for (int number : numbers)
            each.append(proseNumber(number));
        const QString list = each.join(QStringLiteral(", "));
        const QString listed = unit.isEmpty() ? list : list + QLatin1Char(' ') + unit;
        switch (order) {
        case NumberOrder::LeftToRight:
            return QCoreApplication::translate("Exercise", "numbered %1 from left to right").arg(listed);
        case NumberOrder::TopDown:
            return QCoreApplication::translate("Exercise", "numbered %1 from the top down").arg(listed);
        case NumberOrder::BottomUp:
            return QCoreApplication::translate("Exercise", "numbered %1 from the bottom up").arg(listed);
        }
    }
    // The macro only marks the phrases for the translation tools, which cannot see them through a
    // variable; the lookup itself happens in translate() below.
    const char* ends = order == NumberOrder::LeftToRight
        ? QT_TRANSLATE_NOOP("Exercise", "numbered from %1 at the left to %2 at the right in steps of %3")
        : order == NumberOrder::TopDown
        ? QT_TRANSLATE_NOOP("Exercise", "numbered from %1 at the top to %2 at the bottom in steps of %3")
        : QT_TRANSLATE_NOOP("Exercise", "numbered from %1 at the bottom to %2 at the top in steps of %3");
    // The ends keep their order while the step loses its sign: 50, 40, 30 from the top down
    // becomes "from 50 at the top to 30 at the bottom in steps of 10".
    return QCoreApplication::translate("Exercise", ends)
        .arg(withUnit(numbers.front(), unit), withUnit(numbers.back(), unit), withUnit(std::abs(step), unit));
}

QString rulerAltText(const RulerInputs& in, bool trueScale)
{
    const QString ruler = in.metric ? QCoreApplication::translate("Exercise", "A metric ruler")
                                    : QCoreApplication::translate("Exercise", "An inch ruler");
    // Chained arg() calls fill the lowest marker left, so they must stay in the order of %1 to %4.
    // The marker's position is not described, as it is the answer.
    return QCoreApplication::translate(
               "Exercise",
               "%1 with %2 divisions and a major tick every %3 divisions, %4, and a marker at the point to read.")
        .arg(ruler)
        .arg(in.grids)
        .arg(in.minorGrids)
        .arg(numberingText(rulerNumbers(in), rulerUnit(in, trueScale), NumberOrder::LeftToRight));
}

QString cylinderAltText(const CylinderInputs& in)
{
    // questionText makes the same test, so the two must change together or the question and the
    // description would name different instruments.
    const QString kind = in.B == 0 ? QCoreApplication::translate("Exercise", "graduated cylinder")
                                   : QCoreApplication::translate("Exercise", "burette");
    return QCoreApplication::translate("Exercise",
                                       "A %1 holding a liquid, with %2 divisions and a major tick every %3 divisions, "
                                       "%4, and the liquid's curved surface to read.")
        .arg(kind)
        .arg(in.G)
        .arg(in.m)
        .arg(numberingText(cylinderNumbers(in), QStringLiteral("mL"), NumberOrder::TopDown));
}

// One side of the thermometer's bore: its ticks' ends, its division and its
// numbers, from the bottom up.
QString thermometerSideText(const ScaleSide& side, const QString& unit)
{
    // The page offers only divisions that fit, so every side has ticks.
    const std::vector<ScaleTick> ticks = side.ticks();
    // A reference into the side, so it must not outlive it.
    const Marking& marking = side.marking();
    const auto [lowest, highest] = side.numberedRange();
    // The range is in tenths and numberedEvery in whole degrees, hence the factor 10. From -200 to
    // 500 with a number every 10, the loop steps by 100 and collects -20, -10 and so on to 50. It
    // needs a positive numberedEvery to end.
    std::vector<int> numbers;
    for (long long tenths = lowest; tenths <= highest; tenths += 10LL * marking.numberedEvery)
        numbers.push_back(static_cast<int>(tenths / 10));
    // Dividing by 10.0 keeps fractions: a division of 5 tenths reads 0.5, where whole-number
    // division would give 0.
    return QCoreApplication::translate("Exercise", "ticked from %1 to %2 in divisions of %3, %4")
        .arg(withUnit(ticks.front().tenths / 10.0, unit), withUnit(ticks.back().tenths / 10.0, unit),
             withUnit(marking.divisionTenths / 10.0, unit),
             numberingText(numbers, unit, NumberOrder::BottomUp));
}

QString thermometerAltText(const ThermometerInputs& in, const TFont& numberFont)
{
    const ThermometerGraduation graduation = thermometerGraduation(in);
    // With both scales the left side is in Celsius, so it takes °C here and the Fahrenheit side is
    // added below.
    const QString unit = in.scale == ThermometerScale::Fahrenheit ? QStringLiteral("°F") : QStringLiteral("°C");
    QString text = QCoreApplication::translate("Exercise", "A liquid-in-glass thermometer with a scale %1")
                       .arg(thermometerSideText(leftSide(in, graduation), unit));
    if (in.scale == ThermometerScale::Both) {
        // This side also depends on the height of a line of numbers, so the font must be the one
        // the picture is drawn with.
        const ScaleSide fahrenheit = fahrenheitSide(in, graduation, numberLineHeight(TextMeasure(numberFont)));
        text += QCoreApplication::translate("Exercise", ", and beside it a Fahrenheit scale %1")
                    .arg(thermometerSideText(fahrenheit, QStringLiteral("°F")));
    }
    return text + QCoreApplication::translate("Exercise", ", and the top of its liquid column to read.");
}

QString caliperAltText(const CaliperInputs& in)
{
    // 20 divisions read "0.05 mm: 20 divisions over 19 mm". The 1.0 keeps the quotient fractional,
    // and the divisions must not be 0.
    const QString leastCount = QCoreApplication::translate("Exercise", "%1: %2 divisions over %3")
                                   .arg(withUnit(1.0 / in.divisions, QStringLiteral("mm")))
                                   .arg(in.divisions)
                                   .arg(withUnit(in.divisions - 1, QStringLiteral("mm")));
    return QCoreApplication::translate(
               "Exercise",
               "The scales of a vernier caliper, magnified: a main scale in millimetres numbered in "
               "centimetres, and below it a vernier scale numbered 0 to 10 with a least count of %1.")
        .arg(leastCount);
}

// The beams as the picture graduates them, each numbered from 0 at its left.
QString balanceAltText()
{
    // These figures are fixed here rather than taken from the inputs, so they must be kept in step
    // with the balance's drawing.
    const QString g = QStringLiteral("g");
    return QCoreApplication::translate(
               "Exercise",
               "A triple beam balance with three beams, each numbered from 0 at the left: the top one to %1 "
               "in steps of %2, the middle one to %3 in steps of %4, and the bottom one to %5 in steps of "
               "%6 with a tick every %7; a rider on each.")
        .arg(withUnit(500, g), withUnit(100, g), withUnit(100, g), withUnit(10, g), withUnit(10, g), withUnit(1, g),
             withUnit(0.1, g));
}

} // namespace

Instrument Exercise::instrument() const
{
    // The variant's alternatives and the enumerators must stay in the same order: index 2 is both
    // BalanceInputs and Instrument::Balance. Reordering one alone would give exercises the wrong
    // instrument.
    return static_cast<Instrument>(inputs.index());
}

// Worked out anew from the current inputs at each call, so it follows a change of settings at
// once; freshReading relies on this between draws.
AnswerKey Exercise::key() const
{
    struct Visitor {
        const Exercise& exercise;
        AnswerKey operator()(const RulerInputs& in) const { return rulerKey(in, exercise.rule, exercise.trueScale); }
        AnswerKey operator()(const CylinderInputs& in) const { return cylinderKey(in, exercise.rule); }
        AnswerKey operator()(const BalanceInputs& in) const { return balanceKey(in, exercise.rule); }
        AnswerKey operator()(const ThermometerInputs& in) const { return thermometerKey(in, exercise.rule); }
        AnswerKey operator()(const CaliperInputs& in) const { return caliperKey(in, exercise.rule); }
    };
    return std::visit(Visitor{*this}, inputs);
}

Exercise startupExercise(Instrument instrument)
{
    Exercise exercise;
    // The window font serves the first three instruments; the thermometer and the caliper replace
    // it in their cases.
    exercise.numberFont = windowFont();
    switch (instrument) {
    case Instrument::Ruler:
        exercise.inputs = RulerInputs{};
        break;
    case Instrument::Cylinder:
        exercise.inputs = CylinderInputs{};
        break;
    // The fifth position on a beam stepped by 10 g makes the 50 g, with the other two riders at 0.
    case Instrument::Balance:
        // The window starts the middle rider at 50 g.
        exercise.inputs = BalanceInputs{true, {0, 5 * riderOffsetPerPosition[1], 0}};
        break;
    case Instrument::Thermometer:
        exercise.inputs = ThermometerInputs{};
        exercise.numberFont = thermometerNumberFont();
        break;
    case Instrument::Caliper:
        exercise.inputs = CaliperInputs{};
        exercise.numberFont = caliperNumberFont();
        break;
    }
    return exercise;
}

std::array<Exercise, instrumentCount> startupExercises()
{
    std::array<Exercise, instrumentCount> exercises;
    // The enumerators run from 0 without gaps, so an exercise's place in the array is its
    // instrument's value.
    for (int i = 0; i < instrumentCount; ++i)
        exercises[i] = startupExercise(static_cast<Instrument>(i));
    return exercises;
}

double exercisePixelsPerMetre(const Exercise& exercise)
{
    // The trueScale flag starts out true for any instrument, so the ruler test is what keeps the
    // others at screen resolution.
    const auto* ruler = std::get_if<RulerInputs>(&exercise.inputs);
    return ruler && exercise.trueScale ? trueScalePixelsPerMetre(*ruler) : screenPixelsPerMetre;
}

QImage exercisePicture(const Exercise& exercise, int scale)
{
    // Bitmaps of its own mean no later picture is drawn over the returned image; a caller making
    // many can reuse a set through drawExercisePicture.
    PictureBitmaps bitmaps;
    return drawExercisePicture(exercise, scale, bitmaps);
}

QImage drawExercisePicture(const Exercise& exercise, int scale, PictureBitmaps& bitmaps)
{
    // Drawn as the page draws it, on an image of the page's size, then taken
    // as the page's copies take it: the ordinary copy at scale 1, Copy for
    // Print at any other.
    const PictureFrame frame = frameOf(exercise);
    TBitmap screen(frame.image.width(), frame.image.height());
    TCanvas& canvas = screen.Canvas();
    // The font must be set before painting. It can differ from the measuring font: the ruler draws
    // with the canvas's default but measures in the number font.
    canvas.Font = canvasFont(exercise);
    // A named local, because the painting below refers to it until the picture has been taken.
    const TextMeasure measure(measureFont(exercise));
    const Painting paint = painting(exercise, measure);
    paint(canvas);

    const TRect rect = Rect(0, 0, frame.copy.width(), frame.copy.height());
    const double pixelsPerMetre = exercisePixelsPerMetre(exercise);
    // The enlarged redraw runs inside the condition. If it fails, a null image goes back and the
    // watch is not told, so the picture is not counted.
    if (scale == 1)
        takePicture(bitmaps.picture, canvas, rect, pixelsPerMetre);
    else if (!takeRedrawnPicture(bitmaps.picture, bitmaps.redrawn, canvas, paint, rect, scale, pixelsPerMetre))
        return {}; // no memory to draw it: never the picture drawn before
    // This may throw PicturesCancelled on a watched thread; the bitmaps then already hold the new
    // picture, but the caller gets no image.
    PictureWatch::pictureDrawn();
    return bitmaps.picture.image();
}

QSizeF printedSizeMm(const Exercise& exercise)
{
    // The size comes from the pixels at scale 1, so it is the same for a screen copy and a print
    // copy. At 96 pixels per inch a pixel is about 0.265 mm, and the balance's 592 by 225 pixels
    // print at about 156.6 by 59.5 mm.
    const QSize pixels = frameOf(exercise).copy;
    const double mmPerPixel = 1000 / exercisePixelsPerMetre(exercise);
    return {pixels.width() * mmPerPixel, pixels.height() * mmPerPixel};
}

QString instrumentName(Instrument instrument)
{
    switch (instrument) {
    case Instrument::Ruler:
        return QCoreApplication::translate("Exercise", "Ruler");
    case Instrument::Cylinder:
        return QCoreApplication::translate("Exercise", "Cylinder");
    case Instrument::Balance:
        return QCoreApplication::translate("Exercise", "Balance");
    case Instrument::Thermometer:
        return QCoreApplication::translate("Exercise", "Thermometer");
    case Instrument::Caliper:
        return QCoreApplication::translate("Exercise", "Caliper");
    }
    // Reached only by a value outside the enumerators, which gets an empty name.
    return {};
}

QString questionText(const Exercise& exercise)
{
    struct Visitor {
        QString operator()(const RulerInputs&) const
        {
            return QCoreApplication::translate("Exercise", "What length does the ruler show at the marker?");
        }
        QString operator()(const CylinderInputs& in) const
        {
            return in.B == 0 ? QCoreApplication::translate("Exercise", "What volume does the graduated cylinder show?")
                             : QCoreApplication::translate("Exercise", "What volume does the burette show?");
        }
        QString operator()(const BalanceInputs&) const
        {
            return QCoreApplication::translate("Exercise", "What mass does the triple beam balance show?");
        }
        QString operator()(const ThermometerInputs&) const
        {
            return QCoreApplication::translate("Exercise", "What temperature does the thermometer show?");
        }
        // The picture cannot show a zero error: the question states it, and
        // the answer is the length, what the scales show less the error.
        QString operator()(const CaliperInputs&) const
        {
            const QString question
                = QCoreApplication::translate("Exercise", "What length does the vernier caliper show?");
            // This tests whether an error is given, not its value, so a given error of 0 would
            // still be stated.
            if (!key.zeroError)
                return question;
            const QLocale locale;
            // Only a positive error gets its sign here, in the locale's form; the number itself is
            // passed on signed.
            const QString sign = *key.zeroError > 0 ? locale.positiveSign() : QString();
            return QCoreApplication::translate("Exercise", "With its jaws closed, this caliper reads %1%2 %3. ")
                       .arg(sign, key.number(*key.zeroError, locale), key.unit)
                + question;
        }
        const AnswerKey& key;
    };
    // The key comes first, since both the unit and the caliper's zero error are read from it, and
    // the visitor refers to it.
    const AnswerKey key = exercise.key();
    // Both endings begin with a space because they are joined straight onto the question.
    const QString answer = key.unit.isEmpty()
        ? QCoreApplication::translate("Exercise", " Give your answer in the numbers of its scale.")
        : QCoreApplication::translate("Exercise", " Give your answer in %1.").arg(key.unit);
    return std::visit(Visitor{key}, exercise.inputs) + answer;
}

// None of the descriptions asks for the key or uses the reading rule, which keeps the answer out
// of the text.
QString altText(const Exercise& exercise)
{
    struct Visitor {
        QString operator()(const RulerInputs& in) const { return rulerAltText(in, exercise.trueScale); }
        QString operator()(const CylinderInputs& in) const { return cylinderAltText(in); }
        QString operator()(const BalanceInputs&) const { return balanceAltText(); }
        QString operator()(const ThermometerInputs& in) const { return thermometerAltText(in, exercise.numberFont); }
        QString operator()(const CaliperInputs& in) const { return caliperAltText(in); }
        const Exercise& exercise;
    };
    return std::visit(Visitor{exercise}, exercise.inputs);
}

RandomSource seededRandom(std::uint32_t seed)
{
    // Shared, so that every copy of the source draws from the one sequence.
    auto generator = std::make_shared<QRandomGenerator>(seed);
    // A draw runs from 0 to bound - 1, so the bound must be positive; shuffle passes i + 1 so that
    // an exercise may stay in its place.
    return [generator](int bound) { return static_cast<int>(generator->bounded(bound)); };
}

std::vector<Exercise> makeExercises(const ExerciseRequest& request)
{
    // One sequence serves all readings and then the shuffle, so raising an early instrument's
    // count changes the readings of those after it.
    const RandomSource random = seededRandom(request.seed);
    std::vector<Exercise> exercises;
    for (int i = 0; i < instrumentCount; ++i) {
        const Exercise& base = request.bases[i];
        // Starting with the base's own answer keeps the setting it came from out of the set while
        // other answers can be found. Each instrument has its own set, so a ruler and a cylinder
        // may both read 25.
        std::set<long long> taken{readingOf(base)};
        for (int n = 0; n < request.counts[i]; ++n)
            exercises.push_back(freshReading(base, random, taken));
    }
    // Shuffling last means the same seed gives the same readings with or without it; only their
    // order changes.
    if (request.shuffle)
        shuffle(exercises, random);
    return exercises;
}
