#pragma once

// The floors of a redraw: writing every pixel of the picture's RGB32 bitmap once.
// No redraw can beat QImage::fill or memset of the same bitmap; a redraw's cost
// is stated as a multiple of them, measured in the same run.
//
// Registers, for a bitmap of width x height, floor/QImageFill, floor/memset and
// floor/RectangleClear (the white pen and brush Rectangle that starts a redraw).
// Call it from a static initialiser, as the BENCHMARK macros register theirs.
bool registerFloors(int width, int height);
