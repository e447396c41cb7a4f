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

ExerciseRequest startupRequest(std::array<int, instrumentCount> counts, std::uint32_t seed)
{
    ExerciseRequest request;
    request.bases = startupExercises();
    request.counts = counts;
    request.seed = seed;
    return request;
}

bool sameInputs(const Exercise& a, const Exercise& b)
{
    return exercisePicture(a, 1) == exercisePicture(b, 1);
}

// The readings of a set, in order, as their pictures: two sets are the same
// set when every picture is.
bool sameSet(const std::vector<Exercise>& a, const std::vector<Exercise>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].instrument() != b[i].instrument() || !sameInputs(a[i], b[i]))
            return false;
    return true;
}

// Whether `exercise` reads somewhere on its graduations, as the page's bars allow.
bool readsInsideGraduations(const Exercise& exercise)
{
    if (const auto* ruler = std::get_if<RulerInputs>(&exercise.inputs)) {
        const MarkerSpan span = graduatedMarkerSpan(*ruler);
        return ruler->markerOn && ruler->markerPosition >= span.first && ruler->markerPosition <= span.last
            && ruler->markerPosition <= ruler->length;
    }
    if (const auto* cylinder = std::get_if<CylinderInputs>(&exercise.inputs))
        return cylinder->showLiquid && cylinder->L >= 0 && cylinder->L <= highestLevel(cylinder->H);
    if (const auto* thermometer = std::get_if<ThermometerInputs>(&exercise.inputs)) {
        const AnswerKey key = thermometerKey(*thermometer, ReadingRule::TenthOfDivision);
        return thermometer->showLiquid && thermometer->level >= 0 && thermometer->level <= thermometer->height
            && key.value >= thermometer->lowest && key.value <= thermometer->highest;
    }
    if (const auto* caliper = std::get_if<CaliperInputs>(&exercise.inputs)) {
        const int shown = caliper->length + caliper->zeroError;
        return caliper->length >= 0 && shown >= 0 && shown <= caliperRangeCounts(*caliper);
    }
    const auto& balance = std::get<BalanceInputs>(exercise.inputs);
    for (int i = 0; i < 3; ++i) {
        const int offset = balance.riderpos[i];
        if (offset < 0 || offset % riderOffsetPerPosition[i] != 0
            || offset / riderOffsetPerPosition[i] > riderLastPosition[i])
            return false;
    }
    return balance.showRiders;
}

} // namespace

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
    void thermometerAltText();
    void caliperBaseIsThePagesCopy();
    void questionText_data();
    void questionText();
};

void TestExercise::sameSeedSameSet()
{
    const ExerciseRequest request = startupRequest({5, 5, 5}, 1234);
    const std::vector<Exercise> first = makeExercises(request);
    QCOMPARE(first.size(), std::size_t(15));
    QVERIFY(sameSet(first, makeExercises(request)));
}

void TestExercise::differentSeedsDiffer()
{
    const std::vector<Exercise> one = makeExercises(startupRequest({4, 4, 4}, 1));
    const std::vector<Exercise> two = makeExercises(startupRequest({4, 4, 4}, 2));
    QVERIFY(!sameSet(one, two));
}

void TestExercise::readingsInsideGraduations_data()
{
    QTest::addColumn<Exercise>("base");
    const Exercise ruler = startupExercise(Instrument::Ruler);
    QTest::newRow("ruler, start-up") << ruler;
    Exercise shortRuler = ruler;
    shortRuler.inputs = RulerInputs{.length = 300, .grids = 40, .minorGrids = 8, .markerPosition = 300};
    QTest::newRow("ruler, R 300 N 40 M 8, marker at its end") << shortRuler;
    Exercise hidden = ruler;
    hidden.inputs = RulerInputs{.length = 50, .grids = 3, .markerOn = false};
    QTest::newRow("ruler, R 50 N 3, marker hidden") << hidden;
    Exercise cylinder = startupExercise(Instrument::Cylinder);
    QTest::newRow("cylinder, start-up") << cylinder;
    cylinder.inputs = CylinderInputs{.H = 21, .L = 1, .showLiquid = false};
    QTest::newRow("cylinder, one level left") << cylinder;
    Exercise balance = startupExercise(Instrument::Balance);
    QTest::newRow("balance, start-up") << balance;
    balance.inputs = BalanceInputs{false, {100, 100, 1000}};
    QTest::newRow("balance, riders at their ends, hidden") << balance;
    Exercise thermometer = startupExercise(Instrument::Thermometer);
    QTest::newRow("thermometer, start-up") << thermometer;
    thermometer.inputs = ThermometerInputs{.height = 150, .lowest = 50, .highest = 70,
                                           .scale = ThermometerScale::Both, .showLiquid = false, .level = 150};
    QTest::newRow("thermometer, shortest, hidden at the top") << thermometer;
    Exercise caliper = startupExercise(Instrument::Caliper);
    QTest::newRow("caliper, start-up") << caliper;
    caliper.inputs = CaliperInputs{.divisions = 20, .length = 3000, .zeroError = -10};
    QTest::newRow("caliper, twentieths, full scale, negative zero error") << caliper;
    caliper.inputs = CaliperInputs{.length = 0, .zeroError = 10};
    QTest::newRow("caliper, closed, positive zero error") << caliper;
}

void TestExercise::readingsInsideGraduations()
{
    QFETCH(Exercise, base);
    ExerciseRequest request;
    request.bases[int(base.instrument())] = base;
    request.counts[int(base.instrument())] = 30;
    for (std::uint32_t seed : {0u, 7u, 99999u}) {
        request.seed = seed;
        for (const Exercise& exercise : makeExercises(request)) {
            QVERIFY(readsInsideGraduations(exercise));
            QVERIFY(!sameInputs(exercise, base));
        }
    }
}

void TestExercise::readingsDifferWithinASet_data()
{
    QTest::addColumn<ExerciseRequest>("request");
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
    std::set<std::pair<int, QString>> answers;
    for (const Exercise& exercise : makeExercises(request)) {
        const AnswerKey key = exercise.key();
        const QString answer = key.answerText(QLocale::c());
        QVERIFY2(answers.emplace(int(exercise.instrument()), answer).second, qPrintable(answer));
    }
}

void TestExercise::shuffleMixesTheSameExercises()
{
    ExerciseRequest request = startupRequest({6, 6, 6}, 42);
    const std::vector<Exercise> grouped = makeExercises(request);
    request.shuffle = true;
    const std::vector<Exercise> mixed = makeExercises(request);
    QCOMPARE(mixed.size(), grouped.size());
    QVERIFY(!sameSet(mixed, grouped));
    QList<QImage> groupedPictures;
    for (const Exercise& exercise : grouped)
        groupedPictures.append(exercisePicture(exercise, 1));
    for (const Exercise& exercise : mixed)
        QVERIFY(groupedPictures.removeOne(exercisePicture(exercise, 1)));
}

void TestExercise::pictureIsThePagesCopy_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("forPrint");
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
    window.TabbedNotebook1->setCurrentIndex(page);
    (forPrint ? window.CopyPrint1 : window.Copy1)->trigger();
    const QImage copy = window.copier.copyim().image();
    const QImage picture = exercisePicture(startupExercise(static_cast<Instrument>(page)), forPrint ? 4 : 1);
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

void TestExercise::newRandomReadingIsTheFirstExercise()
{
    QFETCH(int, page);
    QFETCH(std::uint32_t, seed);
    TScalec window(nullptr, seededRandom(seed));
    window.TabbedNotebook1->setCurrentIndex(page);
    window.NewRandom1->trigger();
    window.Copy1->trigger();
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
    ruler.trueScale = false;
    QTest::newRow("ruler, 96 dpi") << ruler << QSizeF(570 * 25.4 / 96, 120 * 25.4 / 96);
    QTest::newRow("cylinder") << startupExercise(Instrument::Cylinder) << QSizeF(120 * 25.4 / 96, 170 * 25.4 / 96);
    QTest::newRow("balance") << startupExercise(Instrument::Balance) << QSizeF(592 * 25.4 / 96, 225 * 25.4 / 96);
    QTest::newRow("thermometer") << startupExercise(Instrument::Thermometer)
                                 << QSizeF(80 * 25.4 / 96, 366 * 25.4 / 96);
    const Exercise caliper = startupExercise(Instrument::Caliper);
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
    QVERIFY(qAbs(print.width() * 1000.0 / print.dotsPerMeterX() - millimetres.width()) < 0.05);
}

void TestExercise::altTextKeepsTheReading()
{
    for (const Exercise& exercise : makeExercises(startupRequest({3, 3, 3, 3}, 5))) {
        const QString text = altText(exercise);
        QVERIFY(!text.isEmpty());
        // Another reading of the same settings is described alike.
        QCOMPARE(text, altText(startupExercise(exercise.instrument())));
    }
}

// The thermometer's description names its scale, not where its liquid stands.
void TestExercise::thermometerAltText()
{
    Exercise exercise = startupExercise(Instrument::Thermometer);
    QCOMPARE(altText(exercise),
             QStringLiteral("A liquid-in-glass thermometer with a scale from -10 to 110 °C in divisions of 2 °C, "
                            "numbered every 10 °C, and the top of its liquid column to read."));
    auto& in = std::get<ThermometerInputs>(exercise.inputs);
    in.level = 250;
    in.scale = ThermometerScale::Both;
    in.marking = {5, 5};
    QCOMPARE(altText(exercise),
             QStringLiteral("A liquid-in-glass thermometer with a scale from -10 to 110 °C in divisions of 0.5 °C, "
                            "numbered every 5 °C, a Fahrenheit scale beside it, and the top of its liquid column "
                            "to read."));
}

void TestExercise::questionText_data()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<QString>("question");
    QTest::newRow("cylinder") << startupExercise(Instrument::Cylinder)
                              << QStringLiteral("What volume does the graduated cylinder show? Give your answer in mL.");
    Exercise burette = startupExercise(Instrument::Cylinder);
    std::get<CylinderInputs>(burette.inputs).B = 1;
    QTest::newRow("burette") << burette
                             << QStringLiteral("What volume does the burette show? Give your answer in mL.");
    QTest::newRow("balance") << startupExercise(Instrument::Balance)
                             << QStringLiteral("What mass does the triple beam balance show? Give your answer in g.");
    QTest::newRow("caliper") << startupExercise(Instrument::Caliper)
                             << QStringLiteral("What length does the vernier caliper show? Give your answer in mm.");
    Exercise zeroError = startupExercise(Instrument::Caliper);
    zeroError.inputs = CaliperInputs{.divisions = 20, .zeroError = -3};
    QTest::newRow("caliper with a zero error")
        << zeroError
        << QStringLiteral("With its jaws closed, this caliper reads -0.15 mm. What length does the vernier caliper show? "
                          "Give your answer in mm.");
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
    Exercise both = startupExercise(Instrument::Thermometer);
    std::get<ThermometerInputs>(both.inputs).scale = ThermometerScale::Both;
    QTest::newRow("thermometer, both scales")
        << both << QStringLiteral("What temperature does the thermometer show? Give your answer in °C.");
}

void TestExercise::questionText()
{
    QFETCH(Exercise, exercise);
    QFETCH(QString, question);
    QCOMPARE(::questionText(exercise), question);
}

// The caliper page's settings and number font, whatever they are, make the
// base of its exercises: the same picture as the page's copies, and its key.
void TestExercise::caliperBaseIsThePagesCopy()
{
    TScalec window;
    window.TabbedNotebook1->setCurrentIndex(int(Instrument::Caliper));
    CaliperPage* page = window.caliperPage;
    page->lccb()->setCurrentIndex(1);
    emit page->lccb()->activated(1);
    page->findChild<QScrollBar*>(QStringLiteral("ppmsb"))->setValue(27);
    page->zerosb()->setValue(6);
    page->readsb()->setValue(1001);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 15, QFont::Bold));
        dialog->accept();
    });
    page->findChild<QAbstractButton*>(QStringLiteral("Fontbt"))->click();
    QCOMPARE(page->Font1.Height, -20);
    const Exercise base = window.pageExercises()[int(Instrument::Caliper)];
    window.Copy1->trigger();
    QVERIFY(window.copier.copyim().image() == exercisePicture(base, 1));
    window.CopyPrint1->trigger();
    QVERIFY(window.copier.copyim().image() == exercisePicture(base, 4));
    QCOMPARE(base.key().fullText(QLocale::c()),
             QStringLiteral("Caliper reads 50.35 mm, zero error +0.30 mm, length 50.05 mm (accept 50.00 to 50.10)"));
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
