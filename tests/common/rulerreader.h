#pragma once

// Reads a ruler from its pixels alone, as a student does, knowing only what
// its numbers say: the ticks are the ink just inside the top edge of the
// picture without its marker, the major ticks those that still have ink below
// the longest minor tick; the marker is the ink the marker adds, two ticks
// wide, part of it perhaps hidden on a tick. Each mark is read at its middle.

#include "markreader.h"

#include "canvas/canvas.h"

#include <QList>

#include <cmath>
#include <cstdlib>
#include <optional>

class RulerReader {
public:
    // `firstNumber` is written at the first major tick, each next one
    // `numberStep` more; `scale` is the picture's, each picture pixel a block
    // of scale x scale.
    RulerReader(const TBitmap& unmarked, int firstNumber, int numberStep, int scale = 1)
        : m_unmarked(unmarked), m_firstNumber(firstNumber), m_numberStep(numberStep), m_scale(scale)
    {
        QList<int> majors;
        const int tickRow = at(tickRowOnScreen);
        for (const InkRun& run : runsOnRow(unmarked, tickRow, clBlack)) {
            if (unmarked.pixel(run.first, at(majorRowOnScreen)) == clBlack)
                majors.append(static_cast<int>(m_ticks.size()));
            m_ticks.append(run.middle());
            m_tickWidths.append(run.length());
        }
        if (majors.size() >= 2) {
            m_firstMajor = majors[0];
            m_minors = majors[1] - majors[0];
        }
    }

    // Whether the ticks stand apart, each one picture pixel wide, and two
    // numbers show the value of a division.
    bool readable() const
    {
        for (int width : m_tickWidths)
            if (width != m_scale)
                return false;
        return m_minors > 0;
    }

    struct Reading {
        double value; // NaN where no marker two ticks wide shows
        bool betweenTicks;
    };

    // The value at the marker's middle, its shaft read on picture row `shaftRow`.
    Reading read(const TBitmap& marked, int shaftRow) const
    {
        const std::optional<int> left = markerLeft(marked, at(shaftRow));
        if (!left)
            return {std::nan(""), false};
        const double centre = *left + (markerWidth() - 1) / 2.0;
        const double place = placeAmongTicks(m_ticks, centre);
        return {m_firstNumber + (place - m_firstMajor) * m_numberStep / m_minors, betweenEnds(m_ticks, centre)};
    }

private:
    static constexpr int tickRowOnScreen = 12; // two rows into the body: every tick, nothing else
    static constexpr int majorRowOnScreen = 52; // below the longest minor tick, above the numbers

    // The bitmap row in the middle of picture row y.
    int at(int y) const { return y * m_scale + m_scale / 2; }
    int markerWidth() const { return 2 * m_scale; }
    bool black(const TBitmap& bitmap, int x, int y) const
    {
        return x >= 0 && x < bitmap.Width() && bitmap.pixel(x, y) == clBlack;
    }

    // The marker's leftmost column on bitmap row y: the place for a run of
    // markerWidth() black columns that holds every column the marker inked,
    // the leftmost where ticks on both sides leave two; nothing where there
    // is none.
    std::optional<int> markerLeft(const TBitmap& marked, int y) const
    {
        int first = -1;
        int last = -1;
        for (int x = 0; x < marked.Width(); ++x) {
            if (black(marked, x, y) && !black(m_unmarked, x, y)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (first < 0 || last - first >= markerWidth())
            return std::nullopt;
        for (int left = last - markerWidth() + 1; left <= first; ++left) {
            bool allBlack = true;
            for (int x = left; x < left + markerWidth() && allBlack; ++x)
                allBlack = black(marked, x, y);
            if (allBlack)
                return left;
        }
        return std::nullopt;
    }

    const TBitmap& m_unmarked;
    int m_firstNumber;
    int m_numberStep;
    int m_scale;
    QList<double> m_ticks;
    QList<int> m_tickWidths;
    int m_firstMajor = 0;
    int m_minors = 0;
};

// The row on which a ruler marker's shaft stands clear of its arrowheads and
// short of its end, which a wide pen rounds, for each marker style (0 line,
// 1 arrow above, 2 arrow-headed line, 3 arrow below) on a ruler `height`
// pixels high.
inline int rulerShaftRow(int markerStyle, int height)
{
    switch (markerStyle) {
    case 1:
        return 3;
    case 3:
        return height + 15;
    default:
        return 52;
    }
}
