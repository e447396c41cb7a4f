#pragma once

#include "ruler/rulerrenderer.h"

#include <QFont>
#include <QImage>

// The ruler picture of drawRuler painted with QPainter instead of our canvas:
// the same geometry, numbers placed by `numberFont` and drawn in `glyphFont` on
// an opaque white cell. A speed reference only.
void paintRulerWithQPainter(const RulerInputs& in, QImage& image, const QFont& numberFont, const QFont& glyphFont);
