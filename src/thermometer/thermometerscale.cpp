#include "thermometerscale.h"

#include <cstdlib>
#include <numeric>

namespace {

// Steps of the graduation in one degree of the marks.
constexpr long long stepsPerDegree = 90;

// Floor and ceiling of a / b for b > 0, whatever a's sign.
long long floorDiv(long long a, long long b)
{
    return a / b - (a % b != 0 && a < 0 ? 1 : 0);
}
long long ceilDiv(long long a, long long b)
{
    return -floorDiv(-a, b);
}

Fraction reduced(long long numerator, long long denominator)
{
    const long long divisor = std::gcd(numerator, denominator);
    return {numerator / divisor, denominator / divisor};
}

// The Fahrenheit side's finer ladders: its degree is five ninths of the
// Celsius one, so that it often needs coarser divisions than the Celsius side.
constexpr int fahrenheitDivisions[] = {2, 5, 10, 20, 50, 100};
constexpr int fahrenheitNumberings[] = {5, 10, 20, 50, 100};

} // namespace

ThermometerGraduation::ThermometerGraduation(int height, int lowest, int highest)
    : m_height(height),
      m_lowest(lowest),
      m_steps(stepsPerDegree * (highest - lowest))
{
}

ScaleSide::ScaleSide(const ThermometerGraduation& graduation, Marking marking, long long perTenth, long long offset)
    : m_graduation(&graduation), m_marking(marking), m_perTenth(perTenth), m_offset(offset)
{
}

// A tenth of the marks' degree is nine steps.
ScaleSide ScaleSide::own(const ThermometerGraduation& graduation, Marking marking)
{
    return {graduation, marking, stepsPerDegree / 10, -stepsPerDegree * graduation.lowest()};
}

// A tenth of a degree Fahrenheit is 1/18 degree Celsius, five steps; 32 °F is 0 °C.
ScaleSide ScaleSide::fahrenheitBeside(const ThermometerGraduation& graduation, Marking marking)
{
    return {graduation, marking, 5, -5 * 320 - stepsPerDegree * graduation.lowest()};
}

long long ScaleSide::lowestTenths() const
{
    return ceilDiv(-m_offset, m_perTenth);
}

long long ScaleSide::highestTenths() const
{
    return floorDiv(m_graduation->steps() - m_offset, m_perTenth);
}

// A step's row is floor((2 step height + steps) / (2 steps)), its nearest
// row with halves upward. A tick is major on a numbered value and middle half
// way between two where a division falls there. A redraw walks every
// division: from one to the next, the row and the value's place among the
// numbered values advance by constant steps, carried as remainders, so that
// no tick divides.
std::vector<ScaleTick> ScaleSide::ticks() const
{
    const long long division = m_marking.divisionTenths;
    const long long highest = highestTenths();
    const long long first = ceilDiv(lowestTenths(), division) * division;
    std::vector<ScaleTick> ticks;
    if (first > highest)
        return ticks;
    ticks.reserve(static_cast<std::size_t>((highest - first) / division + 1));
    const long long denominator = 2 * m_graduation->steps();
    const long long numerator = 2 * stepOf(first) * m_graduation->height() + m_graduation->steps();
    long long row = floorDiv(numerator, denominator);
    long long rowRemainder = numerator - row * denominator;
    const long long advance = 2 * m_perTenth * division * m_graduation->height();
    const long long rowStep = advance / denominator;
    const long long remainderStep = advance % denominator;
    // The value's remainder among the numbered values: 0 is numbered, half
    // way is a middle tick where a division falls there.
    const long long numbered = 10LL * m_marking.numberedEvery;
    const bool middleOnDivision = (numbered / 2) % division == 0;
    long long place = first % numbered;
    if (place < 0)
        place += numbered;
    for (long long n = first; n <= highest; n += division) {
        const TickKind kind = place == 0                                ? TickKind::Major
            : middleOnDivision && place == numbered / 2 ? TickKind::Middle
                                                        : TickKind::Minor;
        ticks.push_back({n, static_cast<int>(row), kind});
        row += rowStep;
        rowRemainder += remainderStep;
        if (rowRemainder >= denominator) {
            rowRemainder -= denominator;
            ++row;
        }
        place += division;
        while (place >= numbered)
            place -= numbered;
    }
    return ticks;
}

std::pair<long long, long long> ScaleSide::numberedRange() const
{
    const long long numbered = 10LL * m_marking.numberedEvery;
    return {ceilDiv(lowestTenths(), numbered) * numbered, floorDiv(highestTenths(), numbered) * numbered};
}

Fraction ScaleSide::valueAt(int rowsUp) const
{
    for (const ScaleTick& tick : ticks())
        if (tick.rowsUp == rowsUp)
            return reduced(tick.tenths, 10);
    // rowsUp * steps / height steps up, in tenths (perTenth steps each), then degrees.
    const long long height = m_graduation->height();
    return reduced(rowsUp * m_graduation->steps() - m_offset * height, 10 * m_perTenth * height);
}

bool divisionFits(int height, int degrees, int divisionTenths)
{
    return static_cast<long long>(height) * divisionTenths >= 10LL * legibleGap * degrees;
}

bool numberingFits(int height, int degrees, Marking marking, int lineHeight)
{
    return (10 * marking.numberedEvery) % marking.divisionTenths == 0
        && static_cast<long long>(height) * marking.numberedEvery >= static_cast<long long>(lineHeight + 1) * degrees;
}

// A Fahrenheit degree takes five ninths of a Celsius degree's rows: the
// Fahrenheit span is 9/5 of `degrees`.
int fahrenheitDivision(int height, int degrees)
{
    for (int division : fahrenheitDivisions)
        if (5LL * height * division >= 10LL * legibleGap * 9 * degrees)
            return division;
    return fahrenheitDivisions[std::size(fahrenheitDivisions) - 1];
}

int fahrenheitNumbering(int height, int degrees, int divisionTenths, int lineHeight)
{
    for (int every : fahrenheitNumberings)
        if ((10 * every) % divisionTenths == 0
            && 5LL * height * every >= static_cast<long long>(lineHeight + 1) * 9 * degrees)
            return every;
    return fahrenheitNumberings[std::size(fahrenheitNumberings) - 1];
}

Fraction roundedToHundredths(Fraction value, int hundredths)
{
    const long long scaled = std::llabs(value.numerator) * 100;
    const long long unit = value.denominator * hundredths;
    const long long count = (2 * scaled + unit) / (2 * unit);
    return {(value.numerator < 0 ? -count : count) * hundredths, 100};
}
