#include "app/tscalec.h"
#include "controls/timage.h"
#include "cylinder/cylinderpage.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

// The window with each page at its largest picture: the ruler and the balance
// are at their largest from the start, the cylinder is made 180 x 280.
TScalec& window()
{
    static TScalec* shown = [] {
        auto* made = new TScalec;
        made->cylinderPage->findChild<QScrollBar*>(QStringLiteral("cwidthsb"))->setValue(180);
        made->cylinderPage->findChild<QScrollBar*>(QStringLiteral("chighsb"))->setValue(280);
        return made;
    }();
    return *shown;
}

// One copy command of the page's File menu, from the menu item's trigger to
// the clipboard holding the picture (encoded only when a client asks).
void BM_PageCopy(benchmark::State& state, int page, bool forPrint)
{
    TScalec& scalec = window();
    scalec.TabbedNotebook1->setCurrentIndex(page);
    QAction* command = forPrint ? scalec.CopyPrint1 : scalec.Copy1;
    for (auto _ : state)
        command->trigger();
    const QImage held = QGuiApplication::clipboard()->image();
    state.counters["width"] = held.width();
    state.counters["height"] = held.height();
}

QByteArray pastedPng()
{
    return QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png"));
}

// What a pasting client waits for beyond the copy: the PNG it asks for first,
// each time of a new copy (the copy itself is not timed).
void BM_PasteAsPng(benchmark::State& state, int page, bool forPrint)
{
    TScalec& scalec = window();
    scalec.TabbedNotebook1->setCurrentIndex(page);
    QAction* command = forPrint ? scalec.CopyPrint1 : scalec.Copy1;
    for (auto _ : state) {
        state.PauseTiming();
        command->trigger();
        state.ResumeTiming();
        benchmark::DoNotOptimize(pastedPng());
    }
}

// A second paste of the same copy: the PNG made for the first one.
void BM_SecondPaste(benchmark::State& state, int page, bool forPrint)
{
    TScalec& scalec = window();
    scalec.TabbedNotebook1->setCurrentIndex(page);
    (forPrint ? scalec.CopyPrint1 : scalec.Copy1)->trigger();
    benchmark::DoNotOptimize(pastedPng());
    for (auto _ : state)
        benchmark::DoNotOptimize(pastedPng());
}

// The cylinder's copy for print with its numbers drawn in a font of `points`
// (the default's 8 or a huge 999): a huge font's glyphs are too large to keep
// and are rendered afresh at every copy, only where they land on the picture.
void BM_CylinderPrintInFont(benchmark::State& state, int points)
{
    TScalec& scalec = window();
    scalec.TabbedNotebook1->setCurrentIndex(1);
    TCanvas& canvas = scalec.cylinderPage->minim()->Canvas();
    const TFont before = canvas.Font;
    canvas.Font.Height = -points * 96 / 72;
    for (auto _ : state)
        scalec.CopyPrint1->trigger();
    canvas.Font = before;
}

BENCHMARK_CAPTURE(BM_PageCopy, ruler_ordinary, 0, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageCopy, ruler_print, 0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageCopy, cylinder_ordinary, 1, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageCopy, cylinder_print, 1, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageCopy, balance_ordinary, 2, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageCopy, balance_print, 2, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CylinderPrintInFont, default_8_points, 8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CylinderPrintInFont, huge_999_points, 999)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteAsPng, ruler_print, 0, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteAsPng, cylinder_print, 1, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PasteAsPng, balance_print, 2, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SecondPaste, ruler_print, 0, true);
BENCHMARK_CAPTURE(BM_SecondPaste, cylinder_print, 1, true);
BENCHMARK_CAPTURE(BM_SecondPaste, balance_print, 2, true);

} // namespace
