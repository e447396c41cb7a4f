// The caliper redraw against the floors of its bitmap and the picture's own
// pixels, and one step of the reading bar with its redraw on a constructed page.

#include "../floors.h"

#include "caliper/caliperpage.h"
#include "caliper/caliperreading.h"
#include "caliper/caliperrenderer.h"
#include "controls/timage.h"

#include <QAbstractButton>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

// The page's opening picture, and the widest: twentieths at 40 pixels a
// millimetre, at the end of the scale, with a zero error.
constexpr CaliperInputs defaults{};
constexpr CaliperInputs widest{.divisions = 20, .pixelsPerMm = 40, .length = 2990, .zeroError = 7};

// The pictures' sizes in the number font here. The benchmarks register
// before the application that measures fonts exists; a font that measures
// otherwise leaves a little more or less white in the bitmap, the same for a
// redraw and its floors.
constexpr QSize defaultsSize(467, 102);
constexpr QSize widestSize(1187, 102);

constexpr QSize pictureSize(const CaliperInputs& in)
{
    return in.divisions == widest.divisions ? widestSize : defaultsSize;
}

// A bitmap of the picture's size with the number font on its canvas.
struct Picture {
    explicit Picture(const CaliperInputs& in) : bitmap(pictureSize(in).width(), pictureSize(in).height())
    {
        bitmap.Canvas().Font = caliperNumberFont();
    }
    TBitmap bitmap;
    TextMeasure fsize{caliperNumberFont()};
};

const bool floors = registerFloors(pictureSize(defaults).width(), pictureSize(defaults).height());

void drawPicture(TCanvas& canvas, const CaliperInputs& in)
{
    canvas.Font = caliperNumberFont();
    drawCaliper(in, canvas, TextMeasure(caliperNumberFont()));
}
const bool pixelFloors =
    registerPixelFloor("defaults", pictureSize(defaults).width(), pictureSize(defaults).height(),
                       [](TCanvas& canvas) { drawPicture(canvas, defaults); })
    && registerPixelFloor("widest", pictureSize(widest).width(), pictureSize(widest).height(),
                          [](TCanvas& canvas) { drawPicture(canvas, widest); });

void caliper(benchmark::State& state, const CaliperInputs& in)
{
    Picture picture(in);
    for (auto _ : state) {
        drawCaliper(in, picture.bitmap.Canvas(), picture.fsize);
        benchmark::DoNotOptimize(picture.bitmap.image().constBits());
    }
}
BENCHMARK_CAPTURE(caliper, defaults, defaults);
BENCHMARK_CAPTURE(caliper, widest, widest);

// The redraw as the window runs it: the picture, then the status bar's key.
void caliperAndReading(benchmark::State& state, const CaliperInputs& in)
{
    Picture picture(in);
    for (auto _ : state) {
        drawCaliper(in, picture.bitmap.Canvas(), picture.fsize);
        benchmark::DoNotOptimize(caliperKey(in, ReadingRule::TenthOfDivision).shortText());
    }
}
BENCHMARK_CAPTURE(caliperAndReading, defaults, defaults);
BENCHMARK_CAPTURE(caliperAndReading, widest, widest);

// readsbChange with its redraw, as a user's step on the reading bar runs it.
void readingStep(benchmark::State& state)
{
    CaliperPage page;
    page.caldrawbt()->click();
    QScrollBar* reading = page.readsb();
    int value = 234;
    for (auto _ : state) {
        value = value == 234 ? 235 : 234;
        reading->setValue(value);
    }
}
BENCHMARK(readingStep)->Unit(benchmark::kMicrosecond);

} // namespace
