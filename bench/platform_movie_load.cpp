// Loading a movie of 500 symbols: read, parse and check, register the
// exported classes and build the root on frame 1.
#include "support/TestRuntime.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/movie/MovieLoader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace platform;

// 250 shapes, 200 clips of 24 frames with tweens, labels and a stop, 50 text
// fields, all exported; the main clip places a tenth of them.
std::string bigMovie() {
    // Symbols are written before the clips that place them: shapes and texts, then the C clips,
    // then Main. The three loops make 250 + 50 + 200 = 500 symbols, with Main on top.
    std::ostringstream x;
    x << "<movie version=\"1\">\n<font name=\"Bench Sans\" family=\"DejaVu Sans\"/>\n<library>\n";
    for (int i = 0; i < 250; ++i)
        x << "<shape id=\"S" << i << "\" class=\"bench.S" << i << "\"><rect x=\"0\" y=\"0\" width=\"" << 10 + i % 7
          << "\" height=\"8\" fill=\"#336699\"/><circle x=\"4\" y=\"4\" radius=\"3\" fill=\"#FFCC00\" "
             "stroke=\"#000000\"/><polygon points=\"0,0 6,0 3,5\" fill=\"#FF0000\"/></shape>\n";
    for (int i = 0; i < 50; ++i)
        x << "<text id=\"T" << i << "\" class=\"bench.T" << i << "\" width=\"200\" height=\"30\" text=\"Text " << i
          << "\"><format font=\"Bench Sans\" size=\"14\" color=\"#202020\" bold=\"true\"/></text>\n";
    for (int i = 0; i < 200; ++i) {
        // The remainders keep every reference within the declared symbols. Clip 36 places S36 as
        // a, S2 as b (36 * 7 = 252, less 250) and T36 as t.
        x << "<clip id=\"C" << i << "\" class=\"bench.C" << i << "\" frames=\"24\">"
          << "<label name=\"A\" frame=\"1\"/><label name=\"B\" frame=\"12\"/><stop frame=\"24\"/>"
          << "<place name=\"a\" symbol=\"S" << i % 250 << "\" x=\"0\" tween=\"true\"><key frame=\"12\" x=\"50\" "
             "tween=\"true\"/><key frame=\"24\" x=\"0\"/></place>"
          << "<place name=\"b\" symbol=\"S" << (i * 7) % 250 << "\" from=\"6\" to=\"18\" rotation=\"0\" tween=\"true\">"
             "<key frame=\"18\" rotation=\"90\"/></place>"
          << "<place name=\"t\" symbol=\"T" << i % 50 << "\" y=\"20\"/></clip>\n";
    }
    x << "<clip id=\"Main\" frames=\"48\"><label name=\"START\" frame=\"1\"/>";
    // Takes every fourth clip, C0 to C196, which stays below the 200 declared.
    for (int i = 0; i < 50; ++i) x << "<place name=\"c" << i << "\" symbol=\"C" << i * 4 << "\" x=\"" << i * 10 << "\"/>";
    x << "</clip>\n</library>\n<root frames=\"1\"><place name=\"main\" symbol=\"Main\"/></root>\n</movie>\n";
    return x.str();
}

// Writes the movie to a folder before each run and removes it afterwards, both outside the timed
// loop.
class MovieLoad : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        // The process id keeps two benchmark processes running at once from sharing, and deleting,
        // one folder.
        dir = fs::temp_directory_path() / ("bench-movie-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::ofstream(dir / "big.movie") << bigMovie();
    }
    void TearDown(benchmark::State&) override { fs::remove_all(dir); }
    fs::path dir;
};

BENCHMARK_DEFINE_F(MovieLoad, FiveHundredSymbols)(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh registry each time, so every class is really defined.
        auto rt = std::make_unique<TestRuntime>(RuntimeOptions{dir, 800, 600, 24});
        // The loader is built on a reference to the runtime, so it must not outlive it.
        auto loader = std::make_shared<MovieLoader>(*rt);
        bool complete = false;
        // Captures the local flag by reference; the flag is declared inside the loop body, so each
        // load reports its own completion.
        loader->on(Event::COMPLETE, [&](Event&) { complete = true; });
        state.ResumeTiming();

        // Only these two calls are timed. Draining the completions belongs to the measurement, as
        // the load's outcome is checked straight after it.
        loader->load("big.movie");
        rt->drainCompletions();

        state.PauseTiming();
        // Three signs of a full load: the event came, there is content, and the class of C199, the
        // last of the numbered clips, is registered.
        if (!complete || !loader->content() || !rt->classes().has("bench.C199")) state.SkipWithError("load failed");
        // Loader first, then the runtime it refers to. Both go while the timer is paused, so
        // teardown is not counted.
        loader.reset();
        rt.reset();
        // The timer has to be running again when the iteration ends, to match the pause at the top
        // of the next one.
        state.ResumeTiming();
    }
}
BENCHMARK_REGISTER_F(MovieLoad, FiveHundredSymbols)->Unit(benchmark::kMillisecond);

} // namespace
