#include "floors.h"

#include "canvas/canvas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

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

void BM_PicturePixels(benchmark::State& state, int width, int height, const Painting& painting)
{
    TBitmap picture(width, height);
    painting(picture.Canvas());
    const QImage& drawn = picture.image();
    // The picture's runs of one colour other than white along each row, in row
    // order: a long run (a liquid's row, an edge) is filled as a whole, the
    // pixels of the short ones (ticks, glyph strokes) are stored one by one.
    // The two lists are written one after the other, each without a branch.
    constexpr int longRun = 16;
    struct Run {
        std::size_t offset;
        std::size_t length;
        QRgb colour;
    };
    std::vector<Run> runs;
    std::vector<std::pair<std::size_t, QRgb>> pixels;
    int count = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && row[end] == row[x])
                ++end;
            if (row[x] != 0xFFFFFFFFu) {
                const std::size_t offset = static_cast<std::size_t>(y) * width + x;
                const int length = end - x;
                if (length >= longRun)
                    runs.push_back({offset, static_cast<std::size_t>(length), row[x]});
                else
                    for (int i = 0; i < length; ++i)
                        pixels.emplace_back(offset + i, row[x]);
                count += length;
            }
            x = end;
        }
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(0xFFFFFFFFu);
        auto* bits = reinterpret_cast<QRgb*>(image.bits());
        for (const Run& run : runs)
            std::fill_n(bits + run.offset, run.length, run.colour);
        for (const auto& [offset, colour] : pixels)
            bits[offset] = colour;
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = count;
    state.counters["long_runs"] = static_cast<double>(runs.size());
    if (image != drawn)
        state.SkipWithError("the written pixels are not the picture");
}

} // namespace

bool registerPixelFloor(const char* name, int width, int height, Painting painting)
{
    benchmark::RegisterBenchmark((std::string("floor/PicturePixels/") + name).c_str(), BM_PicturePixels, width,
                                 height, std::move(painting));
    return true;
}

bool registerFloors(int width, int height)
{
    benchmark::RegisterBenchmark("floor/QImageFill", BM_QImageFill, width, height);
    benchmark::RegisterBenchmark("floor/memset", BM_Memset, width, height);
    benchmark::RegisterBenchmark("floor/RectangleClear", BM_RectangleClear, width, height);
    return true;
}
