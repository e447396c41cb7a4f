#include "floors.h"

#include "canvas/canvas.h"

#include <benchmark/benchmark.h>

#include <immintrin.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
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

// A run of pixels of one colour at an offset into the bitmap's pixels.
struct Run {
    std::size_t offset;
    std::size_t length;
    QRgb colour;
    bool roomAfter; // 16 pixels fit from the offset on, within the bitmap
};

// How one row is written: copied whole from an earlier row of the same
// pixels, or run by run.
struct RowPlan {
    int copyOf; // the latest earlier row with the same pixels, or -1
    std::size_t firstRun;
    std::size_t endRun;
};

// A picture as its rows' runs of one colour, in memory order, and each row's
// plan: a row that repeats an earlier one (a cylinder's body, the rows that
// a ruler's ticks cross) is a copy of the latest such row.
struct ComposedPicture {
    explicit ComposedPicture(const QImage& picture)
    {
        const int width = picture.width();
        const std::size_t count = static_cast<std::size_t>(width) * picture.height();
        std::map<QByteArray, int> rowsSeen;
        for (int y = 0; y < picture.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            const std::size_t firstRun = runs.size();
            for (int x = 0; x < width;) {
                int end = x + 1;
                while (end < width && row[end] == row[x])
                    ++end;
                const std::size_t offset = static_cast<std::size_t>(y) * width + x;
                runs.push_back({offset, static_cast<std::size_t>(end - x), row[x], offset + 16 <= count});
                x = end;
            }
            const QByteArray pixels(reinterpret_cast<const char*>(row), 4 * width);
            const auto seen = rowsSeen.find(pixels);
            const int twin = seen == rowsSeen.end() ? -1 : seen->second;
            rowsSeen[pixels] = y;
            // A row of a few runs is written sooner than it is copied.
            if (twin >= 0 && runs.size() - firstRun > copiedRuns) {
                runs.resize(firstRun);
                rows.push_back({twin, firstRun, firstRun});
            } else {
                rows.push_back({-1, firstRun, runs.size()});
            }
        }
    }

    static constexpr std::size_t copiedRuns = 4;
    std::vector<Run> runs;
    std::vector<RowPlan> rows;
};

// A long run in the widest stores the processor has, aligned to them after
// a few single stores, so that no store straddles two cache lines.
[[gnu::target("avx2")]] void writeLongRun(QRgb* first, std::size_t count, __m256i colour)
{
    QRgb* end = first + count;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(first), colour);
    first += 8 - (reinterpret_cast<std::uintptr_t>(first) % 32) / sizeof(QRgb);
    for (; first + 8 <= end; first += 8)
        _mm256_store_si256(reinterpret_cast<__m256i*>(first), colour);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(end - 8), colour);
}

// Writes the picture row by row: a repeated row is copied from its earlier
// twin, the others run by run. A short run (a glyph's stroke, a tick's pixel)
// is two vector stores of 16 pixels whatever its length, which the runs after
// it in the row overwrite: no branch on its length.
[[gnu::target("avx2")]] void writeComposed(QImage& image, const ComposedPicture& picture)
{
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const std::size_t width = static_cast<std::size_t>(image.width());
    for (std::size_t y = 0; y < picture.rows.size(); ++y) {
        const RowPlan& plan = picture.rows[y];
        if (plan.copyOf >= 0) {
            std::memcpy(bits + y * width, bits + plan.copyOf * width, width * sizeof(QRgb));
            continue;
        }
        for (std::size_t r = plan.firstRun; r < plan.endRun; ++r) {
            const Run& run = picture.runs[r];
            QRgb* first = bits + run.offset;
            const __m256i colour = _mm256_set1_epi32(static_cast<int>(run.colour));
            if (run.length >= 16) {
                writeLongRun(first, run.length, colour);
            } else if (run.roomAfter) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(first), colour);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(first + 8), colour);
            } else {
                std::fill_n(first, run.length, run.colour);
            }
        }
    }
}

void BM_ComposedPixels(benchmark::State& state, int width, int height, const Painting& painting)
{
    TBitmap picture(width, height);
    painting(picture.Canvas());
    const QImage& drawn = picture.image();
    if (!__builtin_cpu_supports("avx2")) {
        state.SkipWithError("the composed writer needs AVX2");
        return;
    }
    const ComposedPicture composed(drawn);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(0u);
    for (auto _ : state) {
        writeComposed(image, composed);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
    state.counters["runs"] = static_cast<double>(composed.runs.size());
    if (image != drawn)
        state.SkipWithError("the written pixels are not the picture");
}

void BM_PixelsOverFill(benchmark::State& state, int width, int height, const Painting& painting)
{
    TBitmap picture(width, height);
    painting(picture.Canvas());
    const QImage& drawn = picture.image();
    // After the fill, the picture's runs of one colour other than white along
    // each row, in row order: a long run (a liquid's row, an edge) is filled as
    // a whole, the pixels of the short ones (ticks, glyph strokes) are stored
    // one by one. The two lists are written one after the other, each without
    // a branch. Fewer branches than the composed writer's where the picture is
    // mostly white with many short runs; its long runs are written twice.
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
    const std::string prefix = std::string("floor/PicturePixels/") + name;
    benchmark::RegisterBenchmark((prefix + "/composed").c_str(), BM_ComposedPixels, width, height, painting);
    benchmark::RegisterBenchmark((prefix + "/overFill").c_str(), BM_PixelsOverFill, width, height,
                                 std::move(painting));
    return true;
}

bool registerFloors(int width, int height)
{
    benchmark::RegisterBenchmark("floor/QImageFill", BM_QImageFill, width, height);
    benchmark::RegisterBenchmark("floor/memset", BM_Memset, width, height);
    benchmark::RegisterBenchmark("floor/RectangleClear", BM_RectangleClear, width, height);
    return true;
}
