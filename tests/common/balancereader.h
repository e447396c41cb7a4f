#pragma once

// Reads a triple beam balance from its pixels alone, as a student does: each
// beam's graduations are the ink just below its top edge, between its walls,
// in the picture without riders; a rider's notch tip is the middle one of the
// three red runs the rider shows on the tip's row. The top and middle beams
// are notched, so their riders read the graduation they sit on; the bottom
// rider reads where its tip's middle lies among the graduations. Each mark is
// read at its middle.

#include "markreader.h"

#include "canvas/canvas.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cmath>

class BalanceReader {
public:
    // `scale` is the picture's, each picture pixel a block of scale x scale.
    explicit BalanceReader(const TBitmap& riderless, int scale = 1) : m_scale(scale)
    {
        for (int beam = 0; beam < 3; ++beam) {
            for (const InkRun& run : runsOnRow(riderless, at(beamTop[beam] + 7), clBlack))
                m_graduations[beam].append(run.middle());
            // The first and the last are the beam's walls.
            m_graduations[beam].removeFirst();
            m_graduations[beam].removeLast();
        }
    }

    qsizetype graduations(int beam) const { return m_graduations[beam].size(); }

    struct Reading {
        double grams; // NaN where a tip does not show
        bool betweenGraduations; // the bottom rider's tip
    };

    // The three beams' grams together; a bottom tip before the "0" stands at
    // the rider's stop and reads 0.
    Reading read(const TBitmap& picture) const
    {
        constexpr std::array<double, 3> gramsPerGraduation{100, 10, 0.1};
        double grams = 0;
        bool between = false;
        for (int beam = 0; beam < 3; ++beam) {
            const QList<InkRun> red = runsOnRow(picture, at(beamTop[beam] + 5), clRed);
            if (red.size() != 3)
                return {std::nan(""), false};
            const double tip = red[1].middle();
            const double place = std::max(0.0, placeAmongTicks(m_graduations[beam], tip));
            grams += gramsPerGraduation[beam] * (beam < 2 ? std::round(place) : place);
            between = betweenEnds(m_graduations[beam], tip);
        }
        return {grams, between};
    }

private:
    static constexpr std::array<int, 3> beamTop{20, 90, 160};

    // The bitmap row in the middle of picture row y.
    int at(int y) const { return y * m_scale + m_scale / 2; }

    int m_scale;
    std::array<QList<double>, 3> m_graduations;
};
