/*
 * Answers exact-colour questions by scanning bitmap pixels through at(); the text check paints a
 * reference of its own and compares against that.
 */
#include "picture.h"

#include "canvas/textmeasure.h"

bool Picture::rowIs(int y, int x0, int x1, TColor c) const
{
    // An empty span, x1 below x0, passes without reading a pixel.
    for (int x = x0; x <= x1; ++x)
        if (at(x, y) != c)
            return false;
    return true;
}

bool Picture::columnIs(int x, int y0, int y1, TColor c) const
{
    for (int y = y0; y <= y1; ++y)
        if (at(x, y) != c)
            return false;
    return true;
}

int Picture::count(const QRect& area, TColor c) const
{
    // An area wholly outside gives a null rectangle, bottom -1 under top 0, so the loops count
    // nothing.
    const QRect clipped = area & QRect(0, 0, m_bitmap.Width(), m_bitmap.Height());
    int n = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            n += at(x, y) == c;
    return n;
}

int Picture::firstRowOf(int x, int from, TColor c) const
{
    for (int y = from; y < m_bitmap.Height(); ++y)
        if (at(x, y) == c)
            return y;
    return -1;
}

bool Picture::showsText(int x, int y, const QString& text, const TFont& font, int scale) const
{
    // Measured unscaled, then enlarged to bitmap pixels as x and y are below: at scale 4, x = 10
    // starts at bitmap column 40.
    const QSize extent = textExtent(font, text) * scale;
    TBitmap reference(extent.width(), extent.height());
    TCanvas canvas(reference, scale);
    canvas.Font = font;
    canvas.TextOut(0, 0, text);
    for (int j = 0; j < extent.height(); ++j)
        for (int i = 0; i < extent.width(); ++i)
            if (at(x * scale + i, y * scale + j) != reference.pixel(i, j))
                return false;
    return true;
}
