/*
 * Rounds readings to a step, sets the range accepted around them and writes both as text.
 * readingKey fills a key, with stepDecimals fixing how many decimals its numbers get; the text
 * methods then write those numbers through number(), as a fraction or as decimals. Both notations
 * round through roundHalfAway, so a half goes the same way in each.
 */
#include "answerkey.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Quotients this close to a half count as the half itself: a reading taken
// from exact fractions and stored as a double lands a hair off its half step.
constexpr double halfTolerance = 1e-9;

// `value` rounded to a whole number, halves away from zero; zero without a sign.
double roundHalfAway(double value)
{
    // Working on the absolute value lets one floor serve both signs. 0.15 / 0.1 comes out just
    // under 1.5 as a double; the tolerance still takes it to 2.
    const double rounded = std::floor(std::abs(value) + 0.5 + halfTolerance);
    return rounded == 0 ? 0.0 : std::copysign(rounded, value);
}

double roundToDecimals(double value, int decimals)
{
    return roundToStep(value, std::pow(10.0, -decimals));
}

QLocale withoutGroups(const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return plain;
}

// "2 5/16", "1/2", "3", "0": `value` to the nearest 1/denominator, reduced.
QString fractionText(double value, int denominator, const QLocale& locale)
{
    const QLocale plain = withoutGroups(locale);
    // 2.3125 in sixteenths is 37 parts: whole 2, rest 5. The sign is read from the rounded parts,
    // so a small negative value that rounds to zero gets no minus.
    const long long parts = static_cast<long long>(roundHalfAway(value * denominator));
    const long long whole = std::llabs(parts) / denominator;
    const long long rest = std::llabs(parts) % denominator;
    const long long divisor = std::gcd(rest, static_cast<long long>(denominator));
    QString text = parts < 0 ? plain.negativeSign() : QString();
    // A whole part of zero is written only when no fraction follows: 8 parts of 16 give "1/2", not
    // "0 1/2".
    if (whole > 0 || rest == 0)
        text += plain.toString(whole);
    if (rest > 0) {
        if (whole > 0)
            text += QLatin1Char(' ');
        text += plain.toString(rest / divisor) + QLatin1Char('/') + plain.toString(denominator / divisor);
    }
    return text;
}

} // namespace

QString AnswerKey::number(double v, const QLocale& locale) const
{
    if (denominator > 0)
        return fractionText(v, denominator, locale);
    // Rounded before formatting, so the half rule here decides the last digit and not the
    // formatter's.
    return withoutGroups(locale).toString(roundToDecimals(v, decimals), 'f', decimals);
}

QString AnswerKey::answerText(const QLocale& locale) const
{
    const QString text = number(value, locale);
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

QString AnswerKey::answerWithRange(const QLocale& locale) const
{
    return QCoreApplication::translate("AnswerKey", "%1 (accept %2 to %3)").arg(answerText(locale), number(low, locale), number(high, locale));
}

QString AnswerKey::statedAnswer(const QLocale& locale) const
{
    if (!otherScaleValue)
        return answerText(locale);
    return QStringLiteral("%1 (%2 %3)").arg(answerText(locale), number(*otherScaleValue, locale), otherScaleUnit);
}

// "Caliper reads 23.5 mm, zero error +0.1 mm, length ": what the scales
// show and their error, before the value measured; only the subject without one.
QString AnswerKey::readsText(const QLocale& locale) const
{
    if (!zeroError)
        return subject + QLatin1Char(' ');
    const QString withUnit = unit.isEmpty() ? QString() : QLatin1Char(' ') + unit;
    // Only the plus has to be added: a negative error brings its own minus from number().
    const QString sign = *zeroError > 0 ? locale.positiveSign() : QString();
    // One arg call fills every place at once, so a percent sign in an inserted text is not taken
    // for a place marker. The unit goes in twice, at both %3.
    return QCoreApplication::translate("AnswerKey", "%1 %2%3, zero error %4%5%3, %6 ")
        .arg(subject, number(value + *zeroError, locale), withUnit, sign, number(*zeroError, locale), measured);
}

QString AnswerKey::shortText(const QLocale& locale) const
{
    return readable() ? readsText(locale) + statedAnswer(locale) : absent;
}

QString AnswerKey::fullText(const QLocale& locale) const
{
    if (!readable())
        return absent;
    return QCoreApplication::translate("AnswerKey", "%1%2 (accept %3 to %4)")
        .arg(readsText(locale), statedAnswer(locale), number(low, locale), number(high, locale));
}

QString machineNumber(double value, int decimals)
{
    return QString::number(roundToDecimals(value, decimals), 'f', decimals);
}

int stepsPerDivision(ReadingRule rule)
{
    switch (rule) {
    case ReadingRule::TenthOfDivision:
        return 10;
    case ReadingRule::FifthOfDivision:
        return 5;
    case ReadingRule::HalfDivision:
        return 2;
    case ReadingRule::NearestMark:
        break;
    }
    return 1;
}

double roundToStep(double value, double step)
{
    const double rounded = roundHalfAway(value / step) * step;
    return rounded == 0 ? 0.0 : rounded;
}

int stepDecimals(double step)
{
    // Beyond these the steps of a picture's divisions have no finite decimals.
    constexpr int mostDecimals = 6;
    for (int decimals = 0; decimals <= mostDecimals; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        // 0.125 scales to 1.25, 12.5 and then 125, so it needs 3 decimals. The tolerance grows
        // with the scaled step, as its floating-point error does.
        if (std::abs(scaled - std::round(scaled)) < halfTolerance * std::max(1.0, scaled))
            return decimals;
    }
    int decimals = 0;
    // For 1/3, 1 is above the step and 0.1 is not, so one decimal is enough: 0.3, 0.7, 1.0.
    while (std::pow(10.0, -decimals) > step)
        ++decimals;
    return decimals;
}

AnswerKey readingKey(const QString& subject, double reading, double step, double pixelSpan, const QString& unit)
{
    AnswerKey key;
    key.subject = subject;
    key.unit = unit;
    key.step = step;
    key.decimals = stepDecimals(step);
    key.value = roundToStep(reading, step);
    // A pixel spanning 0.25 at step 0.1 makes 2.5 steps, rounded up to 3: 0.3 either side. Taking
    // off the tolerance keeps a quotient a hair above a whole number from adding a step.
    const double pixelSteps = std::ceil(pixelSpan / step - halfTolerance);
    const double halfWidth = std::max(1.0, pixelSteps) * step;
    key.low = key.value - halfWidth;
    key.high = key.value + halfWidth;
    return key;
}
