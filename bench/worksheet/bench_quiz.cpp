#include "exercise/exercise.h"
#include "export/picturecopier.h"
#include "export/pngencoder.h"
#include "worksheet/moodlexml.h"
#include "worksheet/odtdocument.h"
#include "worksheet/qtipackage.h"
#include "worksheet/quizquestion.h"

#include <benchmark/benchmark.h>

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

// The floor: encoding the bank's pictures as PNG, which a bank cannot avoid,
// on all cores as the bank encodes them. The pictures are drawn before the
// timing, so the floor leaves out the drawing that every writer's time holds.
void BM_EncodePictures(benchmark::State& state)
{
    std::vector<QImage> pictures;
    for (const Exercise& exercise : bankExercises())
        pictures.push_back(exercisePicture(exercise, printScale));
    for (auto _ : state)
        benchmark::DoNotOptimize(encodePngs(pictures));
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

void BM_MoodleBank(benchmark::State& state)
{
    writeFile(state, [](const std::vector<QuizQuestion>& questions, QString* error) {
        return moodleXml(QStringLiteral("Reading Instruments"), questions, error);
    });
}

void BM_QtiPackage(benchmark::State& state)
{
    writeFile(state, [](const std::vector<QuizQuestion>& questions, QString* error) {
        return qtiPackage(QStringLiteral("Reading Instruments"), questions, error);
    });
}

void BM_OdtDocument(benchmark::State& state)
{
    WorksheetSettings sheet;
    sheet.title = QStringLiteral("Reading Instruments");
    writeFile(state, [&sheet](const std::vector<QuizQuestion>& questions, QString* error) {
        return odtDocument(sheet, questions, error);
    });
}

} // namespace

BENCHMARK(BM_EncodePictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoodleBank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtiPackage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdtDocument)->Unit(benchmark::kMillisecond);
