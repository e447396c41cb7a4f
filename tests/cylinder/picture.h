#pragma once

#include "canvas/canvas.h"

#include <QRect>
#include <QString>

// Pixel facts about a finished picture, for tests that state what a picture
// shows rather than compare it with a stored one.
class Picture {
public:
    explicit Picture(const TBitmap& bitmap) : m_bitmap(bitmap) {}

    TColor at(int x, int y) const { return m_bitmap.pixel(x, y); }
    // Every pixel of columns x0..x1 on row y has colour c.
    bool rowIs(int y, int x0, int x1, TColor c) const;
    // Every pixel of rows y0..y1 in column x has colour c.
    bool columnIs(int x, int y0, int y1, TColor c) const;
    // How many pixels of the rectangle, clipped to the picture, have colour c.
    int count(const QRect& area, TColor c) const;
    // The topmost row of column x, searching from row `from` down, whose pixel
    // has colour c; -1 if none.
    int firstRowOf(int x, int from, TColor c) const;
    // The text's cell box at (x, y) holds exactly what TextOut paints for it in
    // `font` on a solid white brush, on a picture drawn at `scale` (x and y
    // in its picture pixels).
    bool showsText(int x, int y, const QString& text, const TFont& font, int scale = 1) const;

private:
    const TBitmap& m_bitmap;
};
