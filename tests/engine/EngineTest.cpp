/*
 * Starts real engines on small data folders and checks what start-up leaves behind: configuration,
 * layers, media store, traces and error reports. A test makes an application object, wraps it in a
 * context that names a module folder, and starts an engine on it; a test that calls Engine::create
 * itself also runs the frames that start-up needs. EngineStartup supplies the runtime and the
 * trace capture, and BrokenConfiguration runs the same fixture once per damaged data file. The
 * ReadyEngine tests at the end call an engine that their fixture provides.
 */
#include "support/TestRuntime.h"
#include "engine/EngineTestSupport.h"

#include "engine/managers/MediasManager.h"
#include "engine/medias/MediaImage.h"
#include "engine/medias/MediaSwf.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace enginetest;
using engine::MediaSwf;
using platform::Record;
using platform::Value;

namespace {

// True when every fragment appears in the lines, each after the one before.
bool inOrder(const std::vector<std::string>& lines, const std::vector<std::string>& fragments) {
    // Index of the next fragment to find. A line uses up at most one fragment, so two fragments on
    // the same line do not both count, while unrelated lines may stand between matches. For {a, b}
    // the lines a, x, b give true; b, a stops at 1 and gives false.
    size_t at = 0;
    for (const auto& line : lines)
        if (at < fragments.size() && line.find(fragments[at]) != std::string::npos) ++at;
    return at == fragments.size();
}

// Members are destroyed in reverse order, so the capture ends before the runtime it was listening
// beside.
class EngineStartup : public ::testing::Test {
protected:
    TestRuntime rt{{kStartupRoot, 800, 600, 24}};
    platform::TraceCapture traces;
};

TEST_F(EngineStartup, WithoutPointerFileAModuleReadsTheFallbackDataFileAndBuildsItsLayers) {
    auto app = makeLoneCapsule();
    auto s = startEngine(rootContext(app, "DATA/REC122/REC122_04/"));
    ASSERT_EQ(s->readyCalls, 1);
    EXPECT_TRUE(s->errors.empty());
    const auto& config = *s->engine->config();
    // The pointer file leaves a trace although it is absent, and its absence is not an error.
    EXPECT_TRUE(traces.contains("DATA/REC122/REC122_04/localConfig.xml"));
    EXPECT_EQ(config.modulePath, "DATA/REC122/REC122_04");
    EXPECT_EQ(config.moduleName, "REC122_04");
    // REC122_04 gives 4 and REC; the host's KIVOLUNA153, further down, gives 0 and KIV.
    EXPECT_EQ(config.moduleNum, 4u);
    EXPECT_EQ(config.rubriqueCode, "REC");
    // REC122_02, with its several preloaded media, is expected to end at the same 100, so do not
    // read this as a count of bytes.
    EXPECT_EQ(config.loadedBytes, 100);
    EXPECT_EQ(app->config(), s->engine->config());

    // The scene is the application object's topmost child and holds the six layers.
    ASSERT_EQ(app->getChildAt(app->numChildren() - 1), config.scene);
    // The order is the stacking order, from the bottom up: a later child is drawn over an earlier
    // one. Moving a name here means a different layer on top.
    const std::vector<std::string> names = {"background", "content", "menu", "subtitles", "load_anim", "top"};
    ASSERT_EQ(config.scene->numChildren(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(config.scene->getChildAt(i)->name(), names[i]);
        EXPECT_EQ(config.layers.at(names[i]), config.scene->getChildAt(i));
    }
    auto layer = [&](const char* n) { return config.layers.at(n); };
    EXPECT_TRUE(layer("content")->mouseEnabled() && layer("content")->mouseChildren());
    // Both flags must be off for the layer and its contents to let the mouse through to what lies
    // below. The top layer differs: it takes no mouse events itself, but its children do.
    EXPECT_FALSE(layer("subtitles")->mouseEnabled() || layer("subtitles")->mouseChildren());
    EXPECT_FALSE(layer("load_anim")->mouseEnabled() || layer("load_anim")->mouseChildren());
    EXPECT_FALSE(layer("top")->mouseEnabled());
    EXPECT_TRUE(layer("top")->mouseChildren());

    // "TRUE" and "yes" register without preloading.
    auto movie = config.mediasManager->getMedias("A_REC122_04_A_REC122_04");
    // Found in the store yet not ready: registering and loading are separate steps. The missing
    // failure trace shows that the music was not even tried; REC122_02 below does leave that
    // trace.
    ASSERT_NE(movie, nullptr);
    EXPECT_FALSE(movie->isReady);
    EXPECT_FALSE(traces.contains("B_REC122_04_MU could not be loaded"));
}

TEST_F(EngineStartup, ABrokenPointerFileStopsStartUpNamingItsLine) {
    // The folder also holds a data file of the default name, which must not be read instead.
    auto app = makeLoneCapsule();
    auto s = startEngine(rootContext(app, "DATA/REC122/REC122_07/"));
    EXPECT_EQ(s->readyCalls, 0);
    ASSERT_EQ(s->errors.size(), 1u);
    EXPECT_NE(s->errors[0].find("DATA/REC122/REC122_07/localConfig.xml"), std::string::npos) << s->errors[0];
    EXPECT_NE(s->errors[0].find("line 2"), std::string::npos) << s->errors[0];
    EXPECT_EQ(s->engine->config()->moduleName, "REC122_07"); // from the folder; the data file was never read
    // With the pointer file broken, start-up must not fall back to the default name, so no
    // document is ever set.
    EXPECT_EQ(s->engine->config()->XmlConfig, nullptr);
}

TEST_F(EngineStartup, AModuleReadsTheDataFileItsPointerFileNamesAndPreloadsItsMedia) {
    auto app = makeLoneCapsule();
    int ready = 0;
    auto engine = engine::Engine::create([&] { ++ready; }, rootContext(app, "DATA/REC122/REC122_02/"));
    // Stops at the callback or after 50 frames. The three frames that follow give a second,
    // unwanted callback the chance to appear before `ready` is compared with 1.
    for (int i = 0; i < 50 && ready == 0; ++i) rt.runFrames(1);
    rt.runFrames(3);
    ASSERT_EQ(ready, 1);
    EXPECT_EQ(engine->config()->moduleName, "REC122_02");
    // This is the name a module falls back on without a pointer file; a trace of it would mean
    // that the pointer had been ignored.
    EXPECT_FALSE(traces.contains("XML_REC122_02.xml"));
    EXPECT_TRUE(inOrder(traces.lines(), {"nbMediasLoaded 1", "nbMediasLoaded 2", "nbMediasLoaded 3", "allFinished",
                                         "########## ENGINE INITIALISED ##########"}));
    EXPECT_EQ(engine->config()->loadedBytes, 100);

    const auto& store = *engine->config()->mediasManager;
    std::vector<std::string> ids;
    for (const auto& m : store.medias()) ids.push_back(m->id);
    // The exact list pins the order as well as the contents, and it includes media that are not
    // loaded yet.
    EXPECT_EQ(ids, (std::vector<std::string>{"A_REC122_02_A_REC122_02", "A_REC122_02_MENU_REC", "B_REC122_02_MU",
                                             "A_REC122_02_SHARED", "S_FR_REC122_02_00"}));
    EXPECT_TRUE(store.getMedias("A_REC122_02_A_REC122_02")->isReady);
    EXPECT_FALSE(store.getMedias("A_REC122_02_SHARED")->isReady);
    // The music cannot load: traced with its file, and start-up went on without it.
    EXPECT_TRUE(traces.contains("media B_REC122_02_MU could not be loaded"));
    EXPECT_TRUE(traces.contains("DATA/REC122/REC122_02/B_REC122_02/B_REC122_02_MU.mp3"));

    platform::Record options;
    auto menu = engine->getMediaSwf("MENU_REC", options);
    // The call writes into the record it is given: the short code MENU_REC comes back as the full
    // id, with kind and module in front.
    EXPECT_EQ(options.get("id"), Value("A_REC122_02_MENU_REC"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isReady);
    ASSERT_NE(menu->swfContent, nullptr);

    // Asked to load, a registered medium calls back once, after its load.
    int calls = 0;
    // The local variable `engine` does not get in the way here: before `::` the language looks
    // only for namespaces and types.
    engine::MediaPtr received;
    platform::Record load{{"id", "A_REC122_02_SHARED"},
                          {"initIfNotReady", true},
                          {"callback", Value(platform::Function([&](const platform::List& args) {
                               ++calls;
                               received = args.at(0).objectAs<engine::Media>();
                               return Value();
                           }))}};
    auto shared = engine->getMedia(load);
    ASSERT_NE(shared, nullptr);
    // getMedia returns at once with the medium still unloaded. The load completes during the
    // frames run below, so the callback count has to be 0 here and exactly 1 afterwards.
    EXPECT_FALSE(shared->isReady);
    EXPECT_EQ(calls, 0);
    rt.runFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, shared);
    EXPECT_TRUE(shared->isReady);
}

TEST_F(EngineStartup, StepsAreTracedInOrderAndTheBannerComesBeforeTheCallback) {
    auto app = makeLoneCapsule();
    // Set inside the callback from the traces present at that moment. It stays false if the banner
    // comes later, and also if the callback never runs.
    bool bannerBeforeReady = false;
    auto engine = engine::Engine::create(
        [&] { bannerBeforeReady = traces.contains("########## ENGINE INITIALISED ##########"); },
        rootContext(app, "DATA/REC122/REC122_04/"));
    rt.runFrames(5);
    EXPECT_TRUE(bannerBeforeReady);
    EXPECT_TRUE(inOrder(traces.lines(), {"LoadXML TIMER", "initConfig TIMER", "LoadStyles TIMER", "LoadFonts TIMER",
                                         "LoadTextes TIMER", "LoadMedias TIMER", "createLayers TIMER",
                                         "setSubtitles TIMER", "check TIMER", "########## CHECK ##########",
                                         "--- Texts :", "########## ENGINE INITIALISED ##########", "finish TIMER"}));
}

// One damaged configuration: the module folder to start, pieces the engine's error must contain,
// and the two halves of the line shown to the user. PrintTo lets GoogleTest name a case by its
// path instead of dumping its bytes.
struct BrokenCase {
    const char* path;
    std::vector<std::string> fragments;
    // The data file, and what the user is shown after its path.
    const char* file;
    const char* shown;
    friend void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.path; }
};

// EngineStartup already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BrokenConfiguration : public EngineStartup, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenConfiguration, StopsStartUpAndTellsTheOwner) {
    std::vector<std::string> reported;
    rt.diagnostics().setHandler(
        [&](const platform::Diagnostic& d) { reported.push_back(d.userLine()); });
    auto app = makeLoneCapsule();
    auto s = startEngine(rootContext(app, GetParam().path), 20);
    // The handler refers to a local vector, while the runtime belongs to the fixture and outlives
    // it. Clearing it before the first ASSERT means that an early return cannot leave it behind.
    rt.diagnostics().setHandler(nullptr);

    EXPECT_EQ(s->readyCalls, 0);
    ASSERT_EQ(s->errors.size(), 1u);
    const std::string& message = s->errors[0];
    // Position 0 makes this a test for the beginning of the message, not for the text somewhere
    // inside it.
    EXPECT_EQ(message.rfind("config file not found, check localConfig.xml or _config.APP.configXMLPath : ", 0), 0u)
        << message;
    for (const auto& f : GetParam().fragments) EXPECT_NE(message.find(f), std::string::npos) << message;
    ASSERT_EQ(reported.size(), 1u);
    // The user reads the file on disk first, then what is wrong with it.
    EXPECT_EQ(reported[0], rt.files().resolve(GetParam().file).string() + ": " + GetParam().shown);
    // Start-up ends before the layers are made, so there is no scene.
    EXPECT_EQ(s->engine->config()->scene, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenConfiguration,
    ::testing::Values(BrokenCase{"DATA/REC122/REC122_06/",
                                 {"DATA/REC122/REC122_06/XML_REC122_06.xml"},
                                 "DATA/REC122/REC122_06/XML_REC122_06.xml",
                                 "cannot read \"DATA/REC122/REC122_06/XML_REC122_06.xml\": no such file"},
                      BrokenCase{"DATA/REC122/REC122_05/",
                                 {"XML_REC122_05.xml", "line 5"},
                                 "DATA/REC122/REC122_05/XML_REC122_05.xml",
                                 "line 5, column 5: Start-end tags mismatch"}));

TEST_F(EngineStartup, TheHostEngineReadsItsConfigurationDirectlyAndTakesItsSettings) {
    auto host = makeHostApp();
    auto context = rootContext(host);
    auto s = startEngine(context);
    ASSERT_EQ(s->readyCalls, 1);
    const auto& config = *s->engine->config();
    EXPECT_EQ(config.modulePath, "");
    EXPECT_EQ(config.moduleName, "KIVOLUNA153");
    EXPECT_EQ(config.moduleNum, 0u);
    EXPECT_EQ(config.rubriqueCode, "KIV");
    EXPECT_TRUE(config.fullscreen);
    EXPECT_FALSE(config.subtitlesOn);
    ASSERT_NE(host->receivedHostConfig, nullptr);
    // Compares pointers: the host must be handed the context's own object, not a copy of it.
    EXPECT_EQ(host->receivedHostConfig, context->externConfig);
    EXPECT_EQ(host->receivedHostConfig->loaderOptimization, 0);
    EXPECT_TRUE(traces.contains("_config.APP.hasOwnProperty('hostConfig') true"));
    // A host keeps its "DATA/" sources below its own folder.
    auto pad = std::dynamic_pointer_cast<MediaSwf>(config.mediasManager->getMedias("PAD"));
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->path, "DATA/PAD/PAD/PAD.movie");
    EXPECT_EQ(pad->asVersion, 3);
    // Wrapped in std::string so that the characters are compared; two char pointers would be
    // compared by address.
    EXPECT_EQ(pad->nodexml().attribute("preload").value(), std::string("false"));
}

TEST_F(EngineStartup, AModuleUnderAHostTakesTheHostObjectsSubtitlesSetting) {
    auto host = makeHostApp();
    auto hostContext = rootContext(host);
    auto hostEngine = startEngine(hostContext);
    ASSERT_EQ(hostEngine->readyCalls, 1);
    // Makes the test meaningful: the host's engine has subtitles off, so the `true` found in the
    // module below can only have come from elsewhere.
    ASSERT_FALSE(hostEngine->engine->config()->subtitlesOn);

    auto capsule = std::make_shared<TestApp>();
    host->addChild(capsule);
    auto s = startEngine(moduleContext(hostContext, host, capsule, "DATA/REC122/REC122_04/"));
    ASSERT_EQ(s->readyCalls, 1);
    EXPECT_TRUE(s->engine->config()->subtitlesOn);
    EXPECT_TRUE(s->engine->config()->fullscreen);
    EXPECT_TRUE(traces.contains("_config.APP.hasOwnProperty('hostConfig') false"));
}

TEST_F(EngineStartup, AnEngineDestroyedDuringStartUpNeverCallsBack) {
    auto app = makeLoneCapsule();
    int ready = 0;
    auto engine = engine::Engine::create([&] { ++ready; }, rootContext(app, "DATA/REC122/REC122_04/"));
    // Destroyed before a frame has run. The same module gets through start-up within 5 frames in
    // the test on traced steps, so 10 frames leave ample time for a callback that should not come.
    engine->destroy();
    rt.runFrames(10);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(engine->config()->scene, nullptr);
}

using ReadyEngine = ReadyModuleEngine;

TEST_F(ReadyEngine, FrameRateIsSetAndRestored) {
    engine->setFrameRate(12);
    EXPECT_EQ(rt.stage()->frameRate(), 12);
    engine->setFrameRate();
    EXPECT_EQ(rt.stage()->frameRate(), 24);
    // A data file's bad `fps` keeps the rate, traced, and raises nothing.
    traces.clear();
    // Zero, a negative number, not-a-number and infinity. Each must leave exactly one trace, hence
    // the four lines counted after the loop and the clear() before it.
    for (double bad : {0.0, -5.0, std::nan(""), HUGE_VAL}) {
        EXPECT_NO_THROW(engine->setFrameRate(bad));
        EXPECT_EQ(rt.stage()->frameRate(), 24) << bad;
    }
    EXPECT_EQ(traces.lines().size(), 4u);
    EXPECT_TRUE(traces.contains("setFrameRate: ignored frame rate"));
}

TEST_F(ReadyEngine, DestroyEmptiesTheStore) {
    engine->destroy();
    Record lookup{{"id", "A_REC122_04_A_REC122_04"}};
    // The engine still answers after destroy(): its configuration and store exist, but the lookup
    // finds nothing.
    EXPECT_EQ(engine->getMedia(lookup), nullptr);
    EXPECT_TRUE(engine->config()->mediasManager->medias().empty());
}

TEST_F(ReadyEngine, LogEntriesJoinValuesWithCommas) {
    engine->log("a", 1);
    ASSERT_EQ(engine->config()->logs->lines().size(), 1u);
    // The values are joined by commas and the entry ends with a space; logsTrace then puts a line
    // break after each entry, as the last check shows.
    EXPECT_EQ(engine->config()->logs->lines()[0], "a,1 ");
    traces.clear();
    engine->logsTrace();
    EXPECT_TRUE(traces.contains("a,1 \n"));
}

} // namespace
