// The agreement viewer's scroll step: 215 rows of the one-bit text picture,
// squeezed from 450 columns into 447.
#include "canvas/canvas.h"


#include <benchmark/benchmark.h>

namespace {

QImage agreementLikeText()
{
    QImage text(450, 1400, QImage::Format_Mono);
    text.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    text.fill(1);
    // The start column shifts with the row, 0 at y = 0 and 10 at y = 3, so inked rows differ in
    // pattern.
    for (int y = 0; y < text.height(); y += 3)
        for (int x = (y * 7) % 11; x < text.width(); x += 5)
            text.setPixel(x, y, 0);
    return text;
}

void BM_ViewerScrollStep(benchmark::State& state)
{
    TBitmap text(agreementLikeText());
    TBitmap window(447, 215);
    int y = 0;
    for (auto _ : state) {
        window.Canvas().CopyRect(Rect(0, 0, 447, 215), text.Canvas(), Rect(0, y, 450, y + 215));
        // The offset stays at most 1184, so the 215 source rows end within the picture's 1400; 11
        // shares no factor with 1185, so every offset comes up before one repeats.
        y = (y + 11) % 1185;
        benchmark::DoNotOptimize(window.image().constBits());
    }
}
BENCHMARK(BM_ViewerScrollStep)->Unit(benchmark::kMicrosecond);

} // namespace
