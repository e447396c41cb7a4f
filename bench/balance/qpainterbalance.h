#pragma once

#include <QFont>
#include <QImage>

#include <array>

// The balance picture painted with QPainter, as a yardstick for our canvas: the
// same beams, graduations, opaque numbers and 2-pixel rider outlines, drawn by
// Qt's own rasteriser. `numberFont` draws the numbers, `measureFont` centres them.
void paintBalanceWithQPainter(QImage& image, const QFont& numberFont, const QFont& measureFont,
                              const std::array<int, 3>& riderpos);
