/*
 * Wraps the host facade around a TestApp and compares its answers with the object's own members,
 * its config and the stage. What the facade does depends on whether the wrapped object says it is
 * a host: subtitles and music then go to the object, otherwise to its config. Host settings are
 * found through the config's context, menu and pad through its medias manager. Tests therefore
 * fill in those parts of the config before asking the facade for them.
 */
#include "support/TestRuntime.h"
#include "engine/EngineTestSupport.h"

#include "engine/config/Config.h"
#include "engine/managers/MediasManager.h"
#include "engine/medias/MediaSwf.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

using namespace enginetest;
using engine::HostContainer;

namespace {

class Facade : public ::testing::Test {
protected:
    TestRuntime rt{{kStartupRoot, 800, 600, 24}};
    platform::TraceCapture traces;

    // An object with a config of its own and a facade around `host`.
    std::shared_ptr<TestApp> withConfig(bool isHost) {
        // Only the config is set here; each test builds its own HostContainer on the returned
        // object.
        auto app = std::make_shared<TestApp>();
        app->host = isHost;
        app->setConfig(std::make_shared<engine::Config>());
        rt.stage()->addChild(app);
        return app;
    }
};

TEST_F(Facade, ACapsuleOnItsOwnReadsAndWritesItsOwnConfig) {
    auto capsule = withConfig(false);
    HostContainer facade(capsule);
    // An object that is no host gets a traced warning for the request, not an exception.
    facade.changeModule(platform::Record{{"numMod", 1}});
    EXPECT_TRUE(traces.contains("WARNING: changeModule only available when module is launched via host."));

    facade.setSubtitlesOn(false);
    facade.setMusicOn(false);
    EXPECT_FALSE(capsule->config()->subtitlesOn);
    EXPECT_FALSE(facade.subtitlesOn());
    EXPECT_FALSE(capsule->config()->musicOn);
    EXPECT_FALSE(facade.musicOn());
    // The object's setMusicOn() was not called: without a host the switch is just a config value.
    EXPECT_TRUE(capsule->musicWrites.empty());
    EXPECT_TRUE(capsule->subtitlesOn()); // the object's own setting is not a capsule's
    EXPECT_EQ(facade.activeModule(), nullptr);
    EXPECT_EQ(facade.menu(), nullptr);
    EXPECT_EQ(facade.pad(), nullptr);
}

TEST_F(Facade, AHostObjectKeepsItsOwnSubtitlesAndForwardsModuleChanges) {
    auto host = withConfig(true);
    host->acceptsChangeModule = true;
    // The config is made to differ from the object's own setting, so the true read below can only
    // come from the object.
    host->config()->subtitlesOn = false;
    HostContainer facade(host);
    EXPECT_TRUE(facade.subtitlesOn());
    facade.setSubtitlesOn(false);
    EXPECT_FALSE(host->subtitlesOn());
    facade.setSubtitlesOn(true);
    EXPECT_TRUE(host->subtitlesOn());
    // The last write was true, so a facade that also wrote the config would leave true here.
    EXPECT_FALSE(host->config()->subtitlesOn);
    // The music switch of a host goes through the host object.
    facade.setMusicOn(false);
    EXPECT_EQ(host->musicWrites, std::vector<bool>{false});
    // Still the value a new Config starts with, although the facade was told false.
    EXPECT_TRUE(host->config()->musicOn);

    facade.changeModule(platform::Record{{"codeRub", "REC"}, {"numMod", 2}});
    ASSERT_EQ(host->changeRequests.size(), 1u);
    EXPECT_EQ(host->changeRequests[0].get("numMod"), platform::Value(2));
    EXPECT_FALSE(traces.contains("WARNING"));

    auto module = std::make_shared<TestApp>();
    host->active = module;
    EXPECT_EQ(facade.activeModule(), module);
}

TEST_F(Facade, HostSettingsAreGivenAsFreshCopies) {
    auto host = withConfig(true);
    auto root = rootContext(host);
    root->externConfig = std::make_shared<engine::HostConfig>();
    root->externConfig->magSom = "KIV";
    root->externConfig->set("numMag", platform::Value("153"));
    // The facade reaches the settings by way of the config's context, so the root context has to
    // be in place first.
    host->config()->context = root;
    HostContainer facade(host);
    auto a = facade.hostConfig();
    auto b = facade.hostConfig();
    ASSERT_NE(a, b);
    EXPECT_EQ(a->magSom, "KIV");
    // Members added by name with set() are copied too, not only the declared ones such as magSom.
    EXPECT_EQ(a->get("numMag"), platform::Value("153"));
    a->magSom = "GEN";
    EXPECT_EQ(b->magSom, "KIV");
    EXPECT_EQ(root->externConfig->magSom, "KIV");
}

TEST_F(Facade, FullScreenAndQualityGoToTheStage) {
    auto host = withConfig(true);
    HostContainer facade(host);
    auto& stage = *rt.stage();

    // Refused: the normal state, scaled; the setting keeps what was asked.
    stage.setDisplayStateHandler([](const std::string& state) { return state == platform::StageDisplayState::NORMAL; });
    // The handler grants nothing but NORMAL, so full screen is turned down while the way back to
    // the normal state stays open.
    facade.setFullscreen(true);
    EXPECT_TRUE(host->config()->fullscreen);
    EXPECT_EQ(stage.displayState(), platform::StageDisplayState::NORMAL);
    EXPECT_EQ(stage.scaleMode(), platform::StageScaleMode::SHOW_ALL);

    // Granted, then false: full screen is left for the normal state, scaled.
    stage.setDisplayStateHandler(nullptr);
    // The setting is already true from the refused attempt; asking again with the same value must
    // still reach the stage.
    facade.setFullscreen(true);
    EXPECT_EQ(stage.displayState(), platform::StageDisplayState::FULL_SCREEN_INTERACTIVE);
    facade.setFullscreen(false);
    EXPECT_FALSE(facade.fullscreen());
    EXPECT_EQ(stage.displayState(), platform::StageDisplayState::NORMAL);
    EXPECT_EQ(stage.scaleMode(), platform::StageScaleMode::SHOW_ALL);

    facade.setQuality("low");
    EXPECT_EQ(facade.quality(), stage.quality());
    EXPECT_EQ(stage.quality(), platform::StageQuality::LOW);
}

// A pad module offering a widget.
struct StartedPad : TestApp, engine::PadModule {
    // A separate object from the pad itself, so that menu(), the loaded object, and pad(), what
    // that object offers, can be told apart.
    platform::ObjectPtr widget = std::make_shared<platform::Sprite>();
    platform::ObjectPtr pad() const override { return widget; }
};

TEST_F(Facade, MenuAndPadComeFromTheHostsPadMedium) {
    auto host = withConfig(true);
    host->config()->mediasManager = std::make_shared<engine::MediasManager>(rt);
    HostContainer facade(host);
    EXPECT_EQ(facade.menu(), nullptr);

    // Adding a medium only registers it; its swf stays empty until something is loaded.
    host->config()->mediasManager->addMedias(platform::Record{{"id", "PAD"}, {"type", "swf"}, {"path", "PAD.movie"}});
    EXPECT_EQ(facade.menu(), nullptr); // not loaded
    EXPECT_EQ(facade.pad(), nullptr);

    auto medium = std::dynamic_pointer_cast<engine::MediaSwf>(host->config()->mediasManager->getMedias("PAD"));
    auto pad = std::make_shared<StartedPad>();
    // Setting swf by hand takes the place of a finished load.
    medium->swf = pad;
    EXPECT_EQ(facade.menu(), pad);
    EXPECT_EQ(facade.pad(), pad->widget);
}

} // namespace
