#pragma once

#include "canvas/canvas.h"

#include <QString>

#include <optional>
#include <vector>

// Reads a thermometer picture from its pixels alone, as a pupil would: finds
// the liquid's top in the bore, the ticks on one side of the bore by their
// lengths, the numbers on the longest ones by their glyphs in `font`, and
// works out the value at the liquid's top from the ticks around it. Each
// line is read at its middle row.
class ThermometerPictureReader {
public:
    // Reads the scales of `bitmap`, drawn at `scale`: each picture pixel a
    // block of scale x scale.
    ThermometerPictureReader(const TBitmap& bitmap, const TFont& font, int scale = 1);

    // The value at the liquid's top on the left (-1) or right (+1) scale;
    // nothing if the picture shows no liquid or too few numbers to read by.
    std::optional<double> read(int side) const { return read(side, m_bitmap); }
    // The same for `picture`, the same thermometer with its liquid elsewhere,
    // read against the scales of the picture the reader was made with.
    std::optional<double> read(int side, const TBitmap& picture) const;

private:
    struct Tick {
        double row; // the middle of its line, in bitmap rows
        int length; // in picture pixels
        std::optional<int> number;
    };
    // One side's ticks, from the bottom up, and those whose number shows.
    struct Side {
        std::vector<Tick> ticks;
        std::vector<int> numbered;
    };
    bool black(int x, int y) const { return m_bitmap.pixel(x, y) == clBlack; }
    // The bitmap column in the middle of picture column x.
    int middle(int x) const { return x * m_scale + m_scale / 2; }
    // The bore's inside columns and the liquid's top row, in bitmap pixels.
    static std::optional<std::pair<int, int>> findBore(const TBitmap& picture, int& liquidTop);
    // Nothing where the side shows fewer than two numbers.
    std::optional<Side> readSide(int side) const;
    // The ticks crossing picture column `outside`, one picture pixel thick,
    // from the bottom up, that run on through the glass and the bore's wall.
    std::vector<Tick> ticksAcross(int wall, int glass, int outside, int side) const;
    // In picture pixels.
    std::optional<int> readNumber(int tickEnd, int row, int side) const;
    // How many bitmap columns of the text's ink lie right of its box.
    int inkBeyondBox(const QString& text) const;
    // The value at bitmap row `level` among a side's ticks.
    static std::optional<double> valueAt(const Side& side, double level);

    const TBitmap& m_bitmap;
    TFont m_font;
    int m_scale;
    std::optional<Side> m_left;
    std::optional<Side> m_right;
};
