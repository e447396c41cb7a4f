#include "qpainterbalance.h"

#include "../floors.h"

#include "balance/balancerenderer.h"
#include "controls/framing.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int pictureWidth = 592;
constexpr int pictureHeight = 235;
// The riders as the program starts: top 0, middle 5, bottom 0.
const BalanceInputs startup{true, {0, 50, 0}};

// The riders shown at the far ends of their beams.
const BalanceInputs heaviest{true, {100, 100, 1000}};

// The whole redraw of the balance picture.
void BM_BalanceRedraw(benchmark::State& state, const BalanceInputs& inputs)
{
    TBitmap bitmap(pictureWidth, pictureHeight);
    const TextMeasure templb(windowFont());
    for (auto _ : state) {
        drawBalance(inputs, bitmap.Canvas(), templb);
        benchmark::DoNotOptimize(bitmap.image().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(BM_BalanceRedraw, startup, startup);
BENCHMARK_CAPTURE(BM_BalanceRedraw, heaviest, heaviest);

const bool floors = registerFloors(pictureWidth, pictureHeight);

// The least each picture's redraw writes.
void drawPicture(TCanvas& canvas, const BalanceInputs& inputs)
{
    drawBalance(inputs, canvas, TextMeasure(windowFont()));
}
const bool pixelFloors = registerPixelFloor("startup", pictureWidth, pictureHeight,
                                            [](TCanvas& canvas) { drawPicture(canvas, startup); })
    && registerPixelFloor("heaviest", pictureWidth, pictureHeight,
                          [](TCanvas& canvas) { drawPicture(canvas, heaviest); });

// The same picture through QPainter on an RGB32 image, for comparison.
void BM_QPainterBalance(benchmark::State& state)
{
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    const QFont numberFont = TFont{}.toQFont();
    const QFont measureFont = windowFont().toQFont();
    for (auto _ : state) {
        paintBalanceWithQPainter(image, numberFont, measureFont, startup.riderpos);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_QPainterBalance);

} // namespace
