#include "exercise/exercise.h"
#include "worksheet/moodlexml.h"
#include "export/pngencoder.h"
#include "worksheet/quizquestion.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int bankSize = 100;

// A bank of exercises from the pages' start-up settings, the instruments
// mixed, drawn once before any timing.
const std::vector<QuizQuestion>& bankQuestions()
{
    static const std::vector<QuizQuestion> questions = [] {
        ExerciseRequest request;
        request.bases = startupExercises();
        for (int i = 0; i < instrumentCount; ++i)
            request.counts[i] = bankSize / instrumentCount + (i < bankSize % instrumentCount ? 1 : 0);
        request.seed = 2026;
        request.shuffle = true;
        return quizQuestions(makeExercises(request));
    }();
    return questions;
}

// The floor: encoding the bank's pictures as PNG, which a bank cannot avoid,
// on all cores as the bank encodes them.
void BM_EncodePictures(benchmark::State& state)
{
    std::vector<QImage> pictures;
    for (const QuizQuestion& question : bankQuestions())
        pictures.push_back(question.picture);
    for (auto _ : state)
        benchmark::DoNotOptimize(encodePngs(pictures));
}

// The whole Moodle XML bank in memory from its drawn pictures: the PNGs, their
// base64 and the XML around them.
void BM_MoodleBank(benchmark::State& state)
{
    const auto& questions = bankQuestions();
    QString error;
    for (auto _ : state)
        benchmark::DoNotOptimize(moodleXml(WorksheetSettings(), questions, &error));
    if (!error.isEmpty())
        state.SkipWithError(qPrintable(error));
}

} // namespace

BENCHMARK(BM_EncodePictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoodleBank)->Unit(benchmark::kMillisecond);
