#pragma once

#include "canvas/canvas.h"

#include <QString>

#include <functional>

// Pixel facts about a picture. Each returns an empty string when the fact holds,
// otherwise the first pixel that breaks it, so that a failed QCOMPARE says where.

// Column x is `colour` on rows y0 to y1 (both included).
QString columnIs(const TBitmap& bitmap, int x, int y0, int y1, TColor colour);
// Row y is `colour` on columns x0 to x1 (both included).
QString rowIs(const TBitmap& bitmap, int y, int x0, int x1, TColor colour);
// The pixel (x, y) is not `colour`.
QString pixelIsNot(const TBitmap& bitmap, int x, int y, TColor colour);
// Every pixel of the bitmap satisfies `fact`.
QString everyPixel(const TBitmap& bitmap, const std::function<bool(int x, int y, TColor colour)>& fact);
// Whether rows y0 to y1 of column x hold at least one pixel of `colour`.
bool columnHas(const TBitmap& bitmap, int x, int y0, int y1, TColor colour);
