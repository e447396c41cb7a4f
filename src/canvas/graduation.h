#pragma once

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

// Arithmetic that the graduated pictures share, and what such a picture reads.

// x86-64's long double carries a 64-bit significand: the product of a double
// and an integer of up to 32 bits is exact in it.
static_assert(std::numeric_limits<long double>::digits >= 64, "graduation offsets need an exact product");

// The exact product of a pitch and a whole count, truncated toward zero, never
// rounded to a double first: a pitch just below its exact quotient puts the
// offset of a whole-numbered tick one pixel short.
inline int truncatedProduct(double pitch, int count)
{
    return static_cast<int>(std::trunc(static_cast<long double>(pitch) * count));
}

// The step between successive numbers for the index of an increment list
// "1", "5", "10"; any other index steps by 10.
constexpr int numberIncrement(int index)
{
    return index == 0 ? 1 : index == 1 ? 5 : 10;
}

// Whether tick k (counted from 1) is a major tick when tick `firstMajor` is one:
// every `minors`-th tick from there, before it as well as after it.
constexpr bool isMajorTick(int k, int firstMajor, int minors)
{
    return (k - firstMajor) % minors == 0;
}

// An exact ratio of two whole numbers; the denominator is always positive.
struct Fraction {
    long long numerator = 0;
    long long denominator = 1;

    double toDouble() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
};

// Halfway between two fractions, in lowest terms.
Fraction midpoint(Fraction a, Fraction b);

// The ticks of a graduated picture: `intervals` + 1 ticks spread over `span`
// pixels, tick i (from 0) standing offset(i) pixels from the first.
class Graduation {
public:
    // `intervals` is at least 1.
    Graduation(int span, int intervals)
        : m_span(span), m_intervals(intervals), m_pitch(static_cast<double>(span) / intervals)
    {
    }

    // Tick i's offset: the exact product of i and the double nearest
    // span / intervals, truncated. A negative i counts the other way:
    // offset(-i) is -offset(i).
    int offset(int i) const { return truncatedProduct(m_pitch, i); }
    // Tick i's offset on a picture drawn `scale` times finer, in its own
    // pixels. At scale 1 it is offset(i), the screen's columns; finer, it is
    // the exact place i * span * scale / intervals truncated, so that each
    // tick stands within one fine pixel of where it truly belongs.
    int offsetAt(int i, int scale) const
    {
        if (scale == 1)
            return offset(i);
        return static_cast<int>(static_cast<long long>(m_span) * scale * i / m_intervals);
    }
    // The distance from one tick to the next before truncation.
    double pitch() const { return m_pitch; }

    // Where the pixel `at` pixels from the first tick lies, counted in ticks
    // from the first: on a tick, that tick's index (the middle one where
    // several ticks share the pixel); between two ticks, in proportion to the
    // pixels between them; beyond either end, at the exact pitch.
    Fraction place(int at) const;

private:
    // How many ticks stand before the pixel `at`, or at it or before it.
    int ticksBefore(int at, bool including) const;

    int m_span;
    int m_intervals;
    double m_pitch;
};

// The numbers of a graduation: the first major tick of the picture (the first
// tick k, from 1, for which isMajorTick holds) reads `start`, and every major
// interval of `minors` ticks adds `increment`.
struct Numbering {
    int start = 0;
    int increment = 10;
    int minors = 10;
    int firstMajor = 1;

    // The value at `place`, counted in ticks from the first, linear in the place.
    Fraction valueAt(Fraction place) const;
    // The place, in ticks from the first, at which the numbering reads
    // `value`: valueAt's inverse.
    double placeOf(double value) const;
    // The value between two neighbouring ticks, without its sign.
    double division() const { return std::abs(static_cast<double>(increment) / minors); }
    // The decimals a reading is given to: those of a tenth of the value
    // between two neighbouring ticks.
    int decimals() const;

private:
    // The first major tick's index, counted from 0.
    int firstMajorIndex() const;
};

// How far a mark at `here` moves when it moves one pixel, to `before` or to
// `after`, the larger of the two: what one pixel of the picture spans there.
inline double pixelSpan(Fraction before, Fraction here, Fraction after)
{
    const double at = here.toDouble();
    return std::max(std::abs(after.toDouble() - at), std::abs(at - before.toDouble()));
}

// `value` rounded to `decimals` places, halves away from zero, in plain decimal
// notation with a "-" only before a value that is not zero once rounded.
QString decimalText(Fraction value, int decimals);
