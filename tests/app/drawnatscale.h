#pragma once

#include "canvas/canvas.h"

#include <QImage>

#include <functional>

// The picture `paint` draws at whole `scale`, starting from `screen`'s pen,
// brush and font: what an image shows drawn again for a screen of that scale.
inline QImage drawnAtScale(const std::function<void(TCanvas&)>& paint, const TCanvas& screen, int scale)
{
    TBitmap bitmap(screen.Width() * scale, screen.Height() * scale);
    TCanvas canvas(bitmap, scale);
    canvas.TakeSettings(screen);
    paint(canvas);
    return bitmap.image();
}
