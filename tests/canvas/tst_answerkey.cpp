/*
 * Checks how a raw reading becomes an answer: rounded to a step, given an accepted range either
 * side, then written as text. Tables of rows feed the free functions roundToStep, stepDecimals and
 * machineNumber, and the key that readingKey builds from a reading, a step and the span of one
 * pixel. Most text is compared in the C locale, so the expected strings hold on any machine;
 * locales and machineNumber bring in others on purpose.
 */
#include "canvas/answerkey.h"

#include <QtTest>

Q_DECLARE_METATYPE(AnswerKey)

// How a reading is rounded to its rule's step, written for people and for
// programs, and how wide its accepted range is.
class TestAnswerKey : public QObject {
    Q_OBJECT
private slots:
    void roundsToStep_data();
    void roundsToStep();
    void stepDecimals_data();
    void stepDecimals();
    void fractions_data();
    void fractions();
    void range_data();
    void range();
    void texts();
    void locales_data();
    void locales();
    void machineNumber_data();
    void machineNumber();
};

void TestAnswerKey::roundsToStep_data()
{
    // Each expected value is the nearest whole number of steps, times the step: 19.83 / 0.05 is
    // 396.6, so 397 steps or 19.85; 1.3 / 0.125 is 10.4, so 10 steps or 1.25. A tie goes away from
    // zero. 36.15 and 0.1 have no exact binary form, so their quotient may fall a hair beside
    // 361.5, and the row still wants 36.2.
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("expected");
    QTest::newRow("down to a tenth") << 36.14 << 0.1 << 36.1;
    QTest::newRow("a half step goes up") << 36.15 << 0.1 << 36.2;
    QTest::newRow("a negative half step goes down") << -36.15 << 0.1 << -36.2;
    QTest::newRow("a twentieth, not finer") << 19.83 << 0.05 << 19.85;
    QTest::newRow("on a half of a twentieth") << 19.825 << 0.05 << 19.85;
    QTest::newRow("a fifth of a division of 10") << 36.3 << 2.0 << 36.0;
    QTest::newRow("a whole step stays") << 76.0 << 0.1 << 76.0;
    QTest::newRow("an eighth of a unit") << 1.3 << 0.125 << 1.25;
    QTest::newRow("a third, no finite decimals") << 0.5 << 1.0 / 3 << 2.0 / 3;
}

void TestAnswerKey::roundsToStep()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(double, expected);
    // QCOMPARE on doubles allows a tiny relative difference, so the last bits of the product do
    // not matter here.
    QCOMPARE(roundToStep(value, step), expected);
}

void TestAnswerKey::stepDecimals_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    QTest::newRow("a tenth") << 0.1 << 1;
    QTest::newRow("a twentieth") << 0.05 << 2;
    QTest::newRow("a quarter") << 0.25 << 2;
    QTest::newRow("an eighth") << 0.125 << 3;
    // 1 / 160 is 0.00625, which takes five decimals to write in full. A third never ends, so there
    // the count need only keep neighbouring multiples apart: 0.3, 0.7, 1.0. For a thirtieth one
    // decimal would write both 0.067 and 0.1 as 0.1, hence two.
    QTest::newRow("a tenth of a sixteenth") << 1.0 / 160 << 5;
    QTest::newRow("whole") << 2.0 << 0;
    QTest::newRow("a third: enough to tell multiples apart") << 1.0 / 3 << 1;
    QTest::newRow("a thirtieth") << 1.0 / 30 << 2;
}

void TestAnswerKey::stepDecimals()
{
    QFETCH(double, step);
    QFETCH(int, decimals);
    // The leading :: is needed: inside the class the plain name finds the test slot, not the
    // function under test.
    QCOMPARE(::stepDecimals(step), decimals);
}

void TestAnswerKey::fractions_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("text");
    // The value is taken to the nearest whole part of the denominator and then reduced: 2.3125 x
    // 16 is 37, or 2 and 5/16; 2.9999999 x 16 rounds to 48, or 3. A value that rounds to nothing
    // must lose its minus sign too.
    QTest::newRow("whole and sixteenths") << 2.3125 << 16 << "2 5/16";
    QTest::newRow("reduced") << 0.5 << 16 << "1/2";
    QTest::newRow("whole") << 3.0 << 16 << "3";
    QTest::newRow("zero") << 0.0 << 16 << "0";
    QTest::newRow("a hair below zero is zero") << -1e-12 << 16 << "0";
    QTest::newRow("a hair below a whole number") << 2.9999999 << 16 << "3";
    QTest::newRow("negative") << -1.25 << 16 << "-1 1/4";
    QTest::newRow("eighths") << 1.375 << 8 << "1 3/8";
}

void TestAnswerKey::fractions()
{
    QFETCH(double, value);
    QFETCH(int, denominator);
    QFETCH(QString, text);
    AnswerKey key;
    // Only the denominator is set, so it alone must make number() write a fraction and not
    // decimals.
    key.denominator = denominator;
    QCOMPARE(key.number(value, QLocale::c()), text);
}

void TestAnswerKey::range_data()
{
    QTest::addColumn<double>("reading");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("pixelSpan");
    QTest::addColumn<QString>("text");
    // A fine picture: a pixel spans less than a step, the range is one step either side.
    QTest::newRow("fine: 14 pixels a division") << 32.93 << 0.1 << 1.0 / 14 << "32.9 mL (accept 32.8 to 33.0)";
    // A coarse one: a pixel spans 0.185 of a division, rounded up to two steps.
    QTest::newRow("coarse: 5.4 pixels a division") << 36.11 << 0.1 << 1.0 / 5.4 << "36.1 mL (accept 35.9 to 36.3)";
    // 0.2 is two whole steps already, so rounding up must leave two and not go on to three.
    QTest::newRow("a pixel of exactly two steps") << 36.11 << 0.1 << 0.2 << "36.1 mL (accept 35.9 to 36.3)";
    QTest::newRow("coarse, read to a half") << 36.11 << 0.5 << 1.0 / 5.4 << "36.0 mL (accept 35.5 to 36.5)";
    // 7.3 rounds to 7.5, and a pixel of 2.5 is five steps of 0.5, so the range runs 2.5 either
    // side.
    QTest::newRow("pixel wider than the division") << 7.3 << 0.5 << 2.5 << "7.5 mL (accept 5.0 to 10.0)";
    QTest::newRow("around zero") << 0.04 << 0.1 << 0.05 << "0.0 mL (accept -0.1 to 0.1)";
}

void TestAnswerKey::range()
{
    QFETCH(double, reading);
    QFETCH(double, step);
    QFETCH(double, pixelSpan);
    QFETCH(QString, text);
    const AnswerKey key = readingKey(QStringLiteral("Liquid level reads"), reading, step, pixelSpan, QStringLiteral("mL"));
    QCOMPARE(key.answerWithRange(QLocale::c()), text);
    QCOMPARE(key.value - key.low, key.high - key.value);
    // These two comparisons are exact, unlike QCOMPARE on doubles: with a pixel span of 0.2, a
    // tolerance one bit below 0.2 would fail.
    QVERIFY(key.tolerance() >= step);
    QVERIFY(key.tolerance() >= pixelSpan);
}

void TestAnswerKey::texts()
{
    const AnswerKey key = readingKey(QStringLiteral("Liquid level reads"), 32.93, 0.1, 0.07, QStringLiteral("mL"));
    QCOMPARE(key.shortText(QLocale::c()), QStringLiteral("Liquid level reads 32.9 mL"));
    QCOMPARE(key.fullText(QLocale::c()), QStringLiteral("Liquid level reads 32.9 mL (accept 32.8 to 33.0)"));

    // With no unit the text must end at the number, without a trailing space.
    const AnswerKey bare = readingKey(QStringLiteral("Marker reads"), 76.0, 0.1, 0.07, QString());
    QCOMPARE(bare.shortText(QLocale::c()), QStringLiteral("Marker reads 76.0"));

    AnswerKey absent;
    // A key with a reason for its absence has no reading, and both texts give that reason in place
    // of a number.
    absent.absent = QStringLiteral("No liquid shown");
    QVERIFY(!absent.readable());
    QCOMPARE(absent.shortText(QLocale::c()), QStringLiteral("No liquid shown"));
    QCOMPARE(absent.fullText(QLocale::c()), QStringLiteral("No liquid shown"));
}

void TestAnswerKey::locales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shortText");
    QTest::addColumn<QString>("fullText");
    QTest::newRow("en_US") << "en_US" << "Balance reads 1234.56 g" << "Balance reads 1234.56 g (accept 1234.54 to 1234.58)";
    QTest::newRow("de_DE: a decimal comma, no group separator")
        << "de_DE" << "Balance reads 1234,56 g" << "Balance reads 1234,56 g (accept 1234,54 to 1234,58)";
}

void TestAnswerKey::locales()
{
    QFETCH(QString, locale);
    QFETCH(QString, shortText);
    QFETCH(QString, fullText);
    // The pixel span of 0.0185 is rounded up to two steps of 0.01, which gives 1234.54 to 1234.58.
    // The value is above a thousand so that a group separator would show.
    const AnswerKey key = readingKey(QStringLiteral("Balance reads"), 1234.561, 0.01, 0.0185, QStringLiteral("g"));
    QCOMPARE(key.shortText(QLocale(locale)), shortText);
    QCOMPARE(key.fullText(QLocale(locale)), fullText);
}

void TestAnswerKey::machineNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("trailing zero kept") << 76.0 << 1 << "76.0";
    // 0.125 is exact in binary, so this is a true tie; rounding half to even would give 0.12.
    QTest::newRow("half away from zero") << 0.125 << 2 << "0.13";
    QTest::newRow("negative half away from zero") << -0.125 << 2 << "-0.13";
    QTest::newRow("never -0") << -0.04 << 1 << "0.0";
    QTest::newRow("no group separator") << 12345.5 << 1 << "12345.5";
    QTest::newRow("whole") << 3.0 << 0 << "3";
}

void TestAnswerKey::machineNumber()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    // Programs read the same digits whatever the user's locale.
    const QLocale saved;
    // The German locale writes a decimal comma, so a number that followed the default locale would
    // differ from the expected text.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    const QString written = ::machineNumber(value, decimals);
    // The default is put back before the comparison, because a failing QCOMPARE returns at once
    // and would leave the German locale to the tests that follow.
    QLocale::setDefault(saved);
    QCOMPARE(written, text);
}

QTEST_GUILESS_MAIN(TestAnswerKey)
#include "tst_answerkey.moc"
