// A worksheet as PDF against its floor (its pictures drawn at print
// resolution and their pixels compressed as the PDF compresses them), and the
// command line's whole process for a sheet of 12.
#include "export/picturecopier.h"
#include "worksheet/worksheet.h"

#include <QBuffer>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

WorksheetSettings sheetOf(int each)
{
    WorksheetSettings settings;
    settings.request.bases = startupExercises();
    settings.request.counts.fill(each);
    settings.request.seed = 2026;
    return settings;
}

// The sheet of 24 with its key, made and written whole into memory as the
// program writes its files.
void BM_WorksheetPdf(benchmark::State& state)
{
    const WorksheetSettings settings = sheetOf(8);
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!writeWorksheetPdf(settings, buffer)) {
            state.SkipWithError("the sheet could not be written");
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
}

// The floor: the same 24 pictures at scale 4, each one's pixels as the PDF
// holds them (three bytes each) compressed by zlib at its default level, as
// the PDF's streams are.
void BM_PicturesAndZlib(benchmark::State& state)
{
    const std::vector<Exercise> exercises = makeExercises(sheetOf(8).request);
    for (auto _ : state) {
        for (const Exercise& exercise : exercises) {
            const QImage rgb = exercisePicture(exercise, printScale).convertToFormat(QImage::Format_RGB888);
            std::vector<uchar> packed;
            packed.reserve(static_cast<std::size_t>(rgb.width()) * rgb.height() * 3);
            for (int y = 0; y < rgb.height(); ++y)
                packed.insert(packed.end(), rgb.constScanLine(y), rgb.constScanLine(y) + rgb.width() * 3);
            uLongf size = compressBound(packed.size());
            std::vector<Bytef> compressed(size);
            compress2(compressed.data(), &size, packed.data(), packed.size(), Z_DEFAULT_COMPRESSION);
            benchmark::DoNotOptimize(compressed.data());
        }
    }
}

// `pondaril worksheet` for 12 exercises, from the spawn to the process's end.
void BM_WorksheetCommand(benchmark::State& state)
{
    const std::string output = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp")
        + "/bench-worksheet-" + std::to_string(getpid()) + ".pdf";
    std::vector<std::string> arguments{PONDARIL_PROGRAM, "worksheet", "--ruler", "4", "--cylinder", "4",
                                       "--balance", "4", "--seed", "2026", "-o", output};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0
            || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("pondaril worksheet failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    std::remove(output.c_str());
}

} // namespace

BENCHMARK(BM_WorksheetPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PicturesAndZlib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorksheetCommand)->Unit(benchmark::kMillisecond)->UseRealTime();
