// The cylinder redraw against the floors of its bitmap, and one settings
// change with its redraw on a constructed page.

#include "../floors.h"

#include "controls/framing.h"
#include "controls/timage.h"
#include "cylinder/cylinderpage.h"
#include "cylinder/cylinderrenderer.h"

#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

constexpr CylinderInputs heaviest{.W = 180, .H = 280, .G = 50, .R = 30, .L = 0};

// A bitmap of the page image's size with the number font on its canvas.
struct Picture {
    Picture() { bitmap.Canvas().Font = windowFont(); }
    TBitmap bitmap{219, 307};
    TextMeasure fsize{windowFont()};
};

const bool floors = registerFloors(219, 307);

// The least each picture's redraw writes, with the numbers in the same font.
void drawPicture(TCanvas& canvas, const CylinderInputs& in)
{
    canvas.Font = windowFont();
    drawCylinder(in, canvas, TextMeasure(windowFont()));
}
const bool pixelFloors =
    registerPixelFloor("defaults", 219, 307, [](TCanvas& canvas) { drawPicture(canvas, CylinderInputs{}); })
    && registerPixelFloor("heaviest", 219, 307, [](TCanvas& canvas) { drawPicture(canvas, heaviest); });

void cylinder(benchmark::State& state, const CylinderInputs& in)
{
    Picture picture;
    for (auto _ : state) {
        drawCylinder(in, picture.bitmap.Canvas(), picture.fsize);
        benchmark::DoNotOptimize(picture.bitmap.image().constBits());
    }
}
BENCHMARK_CAPTURE(cylinder, defaults, CylinderInputs{});
BENCHMARK_CAPTURE(cylinder, heaviest, heaviest);

// The redraw as the page runs it: the picture, then what it reads.
void cylinderAndReading(benchmark::State& state, const CylinderInputs& in)
{
    Picture picture;
    for (auto _ : state) {
        drawCylinder(in, picture.bitmap.Canvas(), picture.fsize);
        benchmark::DoNotOptimize(cylinderKey(in, ReadingRule::TenthOfDivision).shortText());
    }
}
BENCHMARK_CAPTURE(cylinderAndReading, defaults, CylinderInputs{});
BENCHMARK_CAPTURE(cylinderAndReading, heaviest, heaviest);

// What the picture reads, alone.
void reading(benchmark::State& state, const CylinderInputs& in)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(cylinderKey(in, ReadingRule::TenthOfDivision).shortText());
}
BENCHMARK_CAPTURE(reading, defaults, CylinderInputs{});
BENCHMARK_CAPTURE(reading, heaviest, heaviest);

// chighsbChange with its redraw, as a user's step on the height bar runs it.
void heightStep(benchmark::State& state)
{
    TextMeasure fsize(windowFont());
    CylinderPage page(fsize);
    page.minim()->Canvas().Font = windowFont();
    auto* height = page.findChild<QScrollBar*>(QStringLiteral("chighsb"));
    int value = 150;
    for (auto _ : state) {
        value = value == 150 ? 151 : 150;
        height->setValue(value);
    }
}
BENCHMARK(heightStep)->Unit(benchmark::kMicrosecond);

} // namespace
