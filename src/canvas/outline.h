#pragma once

#include "canvas.h"

// A rectangle's outline in the pen's colour on a picture that its clear has
// just filled with the brush: the inside has the brush's colour already, so it
// is left as it is rather than filled a second time.
inline void outlineOnClear(TCanvas& canvas, int x1, int y1, int x2, int y2)
{
    const TBrushStyle style = canvas.Brush.Style;
    canvas.Brush.Style = bsClear;
    canvas.Rectangle(x1, y1, x2, y2);
    canvas.Brush.Style = style;
}
