#pragma once

#include "canvas/canvas.h"

#include <optional>

// Reads a thermometer picture from its pixels alone, as a pupil would: finds
// the liquid's top in the bore, the ticks on one side of the bore by their
// lengths, the numbers on the longest ones by their glyphs in `font`, and
// works out the value at the liquid's top from the ticks around it.
class ThermometerPictureReader {
public:
    ThermometerPictureReader(const TBitmap& bitmap, const TFont& font) : m_bitmap(bitmap), m_font(font) {}

    // The value at the liquid's top on the left (-1) or right (+1) scale;
    // nothing if the picture shows no liquid or too few numbers to read by.
    std::optional<double> read(int side) const;

private:
    struct Tick {
        int row;
        int length;
        std::optional<int> number;
    };
    bool black(int x, int y) const { return m_bitmap.pixel(x, y) == clBlack; }
    // The bore's inside columns and the liquid's top row.
    std::optional<std::pair<int, int>> findBore(int& liquidTop) const;
    std::optional<int> readNumber(int tickEnd, int row, int side) const;

    const TBitmap& m_bitmap;
    TFont m_font;
};
