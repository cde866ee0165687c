// Module hosting: a module change between two fixture modules of 40 preloaded
// media each, from the request to the new module's start; and the whole
// verbel-host process, from its start to its first module's start.
#include "support/TestRuntime.h"
#include "BenchSupport.h"
#include "hosting/FixtureCapsule.h"
#include "hostforapp/HostForApp.h"
#include "platform/core/runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

// POSIX leaves this declaration to the program. It is passed to posix_spawn so that the child gets
// this process's environment.
extern char** environ;

namespace {

const std::string kContent = std::string(FIXTURES_DIR) + "/hosting/content";
// Frames a start or a module change may take before the run is reported failed.
constexpr int kMaxFrames = 2000;

void BM_ModuleChangeOf40Media(benchmark::State& state) {
    benchsupport::QuietTrace quiet;
    TestRuntime rt({kContent, 800, 600, 24});
    auto journal = std::make_shared<hostingtest::CapsuleJournal>();
    hostingtest::registerFixtureCapsule(rt.classes(), journal);
    auto host = hostforapp::HostForApp::create(rt.stage());
    bool ready = false;
    // The callback only sets a flag. Frames are run by hand until it is set, or until kMaxFrames
    // have passed, so a host that never starts cannot hang the run.
    host->init([&] { ready = true; });
    for (int n = 0; !ready && n < kMaxFrames; ++n) rt.runFrames(1);
    if (!ready) {
        state.SkipWithError("the host did not start");
        return;
    }
    // The null test comes first because there may be no active module. A matching id is not
    // enough: the change must also be over.
    auto startedOn = [&](const std::string& id) {
        return host->activeModule && host->activeModule->id() == id && !host->changing();
    };
    long long frames = 0;
    int change = 0;
    for (auto _ : state) {
        // Alternates FIX001_02, FIX001_03, FIX001_02 and so on, so successive requests never name
        // the same module.
        const std::string id = change++ % 2 ? "FIX001_03" : "FIX001_02";
        host->changeModule(id);
        for (int n = 0; !startedOn(id) && n < kMaxFrames; ++n) {
            rt.runFrames(1);
            ++frames;
        }
        if (!startedOn(id)) {
            state.SkipWithError("the module change did not end");
            break;
        }
    }
    // kAvgIterations divides the total by the iteration count, giving frames per module change.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ModuleChangeOf40Media)->Unit(benchmark::kMillisecond);

// The line the host traces as its first module starts (the load bar goes).
const std::string kFirstStart = "[object MediaSwf] destroy REC122_00_LOAD_BAR";

void BM_VerbelHostStartToFirstModule(benchmark::State& state) {
    const std::string program = BIN_DIR "/verbel-host";
    double peakKb = 0;
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child, standard output becomes the pipe's write end, the unused read end is
        // closed and standard error is discarded.
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
        // argv needs writable character pointers, so the arguments live in named strings that last
        // through the spawn call.
        std::string a0 = program, a1 = "--headless", a2 = "--frames", a3 = "24";
        char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), nullptr};
        const auto begin = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its own write end, or the reads below would never reach end of file
        // once the child exits.
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            state.SkipWithError("cannot start verbel-host");
            return;
        }
        FILE* lines = fdopen(out[0], "r");
        char buffer[4096];
        // fgets keeps the newline, hence the one added in the comparison. The loop also ends at
        // end of file, leaving seen false if the line never came.
        bool seen = false;
        while (!seen && std::fgets(buffer, sizeof buffer, lines)) seen = kFirstStart + "\n" == buffer;
        const auto end = std::chrono::steady_clock::now();
        // Reads the rest of the output so the child can't block on a full pipe or write to a
        // closed one. This falls after the end time and is not measured.
        while (std::fgets(buffer, sizeof buffer, lines)) {}
        std::fclose(lines);
        int status = 0;
        rusage usage{};
        // Reaps the child and fetches its own resource usage. The failure test comes after this,
        // so an early return leaves neither a zombie nor an open pipe.
        wait4(pid, &status, 0, &usage);
        if (!seen) {
            state.SkipWithError("the first module did not start");
            return;
        }
        // Keeps the largest peak over all iterations; Linux gives ru_maxrss in kilobytes, hence
        // the division by 1024 below.
        peakKb = std::max(peakKb, static_cast<double>(usage.ru_maxrss));
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
    state.counters["peak_rss_MB"] = peakKb / 1024.0;
}
// Manual time makes the value given to SetIterationTime the result, leaving out the child's
// remaining frames and exit. The count is fixed at ten processes.
BENCHMARK(BM_VerbelHostStartToFirstModule)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
