#include "floors.h"

#include "canvas/canvas.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void BM_QImageFill(benchmark::State& state, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(0xFFFFFFFFu);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void BM_Memset(benchmark::State& state, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    uchar* bits = image.bits();
    for (auto _ : state) {
        std::memset(bits, 0xFF, static_cast<std::size_t>(image.sizeInBytes()));
        benchmark::DoNotOptimize(bits);
        benchmark::ClobberMemory();
    }
}

void BM_RectangleClear(benchmark::State& state, int width, int height)
{
    TBitmap bitmap(width, height);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    for (auto _ : state) {
        canvas.Rectangle(0, 0, width, height);
        benchmark::DoNotOptimize(bitmap.image().constBits());
        benchmark::ClobberMemory();
    }
}

} // namespace

bool registerFloors(int width, int height)
{
    benchmark::RegisterBenchmark("floor/QImageFill", BM_QImageFill, width, height);
    benchmark::RegisterBenchmark("floor/memset", BM_Memset, width, height);
    benchmark::RegisterBenchmark("floor/RectangleClear", BM_RectangleClear, width, height);
    return true;
}
