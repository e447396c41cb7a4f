// Start-up to first paint, as a user sees it: each iteration starts a fresh
// process and waits until it has painted its window and exited.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Child {
    const char* name;
    const char* path;
};

constexpr Child children[] = {
    {"minimal", MINIMAL_CHILD},
    {"minimal_text", TEXT_CHILD},
    {"pondaril", PONDARIL_CHILD},
};

constexpr const char* platforms[] = {"offscreen", "xcb"};

// The parent's environment with QT_QPA_PLATFORM replaced by `platform`.
std::vector<std::string> childEnvironment(const char* platform)
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry)
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0)
            env.emplace_back(*entry);
    env.push_back(std::string("QT_QPA_PLATFORM=") + platform);
    return env;
}

// The end of one child: its wait status and its peak resident memory.
struct ChildEnd {
    int status = -1;
    long peakResidentKiB = 0;
};

// Runs `path` to its end with its output discarded.
ChildEnd runToEnd(const char* path, const std::vector<char*>& envp)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(path), nullptr};
    pid_t pid = 0;
    ChildEnd end;
    rusage usage{};
    if (posix_spawn(&pid, path, &actions, nullptr, argv, envp.data()) == 0 && wait4(pid, &end.status, 0, &usage) == pid)
        end.peakResidentKiB = usage.ru_maxrss;
    posix_spawn_file_actions_destroy(&actions);
    return end;
}

void BM_StartupToFirstPaint(benchmark::State& state, Child child, const char* platform)
{
    if (std::strcmp(platform, "xcb") == 0 && !std::getenv("DISPLAY")) {
        state.SkipWithError("needs an X display (run under xvfb-run -a)");
        return;
    }
    std::vector<std::string> env = childEnvironment(platform);
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    long peakResidentKiB = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ChildEnd ending = runToEnd(child.path, envp);
        const auto end = std::chrono::steady_clock::now();
        if (!WIFEXITED(ending.status) || WEXITSTATUS(ending.status) != 0) {
            state.SkipWithError((std::string(child.path) + " did not reach its first paint").c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        peakResidentKiB = std::max(peakResidentKiB, ending.peakResidentKiB);
    }
    // The child ends right after its first paint: its peak resident memory is
    // what it holds once started.
    state.counters["peak_rss_KiB"] = static_cast<double>(peakResidentKiB);
}

} // namespace

int main(int argc, char** argv)
{
    for (const char* platform : platforms)
        for (const Child& child : children)
            benchmark::RegisterBenchmark((std::string("StartupToFirstPaint/") + platform + "/" + child.name).c_str(),
                                         BM_StartupToFirstPaint, child, platform)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->MinTime(2.0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
