/*
 * Pixel checks shared by the ruler tests: they scan an area row by row from the top left and
 * report the first pixel that is wrong as text, or an empty string, so that QCOMPARE with
 * QString() prints the place of a failure.
 */
#include "pixels.h"

QRect column(int x, int top, int bottom)
{
    return QRect(QPoint(x, top), QPoint(x, bottom));
}

QRect row(int y, int left, int right)
{
    return QRect(QPoint(left, y), QPoint(right, y));
}

QString mismatch(const TBitmap& bitmap, TColor colour, const QRect& area)
{
    // bottom() is top + height - 1, so an area of no height or width is never entered and counts
    // as a match.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (bitmap.pixel(x, y) != colour)
                return QStringLiteral("pixel (%1, %2) is 0x%3, not 0x%4")
                    .arg(x)
                    .arg(y)
                    .arg(bitmap.pixel(x, y), 6, 16, QLatin1Char('0'))
                    .arg(colour, 6, 16, QLatin1Char('0'));
    return {};
}

QList<int> blackColumns(const TBitmap& bitmap, int y, int left, int right)
{
    QList<int> columns;
    for (int x = left; x <= right; ++x)
        if (bitmap.pixel(x, y) == clBlack)
            columns.append(x);
    return columns;
}

int inkCount(const TBitmap& bitmap, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += bitmap.pixel(x, y) != clWhite;
    return count;
}

QString difference(const TBitmap& a, const QRect& area, const TBitmap& b, QPoint bTopLeft)
{
    // Added to a point of a, this gives its partner in b: an area at (68, 94) compared with (0, 0)
    // has the shift (-68, -94).
    const QPoint shift = bTopLeft - area.topLeft();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x + shift.x(), y + shift.y()))
                return QStringLiteral("(%1, %2) differs from (%3, %4)")
                    .arg(x)
                    .arg(y)
                    .arg(x + shift.x())
                    .arg(y + shift.y());
    return {};
}
