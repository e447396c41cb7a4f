#pragma once

#include "canvas/canvas.h"

// The floors of a redraw: writing every pixel of the picture's RGB32 bitmap once.
// No redraw can beat QImage::fill or memset of the same bitmap; a redraw's cost
// is stated as a multiple of them, measured in the same run.
//
// Registers, for a bitmap of width x height, floor/QImageFill, floor/memset and
// floor/RectangleClear (the white pen and brush Rectangle that starts a redraw).
// Call it from a static initialiser, as the BENCHMARK macros register theirs.
bool registerFloors(int width, int height);

// floor/PicturePixels/NAME: QImage::fill of the bitmap, then plain writes of
// the pixels that the picture `painting` draws where it does not leave white:
// its long runs of one colour filled whole, the rest stored one by one. No
// redraw that clears its bitmap and draws the picture can write less: this is
// that redraw with none of the drawing's work. `painting` draws on a fresh
// bitmap of the size once, before the timing; the written pixels are checked
// against it afterwards.
bool registerPixelFloor(const char* name, int width, int height, Painting painting);
