// The worksheet dialog at 150 exercises, as a teacher types in it and saves:
// how long the window's thread is held at once, from a change until the
// preview shows it or from Save until the file is written, which is what
// decides whether the window answers.
#include "app/worksheetdialog.h"
#include "exercise/exercise.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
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

// `start`, then the event loop while `busy`: the longest of these stretches
// on the window's thread, and the time until the work is done.
Held windowHeld(const std::function<void()>& start, const std::function<bool()>& busy)
{
    Held held;
    QElapsedTimer whole;
    whole.start();
    QElapsedTimer stretch;
    stretch.start();
    start();
    held.longestSeconds = stretch.nsecsElapsed() * 1e-9;
    while (busy()) {
        QThread::usleep(200);
        stretch.restart();
        QApplication::processEvents();
        held.longestSeconds = std::max(held.longestSeconds, stretch.nsecsElapsed() * 1e-9);
    }
    held.untilShownSeconds = whole.nsecsElapsed() * 1e-9;
    return held;
}

// `change`, then what its coalescing timer does once the typing stops, until
// the preview shows it.
Held windowHeld(WorksheetDialog& dialog, const std::function<void()>& change)
{
    return windowHeld([&] {
        change();
        dialog.refreshPreview();
    }, [&] { return dialog.previewPending(); });
}

void report(benchmark::State& state, const Held& total, int changes)
{
    state.counters["until_shown_ms"] = benchmark::Counter(total.untilShownSeconds * 1000 / changes);
}

// Times `change` in the dialog once an iteration: the window's longest hold
// as the iteration's time, and the wait until the preview shows it.
void timeChanges(benchmark::State& state, WorksheetDialog& dialog, const std::function<void()>& change)
{
    Held total;
    int changes = 0;
    for (auto _ : state) {
        const Held held = windowHeld(dialog, change);
        state.SetIterationTime(held.longestSeconds);
        total.untilShownSeconds += held.untilShownSeconds;
        ++changes;
    }
    report(state, total, changes);
}

// One more letter in the title: the pages again, the pictures kept.
void BM_DialogTitleChange(benchmark::State& state)
{
    WorksheetDialog& dialog = fullDialog();
    timeChanges(state, dialog, [&dialog] {
        const QString title = dialog.title->text();
        dialog.title->setText(title.size() > 40 ? QStringLiteral("T") : title + u'x');
    });
}

// One exercise more or fewer: a new set, whose pictures are drawn off the window's thread.
void BM_DialogCountChange(benchmark::State& state)
{
    WorksheetDialog& dialog = fullDialog();
    QSpinBox* count = dialog.counts[static_cast<int>(Instrument::Cylinder)];
    timeChanges(state, dialog, [count] {
        count->setValue(count->value() == maxExercisesPerInstrument ? maxExercisesPerInstrument - 1
                                                                    : maxExercisesPerInstrument);
    });
}

// Save PDF of the 150 exercises, from the click until the file is written:
// the pictures drawn and the file written off the window's thread.
void BM_DialogSavePdf(benchmark::State& state)
{
    WorksheetDialog& dialog = fullDialog();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    Held total;
    int saves = 0;
    for (auto _ : state) {
        const Held held = windowHeld([&] { dialog.savePdf(path); }, [&] { return dialog.fileJobRunning(); });
        state.SetIterationTime(held.longestSeconds);
        total.untilShownSeconds += held.untilShownSeconds;
        ++saves;
    }
    state.counters["until_saved_ms"] = benchmark::Counter(total.untilShownSeconds * 1000 / saves);
    if (!QFileInfo::exists(path))
        state.SkipWithError("no file written");
}

} // namespace

BENCHMARK(BM_DialogTitleChange)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_DialogCountChange)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_DialogSavePdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
