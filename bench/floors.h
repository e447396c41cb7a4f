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

// floor/PicturePixels/NAME/composed and .../overFill: the pixels that the
// picture `painting` draws, written by two plain writers with none of the
// drawing's work; the faster of the two is the picture's own floor. The
// composed writer writes every pixel once, row by row: a row that repeats an
// earlier one of several runs is copied from it, the others are written run
// by run. The over-fill writer fills the bitmap white with QImage::fill and
// then writes the runs of other colours, long ones filled whole and the rest
// stored pixel by pixel. `painting` draws on a fresh bitmap of the size once,
// before the timing; the written pixels are checked against it afterwards.
bool registerPixelFloor(const char* name, int width, int height, Painting painting);
