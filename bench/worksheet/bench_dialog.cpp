// The worksheet dialog at 150 exercises, as a teacher types in it: how long
// the window's thread is held at once, from a change until the preview shows
// it, which is what decides whether the window answers.
#include "app/worksheetdialog.h"
#include "exercise/exercise.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

namespace {

// The dialog showing 30 exercises of each instrument, its preview drawn.
WorksheetDialog& fullDialog()
{
    static WorksheetDialog* dialog = [] {
        auto* made = new WorksheetDialog([](const QString&) {});
        made->start(startupExercises(), Instrument::Ruler);
        for (QSpinBox* count : made->counts)
            count->setValue(maxExercisesPerInstrument);
        made->show();
        made->refreshPreview();
        while (made->previewPending())
            QApplication::processEvents();
        return made;
    }();
    return *dialog;
}

struct Held {
    double longestSeconds = 0;
    double untilShownSeconds = 0;
};

// `change`, then what its coalescing timer does once the typing stops, then
// the event loop until the preview is fresh: the longest of these stretches
// on the window's thread, and the time until the preview shows the change.
Held windowHeld(WorksheetDialog& dialog, const std::function<void()>& change)
{
    Held held;
    QElapsedTimer whole;
    whole.start();
    QElapsedTimer stretch;
    stretch.start();
    change();
    dialog.refreshPreview();
    held.longestSeconds = stretch.nsecsElapsed() * 1e-9;
    while (dialog.previewPending()) {
        QThread::usleep(200);
        stretch.restart();
        QApplication::processEvents();
        held.longestSeconds = std::max(held.longestSeconds, stretch.nsecsElapsed() * 1e-9);
    }
    held.untilShownSeconds = whole.nsecsElapsed() * 1e-9;
    return held;
}

void report(benchmark::State& state, const Held& total, int changes)
{
    state.counters["until_shown_ms"] = benchmark::Counter(total.untilShownSeconds * 1000 / changes);
}

// One more letter in the title: the pages again, the pictures kept.
void BM_DialogTitleChange(benchmark::State& state)
{
    WorksheetDialog& dialog = fullDialog();
    Held total;
    int changes = 0;
    for (auto _ : state) {
        const QString title = dialog.title->text();
        const Held held = windowHeld(dialog, [&] { dialog.title->setText(title.size() > 40 ? QStringLiteral("T") : title + u'x'); });
        state.SetIterationTime(held.longestSeconds);
        total.untilShownSeconds += held.untilShownSeconds;
        ++changes;
    }
    report(state, total, changes);
}

// One exercise more or fewer: a new set, whose pictures are drawn off the window's thread.
void BM_DialogCountChange(benchmark::State& state)
{
    WorksheetDialog& dialog = fullDialog();
    QSpinBox* count = dialog.counts[static_cast<int>(Instrument::Cylinder)];
    Held total;
    int changes = 0;
    for (auto _ : state) {
        const Held held = windowHeld(dialog, [&] {
            count->setValue(count->value() == maxExercisesPerInstrument ? maxExercisesPerInstrument - 1
                                                                        : maxExercisesPerInstrument);
        });
        state.SetIterationTime(held.longestSeconds);
        total.untilShownSeconds += held.untilShownSeconds;
        ++changes;
    }
    report(state, total, changes);
}

} // namespace

BENCHMARK(BM_DialogTitleChange)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_DialogCountChange)->Unit(benchmark::kMillisecond)->UseManualTime();
