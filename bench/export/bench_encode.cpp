// Encoding pictures as PNG: the pages' print copies as the clipboard encoded
// them before (Qt's writer, true colour) and through encodePng; and the
// pictures of a hundred-exercise worksheet, drawn at print resolution and
// encoded one after another on one core as before, against the same drawing
// followed by encodePngs on all cores.

#include "balance/balancerenderer.h"
#include "canvas/textmeasure.h"
#include "controls/framing.h"
#include "cylinder/cylinderrenderer.h"
#include "export/picturecopier.h"
#include "export/pngencoder.h"
#include "ruler/rulerrenderer.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The instruments' page pictures at their largest, in picture pixels.
constexpr QSize rulerSize(579, 147);
constexpr QSize cylinderSize(219, 307);
constexpr QSize balanceSize(592, 235);

// Exercise `n` of a worksheet: a ruler, a cylinder or a balance in turn, each
// at a reading of its own, drawn at print scale as a print copy is.
QImage exercisePicture(int n)
{
    const TextMeasure measure(windowFont());
    const int kind = n % 3;
    const QSize size = kind == 0 ? rulerSize : kind == 1 ? cylinderSize : balanceSize;
    TBitmap bitmap(size.width() * printScale, size.height() * printScale);
    TCanvas canvas(bitmap, printScale);
    canvas.Font = windowFont();
    if (kind == 0)
        drawRuler(RulerInputs{.markerPosition = 20 + 5 * n}, canvas, measure);
    else if (kind == 1)
        drawCylinder(CylinderInputs{.W = 180, .H = 280, .G = 50, .L = 2 * n}, canvas, measure);
    else
        drawBalance(BalanceInputs{true, {n % 10 * 10, n, 10 * n}}, canvas, measure);
    bitmap.SetPixelsPerMetre(screenPixelsPerMetre * printScale);
    return bitmap.image();
}

constexpr int worksheetExercises = 100;

// True colour through Qt's writer, as the clipboard encoded every copy before.
QByteArray encodedAsBefore(const QImage& picture)
{
    return qtEncoded(picture, "PNG");
}

void pictures(benchmark::internal::Benchmark* bench)
{
    bench->ArgName("picture")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
}

// One print copy (0 ruler, 1 cylinder, 2 balance) as the clipboard encoded it before.
void BM_EncodeAsBefore(benchmark::State& state)
{
    const QImage picture = exercisePicture(static_cast<int>(state.range(0)));
    QByteArray bytes;
    for (auto _ : state)
        bytes = encodedAsBefore(picture);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_EncodeAsBefore)->Apply(pictures);

void BM_EncodePng(benchmark::State& state)
{
    const QImage picture = exercisePicture(static_cast<int>(state.range(0)));
    QByteArray bytes;
    for (auto _ : state)
        bytes = encodePng(picture);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_EncodePng)->Apply(pictures);

// The worksheet's pictures drawn, then encoded as before, one by one.
void BM_WorksheetAsBefore(benchmark::State& state)
{
    for (auto _ : state)
        for (int n = 0; n < worksheetExercises; ++n)
            benchmark::DoNotOptimize(encodedAsBefore(exercisePicture(n)));
}
// Seconds an iteration: one iteration in each of three repetitions.
BENCHMARK(BM_WorksheetAsBefore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

// The same pictures drawn one by one, then encoded on all cores.
void BM_Worksheet(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<QImage> drawn;
        for (int n = 0; n < worksheetExercises; ++n)
            drawn.push_back(exercisePicture(n));
        benchmark::DoNotOptimize(encodePngs(drawn));
    }
}
BENCHMARK(BM_Worksheet)->Unit(benchmark::kMillisecond)->UseRealTime();

// The drawing alone, the part of both that encoding does not touch.
void BM_WorksheetDrawing(benchmark::State& state)
{
    for (auto _ : state)
        for (int n = 0; n < worksheetExercises; ++n)
            benchmark::DoNotOptimize(exercisePicture(n));
}
BENCHMARK(BM_WorksheetDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
