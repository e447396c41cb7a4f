/*
 * Checks sets of instrument-reading exercises built from a request of base settings, counts and a
 * seed: that they can be repeated, that their answers are distinct and lie on the scales, and that
 * their pictures, printed sizes, descriptions and questions fit the settings. Sets are compared by
 * rendering their exercises to images, and answers by the keys the exercises give. Several tests
 * also drive the real main window, choosing a page, triggering its actions and comparing the
 * copied image with the exercise's own picture. The tests share no fields, so each builds its own
 * requests or window, and most take their cases from a paired data function that Qt Test runs
 * first.
 */
#include "app/tscalec.h"
#include "balance/balancepage.h"
#include "caliper/caliperpage.h"
#include "cylinder/cylinderpage.h"
#include "exercise/exercise.h"
#include "ruler/rulerpage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDialog>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>
#include <set>

namespace {

// The counts stand in the order of the Instrument values. A braced list shorter than the array
// leaves the rest at zero, so {5, 5, 5} asks for five exercises of each of the first three
// instruments and none of the others.
ExerciseRequest startupRequest(std::array<int, instrumentCount> counts, std::uint32_t seed)
{
    ExerciseRequest request;
    request.bases = startupExercises();
    request.counts = counts;
    request.seed = seed;
    return request;
}

// Compares what is drawn, not the fields: both exercises are rendered at scale 1, so settings that
// leave no trace in the picture count as equal.
bool sameInputs(const Exercise& a, const Exercise& b)
{
    return exercisePicture(a, 1) == exercisePicture(b, 1);
}

// The readings of a set, in order, as their pictures: two sets are the same
// set when every picture is.
bool sameSet(const std::vector<Exercise>& a, const std::vector<Exercise>& b)
{
    // The sizes must agree before the loop, which uses one index for both vectors.
    if (a.size() != b.size())
        return false;
    // The instrument is compared first, so pictures are rendered only for pairs of the same kind.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].instrument() != b[i].instrument() || !sameInputs(a[i], b[i]))
            return false;
    return true;
}

// keyOffTheGraduations tries just the rules listed here, so a rule added to ReadingRule is checked
// only once it is added to this array too.
constexpr ReadingRule allRules[] = {ReadingRule::TenthOfDivision, ReadingRule::FifthOfDivision,
                                    ReadingRule::HalfDivision, ReadingRule::NearestMark};

// The numbers of the first and the last graduation of `exercise`'s picture, as
// its settings write them, the lower first; the caliper's are its main scale's
// ends, which its length plus the zero error lies on.
std::pair<double, double> graduationEnds(const Exercise& exercise)
{
    // std::visit needs an overload for every alternative of the inputs variant, so a new
    // instrument type does not compile here until its ends are given.
    struct Visitor {
        std::pair<double, double> operator()(const RulerInputs& in) const
        {
            // Ticks count from 1 and startValue stands at tick firstMajor, so the first tick lies
            // firstMajor - 1 divisions below it. By 1 from 7 with 5 minor grids and first major
            // tick 4, a division is 0.2 and the first tick is 7 - 3 * 0.2 = 6.4; 57 grids then end
            // at 6.4 + 11.4 = 17.8.
            const double division = double(numberIncrement(in.incrementIndex)) / in.minorGrids;
            const double first = in.startValue - (in.firstMajor - 1) * division;
            return {first, first + in.grids * division};
        }
        // From V at tick S, falling tick by tick down a cylinder and rising
        // down a burette (and the other way where the numbering starts at the
        // bottom), the ends at ticks 1 and G + 1.
        std::pair<double, double> operator()(const CylinderInputs& in) const
        {
            // One numbering step is shared among m divisions. G divisions have G + 1 ticks, so
            // from tick S there are S - 1 divisions to the first tick and G + 1 - S to the last.
            const double division = double(numberIncrement(in.incIndex)) / in.m;
            const double towardTickOne = (in.S - 1) * division;
            const double towardLast = (in.G + 1 - in.S) * division;
            // B and D each turn the direction round, so together they cancel. The burette with G
            // 37, m 4, S 3, V 20, B 1 and D -1 falls along its ticks: a division is 0.25, tick 1
            // reads 20 + 2 * 0.25 = 20.5 and tick 38 reads 20 - 35 * 0.25 = 11.25.
            const bool fallingAlongTicks = (in.B == 0) == (in.D > 0);
            const double atOne = fallingAlongTicks ? in.V + towardTickOne : in.V - towardTickOne;
            const double atLast = fallingAlongTicks ? in.V - towardLast : in.V + towardLast;
            // Puts the lower end first whichever way the numbers run. std::minmax gives references
            // to the two locals; the declared return type copies their values before the locals
            // go.
            return std::minmax(atOne, atLast);
        }
        // The mass is the sum of three beams, so the highest reading is the sum of their ends,
        // 610.
        std::pair<double, double> operator()(const BalanceInputs&) const { return {0, 500 + 100 + 10}; }
        std::pair<double, double> operator()(const ThermometerInputs& in) const { return {in.lowest, in.highest}; }
        std::pair<double, double> operator()(const CaliperInputs&) const { return {0, caliperRangeMm}; }
    };
    return std::visit(Visitor{}, exercise.inputs);
}

// Empty when every rule's key to `exercise` lies on its graduations, else
// what lies off them.
QString keyOffTheGraduations(Exercise exercise)
{
    // Readings and ends are both worked out in binary fractions, so a key exactly on an end tick
    // may miss it by a rounding error.
    constexpr double slack = 1e-9;
    const auto [first, last] = graduationEnds(exercise);
    for (ReadingRule rule : allRules) {
        // The exercise came in by value, so changing its rule leaves the caller's exercise as it
        // was.
        exercise.rule = rule;
        const AnswerKey key = exercise.key();
        // A key without a reading ends the check at once, and its own text for that becomes the
        // failure message.
        if (!key.readable())
            return key.absent;
        // The key's value has the zero error taken out, while the graduations show the reading
        // with the error in it. A caliper length of 50.05 with a zero error of +0.30 stands at
        // 50.35 on the scale; where there is no zero error, 0 is added.
        const double shown = key.value + key.zeroError.value_or(0);
        if (shown < first - slack || shown > last + slack)
            return QStringLiteral("rule %1 reads %2, the graduations run from %3 to %4")
                .arg(static_cast<int>(rule))
                .arg(shown)
                .arg(first)
                .arg(last);
    }
    return {};
}

} // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot named like
// another with _data added fills the table for it, and the test then runs once per row, so the two
// names must stay in step.
class TestExercise : public QObject {
    Q_OBJECT
private slots:
    void sameSeedSameSet();
    void differentSeedsDiffer();
    void readingsInsideGraduations_data();
    void readingsInsideGraduations();
    void readingsDifferWithinASet_data();
    void readingsDifferWithinASet();
    void shuffleMixesTheSameExercises();
    void pictureIsThePagesCopy_data();
    void pictureIsThePagesCopy();
    void newRandomReadingIsTheFirstExercise_data();
    void newRandomReadingIsTheFirstExercise();
    void printedSize_data();
    void printedSize();
    void altTextKeepsTheReading();
    void altTextSaysWhatThePictureShows_data();
    void altTextSaysWhatThePictureShows();
    void altTextWritesTheLocalesNumbers_data();
    void altTextWritesTheLocalesNumbers();
    void caliperBaseIsThePagesCopy();
    void questionText_data();
    void questionText();
};

// Calls makeExercises twice with one request, so state kept between calls or a second source of
// randomness would show as a difference.
void TestExercise::sameSeedSameSet()
{
    const ExerciseRequest request = startupRequest({5, 5, 5}, 1234);
    const std::vector<Exercise> first = makeExercises(request);
    QCOMPARE(first.size(), std::size_t(15));
    QVERIFY(sameSet(first, makeExercises(request)));
}

// Both sets have twelve exercises of the same instruments, so the difference must come from the
// drawn readings and not from the sizes.
void TestExercise::differentSeedsDiffer()
{
    const std::vector<Exercise> one = makeExercises(startupRequest({4, 4, 4}, 1));
    const std::vector<Exercise> two = makeExercises(startupRequest({4, 4, 4}, 2));
    QVERIFY(!sameSet(one, two));
}

void TestExercise::readingsInsideGraduations_data()
{
    QTest::addColumn<Exercise>("base");
    // Replaces the inputs alone; the rule and the other properties stay those of the instrument's
    // start-up exercise, and fields not named in a row's initializer keep their defaults.
    const auto with = [](Instrument instrument, InstrumentInputs inputs) {
        Exercise exercise = startupExercise(instrument);
        exercise.inputs = inputs;
        return exercise;
    };
    const Instrument ruler = Instrument::Ruler;
    QTest::newRow("ruler, start-up") << startupExercise(ruler);
    // The marker position equals the ruler's length, so the base already reads at the far end of
    // the scale.
    QTest::newRow("ruler, R 300 N 40 M 8, marker at its end")
        << with(ruler, RulerInputs{.length = 300, .grids = 40, .minorGrids = 8, .markerPosition = 300});
    QTest::newRow("ruler, R 50 N 3, marker hidden") << with(ruler, RulerInputs{.length = 50, .grids = 3, .markerOn = false});
    QTest::newRow("ruler, inch") << with(ruler, RulerInputs{.minorGrids = 16, .incrementIndex = 0, .metric = false});
    QTest::newRow("ruler, by 1 from 7, first major tick 4")
        << with(ruler, RulerInputs{.grids = 57, .minorGrids = 5, .firstMajor = 4, .startValue = 7, .incrementIndex = 0});
    QTest::newRow("ruler, by 5, minor grids 3, short")
        << with(ruler, RulerInputs{.length = 77, .grids = 13, .minorGrids = 3, .incrementIndex = 1});
    const Instrument cylinder = Instrument::Cylinder;
    QTest::newRow("cylinder, start-up") << startupExercise(cylinder);
    // The highest level is H - 20, here 1, which the base already has, so level 0 is the one other
    // place for the liquid.
    QTest::newRow("cylinder, one level left") << with(cylinder, CylinderInputs{.H = 21, .L = 1, .showLiquid = false});
    // Numbering from the bottom takes D = -1 together with O = H - 10, so a row that changes H
    // must set O to match, here 270 for 280.
    QTest::newRow("burette, numbered from the bottom, by 1")
        << with(cylinder, CylinderInputs{.H = 280, .G = 37, .m = 4, .S = 3, .V = 20, .incIndex = 0, .B = 1, .O = 270,
                                          .D = -1});
    QTest::newRow("cylinder, numbered from the bottom, by 5")
        << with(cylinder, CylinderInputs{.H = 200, .G = 60, .m = 6, .V = 90, .incIndex = 1, .O = 190, .D = -1});
    const Instrument balance = Instrument::Balance;
    QTest::newRow("balance, start-up") << startupExercise(balance);
    QTest::newRow("balance, riders at their ends, hidden") << with(balance, BalanceInputs{false, {100, 100, 1000}});
    const Instrument thermometer = Instrument::Thermometer;
    QTest::newRow("thermometer, start-up") << startupExercise(thermometer);
    QTest::newRow("thermometer, shortest, hidden at the top")
        << with(thermometer, ThermometerInputs{.height = 150, .lowest = 50, .highest = 70,
                                               .scale = ThermometerScale::Both, .showLiquid = false, .level = 150});
    // The marking {2, 5} gives divisions of two tenths of a degree, hence fifths, with a number
    // every 5 degrees.
    QTest::newRow("thermometer, below zero, fifths")
        << with(thermometer, ThermometerInputs{.height = 330, .lowest = -50, .highest = -30, .marking = {2, 5}});
    QTest::newRow("thermometer, Fahrenheit")
        << with(thermometer, ThermometerInputs{.scale = ThermometerScale::Fahrenheit});
    const Instrument caliper = Instrument::Caliper;
    QTest::newRow("caliper, start-up") << startupExercise(caliper);
    // Length and zero error both count in least counts. With 20 divisions that is 0.05 mm, so 3000
    // is 150 mm and -10 is -0.5 mm, and the scale shows 149.5 mm.
    QTest::newRow("caliper, twentieths, full scale, negative zero error")
        << with(caliper, CaliperInputs{.divisions = 20, .length = 3000, .zeroError = -10});
    QTest::newRow("caliper, closed, positive zero error") << with(caliper, CaliperInputs{.length = 0, .zeroError = 10});
}

// Over many sets, every exercise reads a new reading between its first
// graduation and its last by every rule: never a key below the first number
// or above the last.
void TestExercise::readingsInsideGraduations()
{
    QFETCH(Exercise, base);
    ExerciseRequest request;
    request.bases[int(base.instrument())] = base;
    request.counts[int(base.instrument())] = 30;
    // Forty seeds of thirty exercises give 1200 readings for each row. The first seed is 0, and
    // the largest, 39 * 7919 = 308841, is far from overflowing 32 bits.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        request.seed = seed * 7919;
        for (const Exercise& exercise : makeExercises(request)) {
            const QString off = keyOffTheGraduations(exercise);
            // The message names the seed, so a failing set can be built again by itself.
            QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(request.seed).arg(off)));
            // The new reading must also show: an exercise whose picture equals the base's fails
            // even when its key lies on the scale.
            QVERIFY(!sameInputs(exercise, base));
        }
    }
}

void TestExercise::readingsDifferWithinASet_data()
{
    QTest::addColumn<ExerciseRequest>("request");
    // The seeds include both ends of the 32-bit range, 0 and 4294967295. Each row asks for 30
    // exercises of every instrument.
    for (const std::uint32_t seed : {0u, 7u, 99999u, 4294967295u})
        QTest::addRow("the most of each, seed %u", seed) << startupRequest({30, 30, 30, 30, 30}, seed);
}

// No two exercises of a set ask for the same answer of the same instrument,
// also where two settings read the same (the start-up cylinder's level rows
// are finer than its tenths): a set of the most exercises the command line
// takes, where the draws most often meet an answer already taken.
void TestExercise::readingsDifferWithinASet()
{
    QFETCH(ExerciseRequest, request);
    // The instrument is part of the entry, because the same answer text from two different
    // instruments is no repeat.
    std::set<std::pair<int, QString>> answers;
    for (const Exercise& exercise : makeExercises(request)) {
        const AnswerKey key = exercise.key();
        // Answers are compared as written text, so two values that are written alike count as the
        // same answer. The C locale keeps that text independent of the machine's settings.
        const QString answer = key.answerText(QLocale::c());
        // emplace gives false in second when the pair is already in the set, which makes a
        // repeated answer fail and names it.
        QVERIFY2(answers.emplace(int(exercise.instrument()), answer).second, qPrintable(answer));
    }
}

// Shows that shuffling changes the order and nothing else: the same seed must give the same
// exercises with shuffle on or off.
void TestExercise::shuffleMixesTheSameExercises()
{
    ExerciseRequest request = startupRequest({6, 6, 6}, 42);
    const std::vector<Exercise> grouped = makeExercises(request);
    request.shuffle = true;
    const std::vector<Exercise> mixed = makeExercises(request);
    // Needed for the matching below: with equal sizes, a partner found for every mixed picture
    // means that no grouped one is left over.
    QCOMPARE(mixed.size(), grouped.size());
    QVERIFY(!sameSet(mixed, grouped));
    QList<QImage> groupedPictures;
    for (const Exercise& exercise : grouped)
        groupedPictures.append(exercisePicture(exercise, 1));
    // removeOne takes out a single match, so a picture that occurs twice in the mixed set must
    // occur twice in the grouped one. QList::contains would let one picture stand for both.
    for (const Exercise& exercise : mixed)
        QVERIFY(groupedPictures.removeOne(exercisePicture(exercise, 1)));
}

void TestExercise::pictureIsThePagesCopy_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("forPrint");
    // The number serves as tab index and as Instrument value alike, so the window's tabs must keep
    // the order of that enum.
    for (int page = 0; page < instrumentCount; ++page) {
        const QString name = instrumentName(static_cast<Instrument>(page));
        QTest::newRow(qPrintable(name + QStringLiteral(", copy"))) << page << false;
        QTest::newRow(qPrintable(name + QStringLiteral(", copy for print"))) << page << true;
    }
}

// The start-up exercise of each page draws what the window's copies take.
void TestExercise::pictureIsThePagesCopy()
{
    QFETCH(int, page);
    QFETCH(bool, forPrint);
    TScalec window;
    // The page is chosen before the action is triggered, since the copy is taken from the page
    // then showing.
    window.TabbedNotebook1->setCurrentIndex(page);
    (forPrint ? window.CopyPrint1 : window.Copy1)->trigger();
    const QImage copy = window.copier.copyim().image();
    const QImage picture = exercisePicture(startupExercise(static_cast<Instrument>(page)), forPrint ? 4 : 1);
    // Size and resolution are checked separately, so a failure says which is off. The resolution
    // needs its own check because QImage's == compares the pixels and not the dots per metre.
    QCOMPARE(picture.size(), copy.size());
    QCOMPARE(picture.dotsPerMeterX(), copy.dotsPerMeterX());
    QVERIFY(picture == copy);
}

void TestExercise::newRandomReadingIsTheFirstExercise_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<std::uint32_t>("seed");
    for (int page = 0; page < instrumentCount; ++page)
        for (std::uint32_t seed : {3u, 2026u})
            QTest::addRow("%s, seed %u", qPrintable(instrumentName(static_cast<Instrument>(page))), seed)
                << page << seed;
}

// Ties the window's action to makeExercises: from the same seed and the start-up settings, the
// first random reading on a page is the exercise a set of one gives.
void TestExercise::newRandomReadingIsTheFirstExercise()
{
    QFETCH(int, page);
    QFETCH(std::uint32_t, seed);
    // The window draws from a generator with the test's seed. A number drawn from it at start-up
    // or on changing the page would shift the reading and break the match.
    TScalec window(nullptr, seededRandom(seed));
    window.TabbedNotebook1->setCurrentIndex(page);
    window.NewRandom1->trigger();
    window.Copy1->trigger();
    // The braces zero the array, so just the page under test gets an exercise and the first draw
    // belongs to it.
    std::array<int, instrumentCount> counts{};
    counts[page] = 1;
    const std::vector<Exercise> exercises = makeExercises(startupRequest(counts, seed));
    QCOMPARE(exercises.size(), std::size_t(1));
    QVERIFY(window.copier.copyim().image() == exercisePicture(exercises.front(), 1));
}

void TestExercise::printedSize_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QSizeF>("millimetres");
    Exercise ruler = startupExercise(Instrument::Ruler);
    // 5.4 pixels a millimetre: 570 x 120 pixels.
    QTest::newRow("ruler, true scale") << ruler << QSizeF(570 / 5.4, 120 / 5.4);
    // The row above holds its own copy, so the change affects only the next one. Without true
    // scale the ruler is sized at 96 dpi like the others: 570 pixels become 150.8 mm instead of
    // 105.6 mm.
    ruler.trueScale = false;
    QTest::newRow("ruler, 96 dpi") << ruler << QSizeF(570 * 25.4 / 96, 120 * 25.4 / 96);
    QTest::newRow("cylinder") << startupExercise(Instrument::Cylinder) << QSizeF(120 * 25.4 / 96, 170 * 25.4 / 96);
    QTest::newRow("balance") << startupExercise(Instrument::Balance) << QSizeF(592 * 25.4 / 96, 225 * 25.4 / 96);
    QTest::newRow("thermometer") << startupExercise(Instrument::Thermometer)
                                 << QSizeF(80 * 25.4 / 96, 366 * 25.4 / 96);
    const Exercise caliper = startupExercise(Instrument::Caliper);
    // The caliper's picture size depends on the measured number font, so the expected pixels come
    // from the layout and not from fixed figures.
    const QSize caliperPixels = caliperLayout(CaliperInputs{}, TextMeasure(caliperNumberFont())).picture;
    QTest::newRow("caliper") << caliper
                             << QSizeF(caliperPixels.width() * 25.4 / 96, caliperPixels.height() * 25.4 / 96);
}

void TestExercise::printedSize()
{
    QFETCH(Exercise, exercise);
    QFETCH(QSizeF, millimetres);
    const QSizeF size = printedSizeMm(exercise);
    QVERIFY2(qAbs(size.width() - millimetres.width()) < 1e-9, qPrintable(QString::number(size.width())));
    QVERIFY2(qAbs(size.height() - millimetres.height()) < 1e-9, qPrintable(QString::number(size.height())));
    // The print picture is four times the pixels at four times the resolution.
    const QImage print = exercisePicture(exercise, 4);
    // The tolerance is wide because QImage stores whole dots per metre. Four times 96 dpi is
    // 15118.1, kept as 15118, so the cylinder's 480 pixels come to 31.7502 mm instead of 31.75 mm.
    QVERIFY(qAbs(print.width() * 1000.0 / print.dotsPerMeterX() - millimetres.width()) < 0.05);
}

// Compares the description of randomly drawn exercises with that of the start-up one. A text that
// named its reading would differ between them; the check for empty text is there because two empty
// texts would also agree.
void TestExercise::altTextKeepsTheReading()
{
    for (const Exercise& exercise : makeExercises(startupRequest({3, 3, 3, 3}, 5))) {
        const QString text = altText(exercise);
        QVERIFY(!text.isEmpty());
        // Another reading of the same settings is described alike.
        QCOMPARE(text, altText(startupExercise(exercise.instrument())));
    }
}

namespace {

// trueScale decides whether a metric ruler's numbers are described in millimetres, so the rows
// that need plain numbers pass false.
Exercise exerciseOf(Instrument instrument, InstrumentInputs inputs, bool trueScale = true)
{
    Exercise exercise = startupExercise(instrument);
    exercise.inputs = inputs;
    exercise.trueScale = trueScale;
    return exercise;
}

// The marking holds tenths of a degree per division, then degrees between numbers: {20, 10} means
// a tick every 2 degrees and a number every 10, and {5, 5} a tick every 0.5 and a number every 5.
ThermometerInputs thermometer(int lowest, int highest, Marking marking, ThermometerScale scale)
{
    ThermometerInputs in;
    in.lowest = lowest;
    in.highest = highest;
    in.marking = marking;
    in.scale = scale;
    return in;
}

} // namespace

// Each description says what the picture's ink shows at that setting: how
// many divisions, where the numbers run from and to and in what unit, as the
// renderer draws them.
void TestExercise::altTextSaysWhatThePictureShows_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("text");

    QTest::newRow("ruler, start-up: millimetres at true scale")
        << startupExercise(Instrument::Ruler)
        << QStringLiteral("A metric ruler with 100 divisions and a major tick every 10 divisions, numbered from 0 mm "
                          "at the left to 100 mm at the right in steps of 10 mm, and a marker at the point to read.");
    // The 101 ticks have major ones at 5, 15 and so on up to 95, ten in all, so the last number is
    // 20 + 9 * 5 = 65. Without true scale the numbers carry no unit.
    QTest::newRow("ruler, first major tick 5, by 5 from 20, not true to scale")
        << exerciseOf(Instrument::Ruler,
                      RulerInputs{.grids = 100, .minorGrids = 10, .firstMajor = 5, .startValue = 20, .incrementIndex = 1},
                      false)
        << QStringLiteral("A metric ruler with 100 divisions and a major tick every 10 divisions, numbered from 20 at "
                          "the left to 65 at the right in steps of 5, and a marker at the point to read.");
    QTest::newRow("inch ruler, sixteenths")
        << exerciseOf(Instrument::Ruler,
                      RulerInputs{.grids = 48, .minorGrids = 16, .incrementIndex = 0, .metric = false})
        << QStringLiteral("An inch ruler with 48 divisions and a major tick every 16 divisions, numbered from 0 in at "
                          "the left to 3 in at the right in steps of 1 in, and a marker at the point to read.");
    // Two divisions make three ticks, and the first major tick would be the fifth, so no number is
    // drawn.
    QTest::newRow("ruler too short for a major tick")
        << exerciseOf(Instrument::Ruler, RulerInputs{.grids = 2, .minorGrids = 10, .firstMajor = 5})
        << QStringLiteral("A metric ruler with 2 divisions and a major tick every 10 divisions, without numbers, and "
                          "a marker at the point to read.");

    QTest::newRow("cylinder, start-up: 40 at the top down to 30")
        << startupExercise(Instrument::Cylinder)
        << QStringLiteral("A graduated cylinder holding a liquid, with 10 divisions and a major tick every 10 "
                          "divisions, numbered from 40 mL at the top to 30 mL at the bottom in steps of 10 mL, and "
                          "the liquid's curved surface to read.");
    // Numbered from the bottom: tick 1 is the lowest, and the numbers rise up the cylinder.
    QTest::newRow("cylinder numbered from the bottom")
        << exerciseOf(Instrument::Cylinder, CylinderInputs{.G = 20, .m = 5, .V = 10, .incIndex = 1, .O = 140, .D = -1})
        << QStringLiteral("A graduated cylinder holding a liquid, with 20 divisions and a major tick every 5 "
                          "divisions, numbered from 30 mL at the top to 10 mL at the bottom in steps of 5 mL, and "
                          "the liquid's curved surface to read.");
    // B = 1 alone changes the name to burette and lets the numbers rise downwards, so the same
    // start of 40 ends at 50 and not at 30.
    QTest::newRow("burette: 40 at the top up to 50")
        << exerciseOf(Instrument::Cylinder, CylinderInputs{.B = 1})
        << QStringLiteral("A burette holding a liquid, with 10 divisions and a major tick every 10 divisions, "
                          "numbered from 40 mL at the top to 50 mL at the bottom in steps of 10 mL, and the liquid's "
                          "curved surface to read.");
    // The picture writes the numbers without their signs.
    QTest::newRow("cylinder numbered through zero")
        << exerciseOf(Instrument::Cylinder, CylinderInputs{.G = 40, .m = 10, .V = 20})
        << QStringLiteral("A graduated cylinder holding a liquid, with 40 divisions and a major tick every 10 "
                          "divisions, numbered 20, 10, 0, 10, 20 mL from the top down, and the liquid's curved "
                          "surface to read.");
    // Major ticks no longer than the middle ones carry no number.
    QTest::newRow("cylinder too narrow for numbers")
        << exerciseOf(Instrument::Cylinder, CylinderInputs{.W = 40})
        << QStringLiteral("A graduated cylinder holding a liquid, with 10 divisions and a major tick every 10 "
                          "divisions, without numbers, and the liquid's curved surface to read.");

    // One text for both balance rows: the riders' places are the answer, so moving them must leave
    // the description unchanged.
    const QString balance = QStringLiteral(
        "A triple beam balance with three beams, each numbered from 0 at the left: the top one to 500 g in steps of "
        "100 g, the middle one to 100 g in steps of 10 g, and the bottom one to 10 g in steps of 1 g with a tick "
        "every 0.1 g; a rider on each.");
    QTest::newRow("balance, start-up") << startupExercise(Instrument::Balance) << balance;
    QTest::newRow("balance, riders elsewhere")
        << exerciseOf(Instrument::Balance, BalanceInputs{true, {60, 70, 345}}) << balance;

    QTest::newRow("thermometer, start-up")
        << startupExercise(Instrument::Thermometer)
        << QStringLiteral("A liquid-in-glass thermometer with a scale ticked from -10 °C to 110 °C in divisions of "
                          "2 °C, numbered from -10 °C at the bottom to 110 °C at the top in steps of 10 °C, and the "
                          "top of its liquid column to read.");
    // Ticks stand on whole divisions and numbers on whole numberings inside the marks.
    QTest::newRow("thermometer, marks off the divisions")
        << exerciseOf(Instrument::Thermometer, thermometer(-9, 43, {20, 20}, ThermometerScale::Celsius))
        << QStringLiteral("A liquid-in-glass thermometer with a scale ticked from -8 °C to 42 °C in divisions of "
                          "2 °C, numbered from 0 °C at the bottom to 40 °C at the top in steps of 20 °C, and the top "
                          "of its liquid column to read.");
    QTest::newRow("thermometer, Fahrenheit in half degrees")
        << exerciseOf(Instrument::Thermometer, thermometer(30, 60, {5, 5}, ThermometerScale::Fahrenheit))
        << QStringLiteral("A liquid-in-glass thermometer with a scale ticked from 30 °F to 60 °F in divisions of "
                          "0.5 °F, numbered from 30 °F at the bottom to 60 °F at the top in steps of 5 °F, and the "
                          "top of its liquid column to read.");
    // The Fahrenheit scale has its own steps inside the same marks. -10 °C is 14 °F and 110 °C is
    // 230 °F, so ticks on whole fives run from 15 to 230 and numbers on whole twenties from 20 to
    // 220.
    QTest::newRow("thermometer, both scales")
        << exerciseOf(Instrument::Thermometer, thermometer(-10, 110, {20, 10}, ThermometerScale::Both))
        << QStringLiteral("A liquid-in-glass thermometer with a scale ticked from -10 °C to 110 °C in divisions of "
                          "2 °C, numbered from -10 °C at the bottom to 110 °C at the top in steps of 10 °C, and "
                          "beside it a Fahrenheit scale ticked from 15 °F to 230 °F in divisions of 5 °F, numbered "
                          "from 20 °F at the bottom to 220 °F at the top in steps of 20 °F, and the top of its liquid "
                          "column to read.");

    QTest::newRow("caliper, tenths")
        << startupExercise(Instrument::Caliper)
        << QStringLiteral("The scales of a vernier caliper, magnified: a main scale in millimetres numbered in "
                          "centimetres, and below it a vernier scale numbered 0 to 10 with a least count of 0.1 mm: "
                          "10 divisions over 9 mm.");
    // Twenty divisions over 19 mm are 0.95 mm each, which is 0.05 mm short of a main division and
    // gives the least count. The zero error is set but does not appear in the text.
    QTest::newRow("caliper, twentieths")
        << exerciseOf(Instrument::Caliper, CaliperInputs{.divisions = 20, .zeroError = 4})
        << QStringLiteral("The scales of a vernier caliper, magnified: a main scale in millimetres numbered in "
                          "centimetres, and below it a vernier scale numbered 0 to 10 with a least count of 0.05 mm: "
                          "20 divisions over 19 mm.");
}

void TestExercise::altTextSaysWhatThePictureShows()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, text);
    // In full: a long text compared by QCOMPARE is cut short in its message.
    const QString actual = altText(exercise);
    QVERIFY2(actual == text, qPrintable(QStringLiteral("\n   Actual: %1\n Expected: %2").arg(actual, text)));
}

// Numbers inside the sentences take the locale's decimal separator.
void TestExercise::altTextWritesTheLocalesNumbers_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("number");
    QTest::newRow("balance") << startupExercise(Instrument::Balance) << QStringLiteral("a tick every 0,1 g");
    QTest::newRow("thermometer")
        << exerciseOf(Instrument::Thermometer, thermometer(30, 60, {5, 5}, ThermometerScale::Celsius))
        << QStringLiteral("in divisions of 0,5 °C");
    QTest::newRow("caliper") << exerciseOf(Instrument::Caliper, CaliperInputs{.divisions = 20})
                             << QStringLiteral("a least count of 0,05 mm");
}

// Sets the default locale to German for the one call, since altText takes no locale of its own.
void TestExercise::altTextWritesTheLocalesNumbers()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, number);
    // A default-constructed QLocale is a copy of the current default, kept here to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = altText(exercise);
    // Restored before the checks, because a failing QVERIFY2 returns from the function at once and
    // would leave the German locale to the tests that follow.
    QLocale::setDefault(before);
    QVERIFY2(text.contains(number), qPrintable(text));
    // Looks for a point between two digits, so the full stops that end sentences do not count.
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))), qPrintable(text));
}

void TestExercise::questionText_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("question");
    QTest::newRow("cylinder") << startupExercise(Instrument::Cylinder)
                              << QStringLiteral("What volume does the graduated cylinder show? Give your answer in mL.");
    Exercise burette = startupExercise(Instrument::Cylinder);
    // std::get throws when the variant holds another type, so this relies on the cylinder's
    // start-up exercise holding CylinderInputs.
    std::get<CylinderInputs>(burette.inputs).B = 1;
    QTest::newRow("burette") << burette
                             << QStringLiteral("What volume does the burette show? Give your answer in mL.");
    QTest::newRow("balance") << startupExercise(Instrument::Balance)
                             << QStringLiteral("What mass does the triple beam balance show? Give your answer in g.");
    QTest::newRow("caliper") << startupExercise(Instrument::Caliper)
                             << QStringLiteral("What length does the vernier caliper show? Give your answer in mm.");
    Exercise zeroError = startupExercise(Instrument::Caliper);
    // The zero error counts in least counts: -3 * 0.05 mm gives the -0.15 mm that the question
    // must state.
    zeroError.inputs = CaliperInputs{.divisions = 20, .zeroError = -3};
    QTest::newRow("caliper with a zero error")
        << zeroError
        << QStringLiteral("With its jaws closed, this caliper reads -0.15 mm. What length does the vernier caliper show? "
                          "Give your answer in mm.");
    // The unit is taken from the exercise's key, so question and answer must agree on it.
    const Exercise ruler = startupExercise(Instrument::Ruler);
    QTest::newRow("ruler") << ruler
                           << QStringLiteral("What length does the ruler show at the marker? Give your answer in %1.")
                                  .arg(ruler.key().unit);
    QTest::newRow("thermometer") << startupExercise(Instrument::Thermometer)
                                 << QStringLiteral("What temperature does the thermometer show? Give your answer in °C.");
    Exercise fahrenheit = startupExercise(Instrument::Thermometer);
    std::get<ThermometerInputs>(fahrenheit.inputs).scale = ThermometerScale::Fahrenheit;
    QTest::newRow("thermometer, Fahrenheit")
        << fahrenheit << QStringLiteral("What temperature does the thermometer show? Give your answer in °F.");
    // With both scales drawn, the question asks for Celsius.
    Exercise both = startupExercise(Instrument::Thermometer);
    std::get<ThermometerInputs>(both.inputs).scale = ThermometerScale::Both;
    QTest::newRow("thermometer, both scales")
        << both << QStringLiteral("What temperature does the thermometer show? Give your answer in °C.");
}

void TestExercise::questionText()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, question);
    // The leading :: picks the free function; the test slot of the same name would hide it inside
    // the class.
    QCOMPARE(::questionText(exercise), question);
}

// The caliper page's settings and number font, whatever they are, make the
// base of its exercises: the same picture as the page's copies, and its key.
void TestExercise::caliperBaseIsThePagesCopy()
{
    TScalec window;
    window.TabbedNotebook1->setCurrentIndex(int(Instrument::Caliper));
    CaliperPage* page = window.caliperPage;
    // Setting the index in code does not make QComboBox emit activated, which is kept for a user's
    // choice, so the signal is sent by hand below. Index 1 gives the vernier with a least count of
    // 0.05 mm.
    page->lccb()->setCurrentIndex(1);
    emit page->lccb()->activated(1);
    page->findChild<QScrollBar*>(QStringLiteral("ppmsb"))->setValue(27);
    page->zerosb()->setValue(6);
    page->readsb()->setValue(1001);
    // Queued before the click, because the font dialog holds up click() until it is closed. The
    // timer fires inside the dialog's own event loop, finds it as the active modal widget and
    // accepts it.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 15, QFont::Bold));
        dialog->accept();
    });
    page->findChild<QAbstractButton*>(QStringLiteral("Fontbt"))->click();
    // 15 points at 96 dpi are 15 * 96 / 72 = 20 pixels, held as a negative Height. This also
    // proves that the dialog's choice has reached the page before the base is taken.
    QCOMPARE(page->Font1.Height, -20);
    const Exercise base = window.pageExercises()[int(Instrument::Caliper)];
    window.Copy1->trigger();
    QVERIFY(window.copier.copyim().image() == exercisePicture(base, 1));
    window.CopyPrint1->trigger();
    QVERIFY(window.copier.copyim().image() == exercisePicture(base, 4));
    // The scroll bars count in least counts of 0.05 mm: 1001 is 50.05 mm and 6 is 0.30 mm, which
    // add up to the reading of 50.35 mm. The accepted range is one least count either side of the
    // length.
    QCOMPARE(base.key().fullText(QLocale::c()),
             QStringLiteral("Caliper reads 50.35 mm, zero error +0.30 mm, length 50.05 mm (accept 50.00 to 50.10)"));
}

// Supplies a main with a QApplication, which the windows and fonts used here need. The moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
