#include "canvas/canvas.h"
#include "export/clipboard.h"
#include "export/picturecopier.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <benchmark/benchmark.h>

namespace {

// A picture with ink on it, so the copy moves real pixels.
void drawSomething(TBitmap& picture)
{
    TCanvas& canvas = picture.Canvas();
    for (int x = 0; x < picture.Width(); x += 7) {
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, picture.Height());
    }
}

// The copy command for the largest picture of a page, up to the moment the
// clipboard holds it.
void BM_CopyWholePicture(benchmark::State& state)
{
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TBitmap source(size.width() + 9, size.height() + 27);
    drawSomething(source);
    PictureCopier copier(systemClipboard());
    for (auto _ : state) {
        if (!copier.copy(source.Canvas(), size))
            state.SkipWithError("the clipboard refused the copy");
    }
    benchmark::DoNotOptimize(QGuiApplication::clipboard()->mimeData());
}

// What a pasting client waits for beyond the copy: the PNG it asks for first,
// each time of a new copy (the copy itself is not timed).
void BM_PasteAsPng(benchmark::State& state)
{
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TBitmap source(size.width(), size.height());
    drawSomething(source);
    PictureCopier copier(systemClipboard());
    for (auto _ : state) {
        state.PauseTiming();
        copier.copy(source.Canvas(), size);
        state.ResumeTiming();
        benchmark::DoNotOptimize(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png")));
    }
}

void pageSizes(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"w", "h"});
    bench->Args({570, 120}); // ruler
    bench->Args({200, 300}); // cylinder
    bench->Args({592, 225}); // balance
}

BENCHMARK(BM_CopyWholePicture)->Apply(pageSizes);
BENCHMARK(BM_PasteAsPng)->Apply(pageSizes);

} // namespace
