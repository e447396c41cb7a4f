#include "qpainterbalance.h"

#include "balance/balancerenderer.h"
#include "controls/framing.h"


#include <benchmark/benchmark.h>

namespace {

constexpr int pictureWidth = 592;
constexpr int pictureHeight = 235;
// The riders as the program starts: top 0, middle 5, bottom 0.
const BalanceInputs startup{true, {0, 50, 0}};

// The whole redraw of the balance picture at start-up settings.
void BM_BalanceRedraw(benchmark::State& state)
{
    TBitmap bitmap(pictureWidth, pictureHeight);
    const TextMeasure templb(windowFont());
    for (auto _ : state) {
        drawBalance(startup, bitmap.Canvas(), templb);
        benchmark::DoNotOptimize(bitmap.image().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BalanceRedraw);

// The floor: only the clear that starts every redraw, white pen and brush.
void BM_ClearFloor(benchmark::State& state)
{
    TBitmap bitmap(pictureWidth, pictureHeight);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    for (auto _ : state) {
        canvas.Rectangle(0, 0, pictureWidth, pictureHeight);
        benchmark::DoNotOptimize(bitmap.image().constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ClearFloor);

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
