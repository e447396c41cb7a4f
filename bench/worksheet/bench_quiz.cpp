#include "exercise/exercise.h"
#include "export/picturecopier.h"
#include "worksheet/pngbytes.h"
#include "worksheet/moodlexml.h"
#include "worksheet/odtdocument.h"
#include "worksheet/qtipackage.h"
#include "worksheet/quizquestion.h"

#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int bankSize = 150;

// A bank's exercises from the pages' start-up settings, the instruments mixed.
const std::vector<Exercise>& bankExercises()
{
    static const std::vector<Exercise> exercises = [] {
        ExerciseRequest request;
        request.bases = startupExercises();
        for (int i = 0; i < instrumentCount; ++i)
            request.counts[i] = bankSize / instrumentCount + (i < bankSize % instrumentCount ? 1 : 0);
        request.seed = 2026;
        request.shuffle = true;
        return makeExercises(request);
    }();
    return exercises;
}

// The part of every writer's time that no core can share: the 150 pictures
// drawn at scale 4 on one thread (the renderers' caches are a thread's own),
// one after the other on one set of bitmaps, each instrument's together, as
// the writers draw them.
void BM_DrawPictures(benchmark::State& state)
{
    std::vector<Exercise> grouped = bankExercises();
    std::ranges::stable_sort(grouped, {}, &Exercise::instrument);
    PictureBitmaps bitmaps;
    for (auto _ : state)
        for (const Exercise& exercise : grouped)
            benchmark::DoNotOptimize(drawExercisePicture(exercise, printScale, bitmaps).constBits());
}

// The floor: the pictures alone, as no file of them can do with less. The
// 150 pictures drawn on this thread and each encoded as PNG on all cores
// while the next is drawn, as the writers do; no question, no file.
void BM_EncodePictures(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<QByteArray> pngs(bankExercises().size());
        encodeAsDrawn(bankExercises(), *QThreadPool::globalInstance(),
                      [&pngs](std::size_t i, const DrawnPicture& picture) { pngs[i] = drawnPng(picture); });
        benchmark::DoNotOptimize(pngs.data());
    }
}

// A whole file in memory from the exercises, as a user waits for it: the
// pictures drawn and encoded, and the file around them.
template <typename Writer>
void writeFile(benchmark::State& state, Writer write)
{
    QString error;
    for (auto _ : state)
        benchmark::DoNotOptimize(write(quizQuestions(bankExercises()), &error));
    if (!error.isEmpty())
        state.SkipWithError(qPrintable(error));
}

// The sheet's settings the writers take their title and set from.
template <typename Writer>
void writeSheetFile(benchmark::State& state, Writer write)
{
    const WorksheetSettings sheet;
    writeFile(state, [&sheet, write](const std::vector<QuizQuestion>& questions, QString* error) {
        return write(sheet, questions, error);
    });
}

void BM_MoodleBank(benchmark::State& state)
{
    writeSheetFile(state, moodleXml);
}

void BM_QtiPackage(benchmark::State& state)
{
    writeSheetFile(state, qtiPackage);
}

void BM_OdtDocument(benchmark::State& state)
{
    writeSheetFile(state, odtDocument);
}

} // namespace

BENCHMARK(BM_DrawPictures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodePictures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MoodleBank)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtiPackage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OdtDocument)->Unit(benchmark::kMillisecond)->UseRealTime();
