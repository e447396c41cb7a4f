#pragma once

#include "canvas/canvas.h"

#include <QList>
#include <QRect>
#include <QString>

// Inclusive pixel ranges of one column or one row.
QRect column(int x, int top, int bottom);
QRect row(int y, int left, int right);

// Empty when every pixel of `area` has `colour`, else names the first that has not.
QString mismatch(const TBitmap& bitmap, TColor colour, const QRect& area);
// The columns from left to right (inclusive) that are black on row y.
QList<int> blackColumns(const TBitmap& bitmap, int y, int left, int right);
// The pixels of `area` that are not white.
int inkCount(const TBitmap& bitmap, const QRect& area);
// Empty when `area` of `a` holds the same pixels as the area of `b` of the same
// size at `bTopLeft`, else names the first difference.
QString difference(const TBitmap& a, const QRect& area, const TBitmap& b, QPoint bTopLeft);
