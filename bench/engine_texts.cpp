// Texts and text blocs: reading a data file's 200 styles and 2,000 texts
// (parse, style groups, texts with their styles resolved), and showing then
// hiding 100 captions on a started engine (style chain, layout with pango,
// display-tree search by pattern).
#include "support/TestRuntime.h"
#include "EngineBenchSupport.h"

#include "engine/config/DataFiles.h"
#include "engine/init/commands/LoadStyles.h"
#include "engine/init/commands/LoadTextes.h"
#include "engine/managers/StyleManager.h"
#include "engine/managers/TexteManager.h"
#include "engine/text/TextBloc.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/render/CairoRenderService.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using enginebench::QuietTrace;
using enginebench::startHostEngine;

constexpr int kStylesPerGroup = 50;  // four groups: 200 styles
constexpr int kTexts = 2000;
// Must not exceed kTexts: the captions shown are LM0 to LM99, and dataFile writes ids LM0 to
// LM1999.
constexpr int kBlocs = 100;

// Writes the four style groups first, then the French captions. BM_LoadStylesAndTextes parses the
// string directly, while the engine benchmark reads it back from config.xml.
std::string dataFile() {
    std::string xml = "<VerbelWeb><BackOffice><ModuleInfo id=\"KIVOLUNA153\"/></BackOffice><Module><StylesTextes>";
    for (const char* code : {"TE", "LM", "IB", "ST"}) {
        xml += std::string("<Styles") + code + ">";
        for (int i = 0; i < kStylesPerGroup; ++i) {
            // The first style of a group carries the bare code and the others a number: TE, TE1,
            // up to TE49.
            const std::string id = i == 0 ? code : std::string(code) + std::to_string(i);
            // Sizes run from 12 to 31 and start again, so i = 20 gives 12 once more; bold
            // alternates between 0 and 1.
            xml += "<s id=\"" + id + "\"><police>DejaVu Sans</police><corps>" + std::to_string(12 + i % 20) +
                   "</corps><justify>center</justify><bold>" + std::to_string(i % 2) +
                   "</bold><couleurT>0x1B3A5C</couleurT><couleurF>0xFFFFCC</couleurF><opaciteF>50</opaciteF></s>";
        }
        xml += std::string("</Styles") + code + ">";
    }
    xml += "</StylesTextes><FR><LegendesMedias>";
    for (int i = 0; i < kTexts; ++i)
        xml += "<lm id=\"LM" + std::to_string(i) + "\">Légende numéro " + std::to_string(i) + "§du module</lm>";
    xml += "</LegendesMedias></FR></Module></VerbelWeb>";
    return xml;
}

// The generated content, written once.
const fs::path& contentRoot() {
    // Runs once, on the first call. The temporary stream closes at the end of its statement, so
    // config.xml is complete before the path is returned.
    static const fs::path root = [] {
        const fs::path& dir = enginebench::generatedContentRoot();
        std::ofstream(dir / "config.xml") << dataFile();
        return dir;
    }();
    return root;
}

void BM_LoadStylesAndTextes(benchmark::State& state) {
    QuietTrace quiet;
    const std::string text = dataFile();
    for (auto _ : state) {
        auto doc = engine::parseDataFile(text, "bench.xml").xml;
        engine::StyleManager styles;
        // Styles come before texts because readTextes is handed this manager to resolve each
        // text's style. Declared first, it also outlives the texts.
        styles.addAndInitStyles(engine::LoadStyles::readStyleGroups(engine::stylesTextesElement(*doc)));
        engine::TexteManager texts;
        texts.addAndInitTextes(engine::LoadTextes::readTextes(engine::languageElement(*doc, "FR"), &styles));
        benchmark::DoNotOptimize(texts.medias().size());
    }
}
BENCHMARK(BM_LoadStylesAndTextes)->Unit(benchmark::kMillisecond);

void BM_ShowAndHide100TextBlocs(benchmark::State& state) {
    QuietTrace quiet;
    TestRuntime rt({contentRoot(), 800, 600, 24});
    platform::CairoRenderService::in(rt); // the blocs are laid out by the renderer, which the runtime has
    auto started = startHostEngine("config.xml", 1000);
    const auto& engine = started->engine;
    // Checked before the engine is used below; on failure the benchmark ends without entering its
    // timed loop.
    if (started->readyCalls == 0) {
        state.SkipWithError("the engine did not become ready");
        return;
    }
    // A scene of 100 model clips, each named for its caption.
    auto scene = std::make_shared<platform::Sprite>();
    engine->config()->layers.at("content")->addChild(scene);
    for (int i = 0; i < kBlocs; ++i) {
        auto model = std::make_shared<platform::Sprite>();
        model->graphics().beginFill(0xCC0000);
        model->graphics().drawRect(0, 0, 200, 40);
        // The number ties the clip to its caption: the loop below asks for id LM7, and texte_LM7
        // is the clip named for it.
        model->setName("texte_LM" + std::to_string(i));
        // Four columns of 200 fill the 800 width, in 25 rows 24 apart. Clip 99 lands at x = 600
        // (99 % 4 = 3) and y = 576 (99 / 4 = 24). The rectangles are 40 high, so each row overlaps
        // the next by 16.
        model->setX((i % 4) * 200);
        model->setY((i / 4) * 24);
        scene->addChild(model);
    }
    // One iteration is 100 shows followed by a single hide for the whole scene. Hiding inside the
    // loop keeps captions from piling up, so every pass does the same work.
    for (auto _ : state) {
        for (int i = 0; i < kBlocs; ++i) {
            platform::Record options{{"id", "LM" + std::to_string(i)}, {"parent", platform::Value(scene)}};
            benchmark::DoNotOptimize(engine->showLM(options));
        }
        engine->hideLM(platform::Record{{"into", platform::Value(scene)}});
    }
    state.counters["blocs"] = kBlocs;
}
BENCHMARK(BM_ShowAndHide100TextBlocs)->Unit(benchmark::kMillisecond);

} // namespace
