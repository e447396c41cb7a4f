// A worksheet of 150 as PDF against its floor (its pictures drawn at print
// resolution and their palette indices deflated as the PDF deflates them, on
// the same cores), and the command line's whole process for a sheet of 12.
#include "export/picturecopier.h"
#include "worksheet/pngbytes.h"
#include "worksheet/pdfpictures.h"
#include "worksheet/worksheet.h"

#include <QThreadPool>

#include <benchmark/benchmark.h>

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

// The sheet of 150 with its key, from its settings to the file's bytes in
// memory, as a user waits for it: every picture drawn and deflated, the
// pages laid out and the file put together.
void BM_WorksheetPdf(benchmark::State& state)
{
    const WorksheetSettings settings = sheetOf(30);
    for (auto _ : state) {
        const QByteArray pdf = worksheetPdf(settings);
        if (pdf.isEmpty()) {
            state.SkipWithError("the sheet could not be made");
            break;
        }
        benchmark::DoNotOptimize(pdf.data());
    }
}

// The floor: the pictures alone, as no PDF of them can do with less. The
// 150 pictures are drawn at scale 4 on this thread (the renderers' caches are
// a thread's own) and each one's palette indices deflated on all cores while
// the next is drawn, as the sheet's are; no page, no file.
void BM_PicturesAndIndexedDeflate(benchmark::State& state)
{
    const std::vector<Exercise> exercises = makeExercises(sheetOf(30).request);
    QThreadPool deflating; // each picture's task waits for its blocks on the global pool
    for (auto _ : state) {
        std::vector<qsizetype> sizes(exercises.size());
        encodeAsDrawn(exercises, deflating, [&sizes](std::size_t i, const DrawnPicture& picture) {
            sizes[i] = (picture.palette ? pdfPicture(*picture.palette) : pdfPicture(picture.image)).stream.size();
        });
        benchmark::DoNotOptimize(sizes.data());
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

BENCHMARK(BM_WorksheetPdf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PicturesAndIndexedDeflate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorksheetCommand)->Unit(benchmark::kMillisecond)->UseRealTime();
