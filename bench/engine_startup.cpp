// Engine start-up on a generated data file: 300 resources, of which 100 small
// movies are preloaded. Measures the parse and registration of the data file,
// and the whole start-up to the ready callback with preload budgets of 0 and
// 10 ms (counter "frames": how many frames it took).
#include "support/TestRuntime.h"
#include "EngineBenchSupport.h"

#include "engine/config/Config.h"
#include "engine/config/DataFiles.h"
#include "engine/init/commands/LoadMedias.h"
#include "engine/managers/MediasManager.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using enginebench::QuietTrace;
using enginebench::startHostEngine;

// Sizes the entries in dataFile and the files written by contentRoot alike, so every movie src has
// a file behind it. Each step of the dataFile loop writes three resources, so 100 steps give 300,
// of which the 100 A_PRE_ ones are preloaded.
constexpr int kPreloadedMovies = 100;

// budgetMs ends up as the value of the loaderOptimization parameter; the rest of the text is the
// same for every budget.
std::string dataFile(int budgetMs) {
    std::string xml = "<VerbelWeb><BackOffice><ModuleInfo id=\"KIVOLUNA153\"/></BackOffice><Resources><ResourcesZip>";
    for (int i = 0; i < kPreloadedMovies; ++i) {
        const std::string n = std::to_string(i);
        xml += "<Resource id=\"A_PRE_" + n + "\" src=\"m/m" + n + ".movie\" type=\"swf\" preload=\"true\"/>";
        // Names the same file as the A_PRE_ entry above, so two ids share one src and only the
        // preload flag differs.
        xml += "<Resource id=\"A_LATER_" + n + "\" src=\"m/m" + n + ".movie\" type=\"swf\" preload=\"false\"/>";
        xml += "<Resource id=\"S_FR_X_" + n + "\" src=\"s/s" + n + ".mp3\" type=\"mp3\" preload=\"false\"/>";
    }
    xml += "</ResourcesZip></Resources><Module><Config><Param nom=\"loaderOptimization\" valeur=\"" +
           std::to_string(budgetMs) + "\"/></Config></Module></VerbelWeb>";
    return xml;
}

// The generated content, written once.
const fs::path& contentRoot() {
    // The lambda runs on the first call only; later calls from either benchmark get the same path.
    // Each stream below is a temporary that closes at the end of its statement, so the files are
    // complete before an engine opens them.
    static const fs::path root = [] {
        const fs::path& dir = enginebench::generatedContentRoot();
        fs::create_directories(dir / "m");
        // The numbers here must cover the Arg values of BM_StartUpToReady, which builds its file
        // name from them: Arg(10) opens config_10.xml.
        for (int budget : {0, 10}) std::ofstream(dir / ("config_" + std::to_string(budget) + ".xml")) << dataFile(budget);
        for (int i = 0; i < kPreloadedMovies; ++i)
            std::ofstream(dir / "m" / ("m" + std::to_string(i) + ".movie"))
                << "<movie version=\"1\"><library><shape id=\"S\"><rect x=\"0\" y=\"0\" width=\"" << (i + 1)
                << "\" height=\"10\" fill=\"#336699\"/></shape><clip id=\"Main\" frames=\"2\"><place name=\"s\" "
                   "symbol=\"S\"/></clip></library><root frames=\"1\"><place name=\"main\" symbol=\"Main\"/></root>"
                   "</movie>";
        return dir;
    }();
    return root;
}

void BM_ParseAndRegisterDataFile(benchmark::State& state) {
    QuietTrace quiet;
    TestRuntime rt({contentRoot(), 800, 600, 24});
    // Built once outside the loop, so the timing covers parsing the text and not generating or
    // reading it.
    const std::string text = dataFile(0);
    auto app = std::make_shared<enginetest::TestApp>();
    app->host = true;
    auto context = enginetest::rootContext(app);
    for (auto _ : state) {
        // A new Config and MediasManager for each pass, so registration starts from an empty
        // manager and not from one that already holds the 300 ids.
        auto config = std::make_shared<engine::Config>();
        config->context = context;
        config->APP = app;
        config->XmlConfig = engine::parseDataFile(text, "bench.xml").xml;
        config->mediasManager = std::make_shared<engine::MediasManager>(rt);
        auto command = std::make_shared<engine::LoadMedias>();
        command->execute(nullptr, config);
        benchmark::DoNotOptimize(config->mediasManager->medias().size());
    }
}
BENCHMARK(BM_ParseAndRegisterDataFile)->Unit(benchmark::kMillisecond);

void BM_StartUpToReady(benchmark::State& state) {
    QuietTrace quiet;
    const int budget = static_cast<int>(state.range(0));
    double frames = 0;
    for (auto _ : state) {
        // Built inside the loop, so the cost of creating and destroying the runtime counts in the
        // measured time. It is declared before the started engine, whose reference is therefore
        // dropped first.
        TestRuntime rt({contentRoot(), 800, 600, 24});
        auto started = startHostEngine("config_" + std::to_string(budget) + ".xml", 10000);
        if (started->readyCalls == 0) {
            state.SkipWithError("the engine did not become ready");
            break;
        }
        // Overwritten on each pass: the counter reports the last start-up, not a sum or a mean.
        frames = started->frames;
    }
    state.counters["frames"] = frames;
}
// Wall-clock time is the measure, so time spent waiting counts as well as time on the processor.
BENCHMARK(BM_StartUpToReady)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
