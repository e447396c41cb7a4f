#include "graduation.h"

#include <cstdlib>
#include <numeric>
#include <ranges>

namespace {

// The fraction in lowest terms, its denominator positive (never zero).
Fraction reduced(long long numerator, long long denominator)
{
    const long long divisor = std::gcd(numerator, denominator) * (denominator < 0 ? -1 : 1);
    return {numerator / divisor, denominator / divisor};
}

long long powerOfTen(int exponent)
{
    long long power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

} // namespace

Fraction midpoint(Fraction a, Fraction b)
{
    return reduced(a.numerator * b.denominator + b.numerator * a.denominator, 2 * a.denominator * b.denominator);
}

int Graduation::ticksBefore(int at, bool including) const
{
    // The offsets never fall as the index grows, so the ticks before a pixel
    // are a leading run of them.
    const auto ticks = std::views::iota(0, m_intervals + 1);
    const auto before = [&](int i) { return including ? offset(i) <= at : offset(i) < at; };
    return static_cast<int>(std::ranges::distance(ticks.begin(), std::ranges::partition_point(ticks, before)));
}

Fraction Graduation::place(int at) const
{
    const int below = ticksBefore(at, false);
    const int upToAt = ticksBefore(at, true);
    if (upToAt > below)
        return reduced(below + upToAt - 1, 2);
    if (below == 0)
        return reduced(static_cast<long long>(at) * m_intervals, m_span);
    if (below > m_intervals) {
        const long long past = at - offset(m_intervals);
        return reduced(static_cast<long long>(m_intervals) * m_span + past * m_intervals, m_span);
    }
    // Between tick below - 1 and tick below, which stand at least a pixel apart.
    const long long from = offset(below - 1);
    const long long gap = offset(below) - from;
    return reduced((below - 1) * gap + (at - from), gap);
}

int Numbering::firstMajorIndex() const
{
    int index = 0;
    while (!isMajorTick(index + 1, firstMajor, minors))
        ++index;
    return index;
}

Fraction Numbering::valueAt(Fraction place) const
{
    const long long denominator = static_cast<long long>(minors) * place.denominator;
    const long long ticksFromFirstMajor = place.numerator - firstMajorIndex() * place.denominator;
    return reduced(start * denominator + increment * ticksFromFirstMajor, denominator);
}

double Numbering::placeOf(double value) const
{
    return firstMajorIndex() + (value - start) * minors / increment;
}

int Numbering::decimals() const
{
    // A tenth of increment / minors is at least 10^-d once 10^d * increment
    // reaches 10 * minors.
    int decimals = 0;
    while (powerOfTen(decimals) * std::abs(increment) < 10LL * minors)
        ++decimals;
    return decimals;
}

QString decimalText(Fraction value, int decimals)
{
    const long long scaled = std::llabs(value.numerator) * powerOfTen(decimals);
    const long long rounded = (2 * scaled + value.denominator) / (2 * value.denominator);
    // The rounded digits, with a zero before the point at least, and the point put in.
    QString text = QString::number(rounded).rightJustified(decimals + 1, QLatin1Char('0'));
    if (decimals > 0)
        text.insert(text.size() - decimals, QLatin1Char('.'));
    if (value.numerator < 0 && rounded != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}
