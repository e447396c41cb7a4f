/*
 * Scans a pixel, a row, a column or the whole bitmap and turns the first mismatch into text, or a
 * match into an empty string. Range ends are inclusive, so a reversed range visits no pixel:
 * columnIs and rowIs then pass, while columnHas answers false.
 */
#include "pixelfacts.h"

namespace {

QString describe(int x, int y, TColor colour)
{
    // The colour is padded to six hexadecimal digits: 255 at column 3, row 4 gives "(3, 4) is
    // 0x0000ff".
    return QStringLiteral("(%1, %2) is 0x%3").arg(x).arg(y).arg(colour, 6, 16, QLatin1Char('0'));
}

} // namespace

QString columnIs(const TBitmap& bitmap, int x, int y0, int y1, TColor colour)
{
    for (int y = y0; y <= y1; ++y)
        if (bitmap.pixel(x, y) != colour)
            return describe(x, y, bitmap.pixel(x, y));
    return {};
}

QString rowIs(const TBitmap& bitmap, int y, int x0, int x1, TColor colour)
{
    for (int x = x0; x <= x1; ++x)
        if (bitmap.pixel(x, y) != colour)
            return describe(x, y, bitmap.pixel(x, y));
    return {};
}

QString pixelIsNot(const TBitmap& bitmap, int x, int y, TColor colour)
{
    return bitmap.pixel(x, y) == colour ? describe(x, y, colour) : QString();
}

QString everyPixel(const TBitmap& bitmap, const std::function<bool(int, int, TColor)>& fact)
{
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (!fact(x, y, bitmap.pixel(x, y)))
                return describe(x, y, bitmap.pixel(x, y));
    return {};
}

bool columnHas(const TBitmap& bitmap, int x, int y0, int y1, TColor colour)
{
    for (int y = y0; y <= y1; ++y)
        if (bitmap.pixel(x, y) == colour)
            return true;
    return false;
}
