/*
 * Checks the exact arithmetic behind a scale reading in four separate tables: a pixel becomes a
 * place counted in ticks from the first, the place becomes a number, and the number is written
 * with a fitting count of decimals. Each stage gets hand-written input instead of the previous
 * stage's output, so a failing row points at one stage. Qt Test calls the slot ending in _data
 * first to fill a table, then runs the test of the same name once per row.
 */
#include "canvas/graduation.h"

#include <QtTest>

// QTest::addColumn and QFETCH need a type known to Qt's meta-type system; the macro has to stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(Fraction)
Q_DECLARE_METATYPE(Numbering)

namespace {

Fraction ratio(long long numerator, long long denominator = 1)
{
    return {numerator, denominator};
}

} // namespace

// Where a pixel lies among a picture's ticks, what a numbering reads there,
// and how a reading is written.
class TestGraduation : public QObject {
    Q_OBJECT
private slots:
    void place_data();
    void place();
    void valueAt_data();
    void valueAt();
    void decimals_data();
    void decimals();
    void decimalText_data();
    void decimalText();
};

void TestGraduation::place_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("intervals");
    QTest::addColumn<int>("at");
    QTest::addColumn<Fraction>("expected");
    // Pitch 5.4: ticks on 0, 5, 10, 16, ... 194 (tick 36), 199 (tick 37), ... 540.
    QTest::newRow("on the first tick") << 540 << 100 << 0 << ratio(0);
    QTest::newRow("on a tick") << 540 << 100 << 194 << ratio(36);
    // Between ticks the drawn pixels count, not the pitch: 194 and 199 are 5 apart, so pixel 195
    // lies at 36 + 1/5 = 181/5.
    QTest::newRow("a pixel past a tick, five before the next") << 540 << 100 << 195 << ratio(181, 5);
    QTest::newRow("on the last tick") << 540 << 100 << 540 << ratio(100);
    QTest::newRow("before the first tick, at the exact pitch") << 540 << 100 << -5 << ratio(-25, 27);
    // Counted on from the last tick's pixel: 5 pixels at 5.4 each give 100 + 25/27 = 2725/27.
    QTest::newRow("beyond the last tick, at the exact pitch") << 540 << 100 << 545 << ratio(2725, 27);
    // Pitch just below 8/3: the last ticks stand on 37 and 39, not 37 and 40.
    QTest::newRow("truncated pitch: on the last tick") << 40 << 15 << 39 << ratio(15);
    QTest::newRow("truncated pitch: between two ticks two apart") << 40 << 15 << 38 << ratio(29, 2);
    // The origin is pixel 39, where the last tick is drawn, not the exact 40: 15 + 1 / (8/3) =
    // 123/8.
    QTest::newRow("truncated pitch: past the last tick") << 40 << 15 << 40 << ratio(123, 8);
    // Pitch 0.4: ticks 0 to 2 share pixel 0, 3 and 4 pixel 1, 5 to 7 pixel 2.
    QTest::newRow("three ticks on one pixel") << 40 << 100 << 0 << ratio(1);
    // A pixel shared by several ticks stands for their middle: (3 + 4) / 2 = 7/2.
    QTest::newRow("two ticks on one pixel") << 40 << 100 << 1 << ratio(7, 2);
    QTest::newRow("three ticks on the next pixel") << 40 << 100 << 2 << ratio(6);
    QTest::newRow("the last tick alone on its pixel") << 40 << 100 << 40 << ratio(100);
    // Pitch 140 / 3: ticks on 0, 46, 93 and 139.
    QTest::newRow("between truncated ticks") << 140 << 3 << 100 << ratio(99, 46);
    QTest::newRow("on the truncated last tick") << 140 << 3 << 139 << ratio(3);
    QTest::newRow("where the exact last tick would stand") << 140 << 3 << 140 << ratio(423, 140);
}

void TestGraduation::place()
{
    // QFETCH finds a column by the variable's name and type, so both must match the addColumn
    // call.
    QFETCH(int, span);
    QFETCH(int, intervals);
    QFETCH(int, at);
    QFETCH(Fraction, expected);
    const Fraction actual = Graduation(span, intervals).place(at);
    // Comparing the parts separately also pins the form: lowest terms, with any minus sign in the
    // numerator. An equal but unreduced fraction would fail.
    QCOMPARE(actual.numerator, expected.numerator);
    QCOMPARE(actual.denominator, expected.denominator);
}

void TestGraduation::valueAt_data()
{
    QTest::addColumn<Numbering>("numbering");
    QTest::addColumn<Fraction>("place");
    QTest::addColumn<Fraction>("expected");
    QTest::newRow("first major tick reads the start") << Numbering{55, 5, 10, 1} << ratio(0) << ratio(55);
    QTest::newRow("next major tick adds the increment") << Numbering{55, 5, 10, 1} << ratio(10) << ratio(60);
    QTest::newRow("linear between ticks") << Numbering{0, 10, 10, 1} << ratio(181, 5) << ratio(181, 5);
    // Ticks are numbered from 1 but places from 0, so the third tick, which reads 0, is at place
    // 2; place 0 is two steps of 10/10 lower.
    QTest::newRow("ticks before the first major one read less")
        << Numbering{0, 10, 10, 3} << ratio(0) << ratio(-2);
    // Each tick takes off 10/10, so the reading is 40 - 50/7 = 230/7.
    QTest::newRow("falling numbering") << Numbering{40, -10, 10, 1} << ratio(50, 7) << ratio(230, 7);
    QTest::newRow("inch: sixteen ticks to a number") << Numbering{0, 1, 16, 1} << ratio(17) << ratio(17, 16);
    // Tick 1 is already major when tick 5 is and every second tick is.
    QTest::newRow("first major tick before the named one") << Numbering{7, 10, 2, 5} << ratio(0) << ratio(7);
}

void TestGraduation::valueAt()
{
    QFETCH(Numbering, numbering);
    QFETCH(Fraction, place);
    QFETCH(Fraction, expected);
    const Fraction actual = numbering.valueAt(place);
    QCOMPARE(actual.numerator, expected.numerator);
    QCOMPARE(actual.denominator, expected.denominator);
}

void TestGraduation::decimals_data()
{
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("minors");
    QTest::addColumn<int>("decimals");
    // A tenth of increment / minors: its first digit's place.
    QTest::newRow("10 over 10 ticks: 0.1") << 10 << 10 << 1;
    QTest::newRow("5 over 10 ticks: 0.05") << 5 << 10 << 2;
    QTest::newRow("1 over 10 ticks: 0.01") << 1 << 10 << 2;
    QTest::newRow("10 over 2 ticks: 0.5") << 10 << 2 << 1;
    // Only the first nonzero digit decides, so 0.25 asks for one decimal, not two.
    QTest::newRow("10 over 4 ticks: 0.25") << 10 << 4 << 1;
    QTest::newRow("5 over 2 ticks: 0.25") << 5 << 2 << 1;
    QTest::newRow("1 over 16 ticks: 0.00625") << 1 << 16 << 3;
    QTest::newRow("10 over 16 ticks: 0.0625") << 10 << 16 << 2;
    QTest::newRow("falling numbers read alike") << -10 << 10 << 1;
}

void TestGraduation::decimals()
{
    QFETCH(int, increment);
    QFETCH(int, minors);
    QFETCH(int, decimals);
    // The outer parentheses keep the preprocessor from splitting the macro's argument at the
    // commas inside the braces.
    QCOMPARE((Numbering{0, increment, minors, 1}.decimals()), decimals);
}

void TestGraduation::decimalText_data()
{
    QTest::addColumn<Fraction>("value");
    QTest::addColumn<int>("decimals");
    // Qt Test stores a string literal in a row as a QString, which fits this column.
    QTest::addColumn<QString>("text");
    QTest::newRow("whole number, one decimal") << ratio(36) << 1 << "36.0";
    QTest::newRow("rounded down") << ratio(230, 7) << 1 << "32.9";
    QTest::newRow("rounded up") << ratio(1015, 811) << 3 << "1.252";
    QTest::newRow("half rounds away from zero") << ratio(17, 16) << 3 << "1.063";
    QTest::newRow("negative half rounds away from zero") << ratio(-1, 20) << 1 << "-0.1";
    // -1/30 rounds to zero at one decimal, so the sign has to follow the rounded value, not the
    // fraction.
    QTest::newRow("small negative value is no -0") << ratio(-1, 30) << 1 << "0.0";
    QTest::newRow("small negative value is no -0 without decimals") << ratio(-1, 3) << 0 << "0";
    QTest::newRow("negative value") << ratio(-25, 27) << 1 << "-0.9";
    QTest::newRow("leading zeros of the decimals") << ratio(1, 100) << 2 << "0.01";
    QTest::newRow("no decimals") << ratio(-7, 2) << 0 << "-4";
    // 1999/200 is 9.995; rounding the tenths carries over and lengthens the whole part.
    QTest::newRow("carry into the whole part") << ratio(1999, 200) << 1 << "10.0";
}

void TestGraduation::decimalText()
{
    QFETCH(Fraction, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // the class.
    QCOMPARE(::decimalText(value, decimals), text);
}

// The rows need only plain values, so no application object is created.
QTEST_APPLESS_MAIN(TestGraduation)
#include "tst_graduation.moc"
