#pragma once

#include "caliper/caliperrenderer.h"

#include <optional>
#include <vector>

// Reads a caliper picture as a student would, from its pixels alone: the
// layout says only where the beam and the plate are. A line of either scale
// is a black column touching the contact row, from above on the beam, from
// below on the plate; the centimetre a major line stands for is the number
// printed above it.
struct PictureReading {
    std::vector<int> mainColumns; // left to right
    std::vector<int> mainLengths; // each line's length in rows
    std::vector<int> vernierColumns;
    int firstMainMm = 0; // the millimetre of mainColumns.front()
    int shown = 0; // what the scales show, in least counts
    int coinciding = -1; // the first vernier line on a main-scale line
};

// Nothing when the picture holds no numbered centimetre line or no vernier
// line on a main-scale line. `scale` is the canvas's: each picture pixel a
// block of scale x scale.
std::optional<PictureReading> readPicture(const TBitmap& bitmap, const CaliperLayout& layout, const TFont& font,
                                          int scale = 1);
