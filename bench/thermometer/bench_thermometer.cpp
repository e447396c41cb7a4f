// The thermometer redraw against the floors of its bitmap, and one move of
// the level bar with its redraw on a constructed page.

#include "../floors.h"

#include "controls/timage.h"
#include "thermometer/thermometerpage.h"
#include "thermometer/thermometerrenderer.h"

#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

// The page image's size.
constexpr int imageWidth = 200;
constexpr int imageHeight = 396;

// The tallest scale in fifths of a degree with Fahrenheit beside it, full to the top.
const ThermometerInputs heaviest{.height = 330, .lowest = 30, .highest = 50, .marking = {2, 5},
                                 .scale = ThermometerScale::Both, .level = 330};

struct Picture {
    Picture() { bitmap.Canvas().Font = thermometerNumberFont(); }
    TBitmap bitmap{imageWidth, imageHeight};
    TextMeasure fsize{thermometerNumberFont()};
};

const bool floors = registerFloors(imageWidth, imageHeight);

void drawPicture(TCanvas& canvas, const ThermometerInputs& in)
{
    canvas.Font = thermometerNumberFont();
    drawThermometer(in, canvas, TextMeasure(thermometerNumberFont()));
}
const bool pixelFloors =
    registerPixelFloor("defaults", imageWidth, imageHeight,
                       [](TCanvas& canvas) { drawPicture(canvas, ThermometerInputs{}); })
    && registerPixelFloor("heaviest", imageWidth, imageHeight, [](TCanvas& canvas) { drawPicture(canvas, heaviest); });

void thermometer(benchmark::State& state, const ThermometerInputs& in)
{
    Picture picture;
    for (auto _ : state) {
        drawThermometer(in, picture.bitmap.Canvas(), picture.fsize);
        benchmark::DoNotOptimize(picture.bitmap.image().constBits());
    }
}
BENCHMARK_CAPTURE(thermometer, defaults, ThermometerInputs{});
BENCHMARK_CAPTURE(thermometer, heaviest, heaviest);

// What the picture reads, as the status bar shows it.
void reading(benchmark::State& state, const ThermometerInputs& in)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(thermometerReading(in));
}
BENCHMARK_CAPTURE(reading, defaults, ThermometerInputs{});
BENCHMARK_CAPTURE(reading, heaviest, heaviest);

// levelsbChange with its redraw, as a user's step on the level bar runs it.
void levelStep(benchmark::State& state)
{
    ThermometerPage page;
    QScrollBar* level = page.levelsb();
    int value = 106;
    for (auto _ : state) {
        value = value == 106 ? 107 : 106;
        level->setValue(value);
    }
}
BENCHMARK(levelStep)->Unit(benchmark::kMicrosecond);

} // namespace
