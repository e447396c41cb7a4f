#pragma once

// Reads a cylinder from its pixels alone, as a student does, knowing only
// what its numbers say: the ticks are the rows with ink just inside the left
// wall of the picture without liquid, the major ticks those that reach past
// the longest minor tick; the surface is the topmost row that the liquid
// changes in the middle of the cylinder, or the line above it where a tick
// hides the surface line. Each line is read at its middle.

#include "markreader.h"

#include "canvas/canvas.h"

#include <QList>

#include <cmath>

class CylinderReader {
public:
    // The topmost major tick shows `topNumber`, the next one below it
    // `nextNumber`; the cylinder is `width` pixels wide and the picture drawn
    // at `scale`, each picture pixel a block of scale x scale.
    CylinderReader(const TBitmap& dry, int width, int topNumber, int nextNumber, int scale = 1)
        : m_dry(dry), m_middle((10 + width / 2) * scale + scale / 2), m_topNumber(topNumber),
          m_nextNumber(nextNumber), m_scale(scale)
    {
        const int tickColumn = tickColumnOnScreen * scale + scale / 2;
        const int majorColumn = majorColumnOnScreen * scale + scale / 2;
        QList<int> majors;
        for (int y = 0; y < dry.Height(); ++y) {
            if (dry.pixel(tickColumn, y) != clBlack || (y > 0 && dry.pixel(tickColumn, y - 1) == clBlack))
                continue;
            int last = y;
            while (last + 1 < dry.Height() && dry.pixel(tickColumn, last + 1) == clBlack)
                ++last;
            if (dry.pixel(majorColumn, y) == clBlack)
                majors.append(static_cast<int>(m_ticks.size()));
            m_ticks.append((y + last) / 2.0);
            m_lineWidths.append(last - y + 1);
        }
        if (majors.size() >= 2) {
            m_firstMajor = majors[0];
            m_minors = majors[1] - majors[0];
        }
    }

    // Whether the ticks stand apart, each one picture pixel thick, and two
    // numbers show the value of a division.
    bool readable() const
    {
        for (int width : m_lineWidths)
            if (width != m_scale)
                return false;
        return m_minors > 0;
    }

    struct Reading {
        double value; // NaN where the liquid changes nothing
        bool betweenTicks;
    };

    Reading read(const TBitmap& wet) const
    {
        int changed = 0;
        while (changed < wet.Height() && wet.pixel(m_middle, changed) == m_dry.pixel(m_middle, changed))
            ++changed;
        if (changed == wet.Height())
            return {std::nan(""), false};
        // The surface line's middle: from its top row down, or from the row
        // above the liquid up where a tick's line stands on it.
        const double surface = wet.pixel(m_middle, changed) == clBlack ? changed + (m_scale - 1) / 2.0
                                                                       : changed - (m_scale + 1) / 2.0;
        const double place = placeAmongTicks(m_ticks, surface);
        const double perTick = static_cast<double>(m_nextNumber - m_topNumber) / m_minors;
        return {m_topNumber + (place - m_firstMajor) * perTick, betweenEnds(m_ticks, surface)};
    }

private:
    static constexpr int tickColumnOnScreen = 15; // inside every tick, left of every number
    static constexpr int majorColumnOnScreen = 55; // past the longest minor tick

    const TBitmap& m_dry;
    int m_middle;
    int m_topNumber;
    int m_nextNumber;
    int m_scale;
    QList<double> m_ticks;
    QList<int> m_lineWidths;
    int m_firstMajor = 0;
    int m_minors = 0;
};
