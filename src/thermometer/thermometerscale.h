#pragma once

#include "canvas/graduation.h"

#include <utility>
#include <vector>

// Which scales stand beside the bore: one in degrees Celsius or Fahrenheit,
// or Celsius on the left and Fahrenheit on the right.
enum class ThermometerScale { Celsius, Fahrenheit, Both };

// How a scale's marks are shown: every division ticked, every `numberedEvery`
// degrees numbered. A division is counted in tenths of a degree (2, 5, 10, 20).
struct Marking {
    int divisionTenths = 10;
    int numberedEvery = 10;
};

enum class TickKind { Minor, Middle, Major };

// One tick of a scale: its value in tenths of the scale's degree and its row
// counted upward from the lowest mark's row.
struct ScaleTick {
    long long tenths = 0;
    int rowsUp = 0;
    TickKind kind = TickKind::Minor;
};

// The arithmetic that places the marks of a thermometer and reads it: the
// span from the lowest mark to the highest is `height` rows, divided into
// steps of a ninetieth of the marks' degree, so that every tenth of a degree
// of either unit falls on a whole step (a tenth of a degree Fahrenheit is
// five ninetieths of a degree Celsius). A step's row is worked out exactly in
// whole numbers and rounded once, so that evenly spaced marks stay evenly
// spaced to the pixel.
class ThermometerGraduation {
public:
    // `lowest` < `highest`, in the marks' degree; `height` at least 1.
    ThermometerGraduation(int height, int lowest, int highest);

    int height() const { return m_height; }
    long long steps() const { return m_steps; }
    int lowest() const { return m_lowest; }

private:
    int m_height;
    int m_lowest;
    long long m_steps;
};

// One graduated side of the bore: its unit's tenths n stand at step
// perTenth * n + offset of the graduation.
class ScaleSide {
public:
    // The side in the marks' own degree.
    static ScaleSide own(const ThermometerGraduation& graduation, Marking marking);
    // Fahrenheit beside marks in degrees Celsius.
    static ScaleSide fahrenheitBeside(const ThermometerGraduation& graduation, Marking marking);

    const Marking& marking() const { return m_marking; }
    // Every division inside the span, from the bottom up.
    std::vector<ScaleTick> ticks() const;
    // The lowest and highest numbered values inside the span, in tenths; the
    // first above the second when nothing in the span is numbered.
    std::pair<long long, long long> numberedRange() const;
    // What the side reads `rowsUp` rows above the lowest mark: the value of a
    // tick standing on that row, and between ticks the value there at the
    // exact pitch (which lies between the two ticks' values).
    Fraction valueAt(int rowsUp) const;

private:
    ScaleSide(const ThermometerGraduation& graduation, Marking marking, long long perTenth, long long offset);
    long long stepOf(long long tenths) const { return m_perTenth * tenths + m_offset; }
    // The tenths of the lowest and highest values inside the span.
    long long lowestTenths() const;
    long long highestTenths() const;

    const ThermometerGraduation* m_graduation;
    Marking m_marking;
    long long m_perTenth;
    long long m_offset;
};

// The smallest gap between two neighbouring ticks, in rows.
constexpr int legibleGap = 3;
// The divisions a scale may have, finest first, in tenths of a degree.
inline constexpr int divisionChoices[] = {2, 5, 10, 20};
// The numbering steps a scale may have, finest first, in degrees.
inline constexpr int numberingChoices[] = {5, 10, 20};

// Whether divisions of `divisionTenths` over `degrees` degrees drawn `height`
// rows long stand at least legibleGap rows apart.
bool divisionFits(int height, int degrees, int divisionTenths);
// Whether numbers every `numberedEvery` degrees fall on divisions and stand
// clear of each other: `lineHeight` and a row apart.
bool numberingFits(int height, int degrees, Marking marking, int lineHeight);
// The Fahrenheit side beside a Celsius span of `degrees` over `height` rows:
// the finest division of its ladder that fits (up to 10 °F), and the finest
// numbering of its ladder (up to 100 °F) that fits that division.
int fahrenheitDivision(int height, int degrees);
int fahrenheitNumbering(int height, int degrees, int divisionTenths, int lineHeight);

// `value` rounded, halves away from zero, to a whole multiple of `hundredths`
// hundredths: the result's numerator counts hundredths.
Fraction roundedToHundredths(Fraction value, int hundredths);
