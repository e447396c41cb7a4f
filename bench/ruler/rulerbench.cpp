/*
 * Times the ruler's redraw, its reading, both together, and the same picture through QPainter, for
 * a default and a heavy set of inputs. Registration happens during static initialisation, which
 * runs from top to bottom here, so the inputs stand above the registrations that use them. Each
 * timing function builds its bitmap, measure or fonts before its loop, which leaves only the
 * repeated work in the figure.
 */
#include "qpainterruler.h"

#include "../floors.h"

#include "canvas/textmeasure.h"
#include "controls/framing.h"
#include "ruler/rulerrenderer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int imageWidth = 579;
constexpr int imageHeight = 147;

const RulerInputs startup{};
// Every other tick is a major one: 51 numbers.
const RulerInputs heaviest{.minorGrids = 2};

// The constant exists for its initialiser, which does the registering before main runs.
const bool floors = registerFloors(imageWidth, imageHeight);

// The least each picture's redraw writes.
void drawPicture(TCanvas& canvas, const RulerInputs& in)
{
    drawRuler(in, canvas, TextMeasure(windowFont()));
}
// The && stops at the first false: if "startup" fails to register, "heaviest" is not tried.
const bool pixelFloors =
    registerPixelFloor("startup", imageWidth, imageHeight, [](TCanvas& canvas) { drawPicture(canvas, startup); })
    && registerPixelFloor("heaviest", imageWidth, imageHeight,
                          [](TCanvas& canvas) { drawPicture(canvas, heaviest); });

void BM_Ruler(benchmark::State& state, const RulerInputs& in)
{
    TBitmap bitmap(imageWidth, imageHeight);
    const TextMeasure fsize(windowFont());
    for (auto _ : state) {
        drawRuler(in, bitmap.Canvas(), fsize);
        // constBits, unlike bits, never detaches the image, so no pixel copy slips into the
        // timing.
        benchmark::DoNotOptimize(bitmap.image().constBits());
    }
}

// The redraw as the page runs it: the picture, then what it reads.
void BM_RulerAndReading(benchmark::State& state, const RulerInputs& in)
{
    TBitmap bitmap(imageWidth, imageHeight);
    const TextMeasure fsize(windowFont());
    for (auto _ : state) {
        drawRuler(in, bitmap.Canvas(), fsize);
        benchmark::DoNotOptimize(rulerKey(in, ReadingRule::TenthOfDivision).shortText());
    }
}

// What the picture reads, alone.
void BM_RulerReading(benchmark::State& state, const RulerInputs& in)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(rulerKey(in, ReadingRule::TenthOfDivision).shortText());
}

void BM_QPainterRuler(benchmark::State& state, const RulerInputs& in)
{
    // The pixels start uninitialised; that does no harm, as each painting first fills the whole
    // image.
    QImage image(imageWidth, imageHeight, QImage::Format_RGB32);
    const QFont numberFont = windowFont().toQFont();
    const QFont glyphFont = TFont{}.toQFont();
    for (auto _ : state) {
        paintRulerWithQPainter(in, image, numberFont, glyphFont);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The first "startup" becomes part of the benchmark's name, the second is the inputs passed on.
BENCHMARK_CAPTURE(BM_Ruler, startup, startup);
BENCHMARK_CAPTURE(BM_RulerAndReading, startup, startup);
BENCHMARK_CAPTURE(BM_RulerReading, startup, startup);
BENCHMARK_CAPTURE(BM_QPainterRuler, startup, startup);
BENCHMARK_CAPTURE(BM_Ruler, heaviest, heaviest);
BENCHMARK_CAPTURE(BM_RulerAndReading, heaviest, heaviest);
BENCHMARK_CAPTURE(BM_RulerReading, heaviest, heaviest);
BENCHMARK_CAPTURE(BM_QPainterRuler, heaviest, heaviest);

} // namespace
