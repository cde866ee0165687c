/*
 * Drives a complete launcher over a tree of fixture content and checks what opening, replacing,
 * refusing and failing to open modules does to the stage, the journals and the traces. Tests that
 * need other content work on a scratch copy of the tree, which has to be rewritten before
 * launch(). After the launch a test advances the frames itself, with playUntil, runFrames or the
 * helpers launchTo and change, then reads the controller and the journals. Journal counts add up
 * from the launch unless a test clears them, so an extra change early in a test alters the numbers
 * expected later.
 */
#include "launcher/LauncherTestSupport.h"
#include "engine/events/GenericEvent.h"
#include "engine/events/SectionEvents.h"
#include "engine/managers/MediasManager.h"
#include "engine/medias/MediaSwf.h"
#include "engine/text/Subtitles.h"
#include "launcher/PadExtern.h"
#include "launcher/PadVirtual.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/Stage.h"
#include "platform/render/StageCanvas.h"
#include "support/ScratchDir.h"

#include <filesystem>

namespace launchertest {
namespace {

namespace fs = std::filesystem;

class CapsuleAlgoTest : public LauncherTest {
protected:
    using LauncherTest::LauncherTest;
};

// A copy of the fixture tree with a few files rewritten.
struct ScratchTree {
    testsupport::ScratchDir dir{kLauncherContent};
};

// The order of the bases matters: ScratchTree is built first, so dir exists when the constructor
// passes its path to LauncherTest, and it is destroyed last, after the launcher that uses its
// files. With the bases swapped, dir would be read before its construction.
class ScratchLauncherTest : public ScratchTree, public LauncherTest {
protected:
    ScratchLauncherTest() : LauncherTest(dir.path().string()) {}
    // Changes the first occurrence of from only. If the text is not found, ASSERT_NE records the
    // failure and returns from this function before anything is written, so the file keeps its
    // content; the calling test still goes on with its next line.
    void rewrite(const std::string& file, const std::string& from, const std::string& to) {
        const fs::path path = fs::path(rt.files().resolve(file));
        std::string text = testsupport::readBytes(path);
        auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        text.replace(at, from.size(), to);
        testsupport::writeBytes(path, text);
    }
    // Puts the new Param just before the closing tag and writes the tag back, so repeated calls
    // append one after another. Name and value go into the XML unescaped: a quote or an ampersand
    // in them would spoil the file.
    void setParam(const std::string& name, const std::string& value) {
        rewrite("config.xml", "</Config>", "<Param nom=\"" + name + "\" valeur=\"" + value + "\"/></Config>");
    }
};

TEST_F(CapsuleAlgoTest, StartsUpInOrderAndOpensTheFirstModuleOnTheHostLoadAnimation) {
    launch();
    // The layers the launcher adds stand between "content" and "menu".
    auto scene = host->config()->scene;
    // Positions are compared relative to "content", so the check holds whatever number of layers
    // the configuration puts below it.
    const auto index = [&](const char* name) { return scene->getChildIndex(layer(name)); };
    EXPECT_EQ(index("activeAS2Module"), index("content") + 1);
    EXPECT_EQ(index("activeModule"), index("content") + 2);
    EXPECT_EQ(index("menu"), index("content") + 3);
    EXPECT_FALSE(layer("activeAS2Module")->visible());
    EXPECT_EQ(scene->mask(), controller().mask);
    EXPECT_FALSE(host->config()->subtitlesBloc->visible());
    EXPECT_EQ(host->config()->projetNumStr, "122");
    EXPECT_EQ(rt.stage()->quality(), platform::StageQuality::MEDIUM);
    ASSERT_NE(controller().load_anim(), nullptr);
    EXPECT_EQ(controller().load_anim()->swf->parent(), layer("load_anim"));

    // Frame by frame: the pad has started before the bridge exists, and the
    // legacy host has reported ready before any module is made.
    bool sawBridge = false;
    // The expectations inside the lambda run each time the condition is evaluated, so the order is
    // checked during start-up and not just at its end. They have to be EXPECT: the lambda returns
    // a bool, and a failing ASSERT returns without a value.
    ASSERT_TRUE(playUntil([&] {
        if (controller().bridge()) {
            sawBridge = true;
            EXPECT_EQ(padJournal->count("start PAD122_00"), 1);
        }
        if (journal->made > 0) {
            EXPECT_TRUE(legacyHost() && !legacyHost()->launcherName().empty());
        }
        return started("FIX122_00");
    }));
    // Without this flag the pad check above would pass unnoticed if the bridge never came up,
    // since its branch would not be entered.
    EXPECT_TRUE(sawBridge);
    // The first module rode on the host load animation: no load animation of its own.
    EXPECT_FALSE(traces.contains("FIX122_00_LOAD_ANIM"));
    EXPECT_EQ(controller().load_anim(), nullptr) << "the host load animation goes at the first start";
    EXPECT_TRUE(controller().menu()->visible());
    auto capsule = controller().activeSlot()->capsule();
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->parent(), layer("activeModule"));
    EXPECT_EQ(host->host()->activeModule(), capsule);
    EXPECT_EQ(padJournal->count("refresh"), 1);
}

TEST_F(CapsuleAlgoTest, TheModuleIdStartParameterWinsOverFirstModuleToLaunch) {
    // The start parameter is given as a record, and the wait is for FIX122_01. The journal must
    // then hold no start of FIX122_00, which shows that the configured first module was not opened
    // on the way.
    launchTo("FIX122_01", platform::Record{{"ModuleId", "FIX122_01"}});
    EXPECT_FALSE(journalHas("start FIX122_00"));
    EXPECT_EQ(rt.stage()->frameRate(), 24) << "the resource's fps";
}

TEST_F(ScratchLauncherTest, InDemoModeNoModuleOpensAndTheLoadAnimationStays) {
    setParam("demoMode", "true");
    launch();
    // Something that must not happen cannot be waited for, so a fixed number of frames is played
    // to give a module the chance to open before the count is read.
    rt.runFrames(60);
    EXPECT_EQ(journal->made, 0);
    ASSERT_NE(controller().load_anim(), nullptr);
    EXPECT_TRUE(controller().load_anim()->swf->visible());
    EXPECT_FALSE(controller().menu()->visible());
    EXPECT_TRUE(traces.contains("demo mode"));
}

TEST_F(CapsuleAlgoTest, ModuleChangesFollowTheIdRuleAndSendSectionEvents) {
    launchTo("FIX122_00");
    // A request with numMod alone takes the section from the module being left and the project
    // number from the host: FIX, 122 and 1 written with two digits give FIX122_01.
    change(platform::Record{{"numMod", 1}}, "FIX122_01");
    EXPECT_TRUE(journalHas("destroy FIX122_00"));
    EXPECT_EQ(padJournal->count("close"), 1) << "the pad folds at each change";

    std::vector<std::string> heard;
    // The section events go to the module being left, so its capsule is fetched before the change;
    // afterwards activeSlot() belongs to the new module.
    auto leaving = controller().activeSlot()->capsule();
    // The quit event carries the section being left and the enter event the section being entered.
    // Both are heard on the same capsule, and comparing the whole vector below also fixes their
    // order: quit first, then enter.
    for (const auto& type : {engine::quitRubriqueEventType("FIX", "122"), engine::enterRubriqueEventType("GEN", "122")})
        leaving->on(type, [&heard](platform::Event& e) { heard.push_back(e.type()); });
    change(platform::Record{{"id", "GEN122_00"}}, "GEN122_00");
    EXPECT_EQ(heard, (std::vector<std::string>{"QUIT_RUBRIQUE_FIX122", "ENTER_RUBRIQUE_GEN122"}));
    // Every later modern module shows its own load animation under the bar.
    EXPECT_TRUE(traces.contains("GEN122_00_LOAD_ANIM"));
    EXPECT_EQ(rt.stage()->frameRate(), 12) << "no fps: 12";
}

// A listener of the module left cancels the change through the request's
// ANNULATION: nothing opens, the module runs on and the menu comes back.
TEST_F(CapsuleAlgoTest, ACancelledChangeOpensNothingAndPutsTheMenuBack) {
    launchTo("FIX122_00");
    auto leaving = controller().activeSlot()->capsule();
    // The request travels inside the event's data, so setting ANNULATION on it here is what the
    // launcher sees once the listeners have run. An event of another type gives a null request and
    // leaves the change alone, which the checks below would then report.
    leaving->on(engine::quitRubriqueEventType("FIX", "122"), [](platform::Event& e) {
        auto* section = dynamic_cast<engine::GenericEvent*>(&e);
        if (auto request = section ? section->data().objectAs<engine::ModuleCallerParameter>() : nullptr)
            request->set("ANNULATION", true);
    });
    host->host()->changeModule(platform::Record{{"id", "GEN122_00"}});
    // A cancelled change starts no module to wait for, so some frames are played before checking
    // that only FIX122_00 was ever made.
    rt.runFrames(20);
    EXPECT_EQ(journal->made, 1);
    EXPECT_EQ(controller().activeSlot()->id(), "FIX122_00");
    EXPECT_FALSE(controller().changing());
    EXPECT_TRUE(controller().menu()->visible());
    EXPECT_TRUE(traces.contains("was cancelled"));
    change(platform::Record{{"numMod", 1}}, "FIX122_01"); // same section: no event, opens
}

TEST_F(CapsuleAlgoTest, PadShowFalseHidesTheMenuAndTheNextModuleShowsItAgain) {
    launchTo("FIX122_00");
    // The first change has to hide the menu and the second to show it again: the setting belongs
    // to the module opened and must not carry over to the next one.
    change(platform::Record{{"numMod", 2}}, "FIX122_02");
    EXPECT_FALSE(controller().menu()->visible());
    change(platform::Record{{"numMod", 1}}, "FIX122_01");
    EXPECT_TRUE(controller().menu()->visible());
}

TEST_F(CapsuleAlgoTest, TheLoadBarFollowsTheModulesPreloadPercentage) {
    launchTo("FIX122_00");
    host->host()->changeModule(platform::Record{{"numMod", 1}});
    std::shared_ptr<engine::Config> loading;
    // Stops as soon as the capsule being opened has a config, while the change is still under way.
    // Both the next slot and its capsule can still be null on earlier passes, hence the chain of
    // tests. Waiting for the module's start instead would be too late to look at its load bar.
    ASSERT_TRUE(playUntil([&] {
        auto next = controller().nextSlot();
        loading = next && next->capsule() ? next->capsule()->config() : nullptr;
        return loading != nullptr;
    }));
    // The load bar is found in the host's medias manager under the id of the module being opened
    // followed by _LOAD_BAR. It is not looked up in the module's own config.
    auto barMedia = std::dynamic_pointer_cast<engine::MediaSwf>(
        host->config()->mediasManager->getMedias("FIX122_01_LOAD_BAR"));
    ASSERT_NE(barMedia, nullptr);
    auto bar = platform::as<platform::MovieClip>(barMedia->swfContent->getChildByName("loadbar"));
    ASSERT_NE(bar, nullptr);
    // The bar moves on each enter-frame (sent here so that the preload does
    // not write the percentage in between).
    for (const auto& [percent, frame] : std::vector<std::pair<double, int>>{{0, 1}, {37.5, 38}, {100, 101}}) {
        loading->loadedBytes = percent;
        platform::Event enterFrame(platform::Event::ENTER_FRAME);
        rt.stage()->dispatchEvent(enterFrame);
        EXPECT_EQ(bar->currentFrame(), frame) << percent;
    }
}

TEST_F(CapsuleAlgoTest, MusicAndSubtitlesArePassedOnOnlyWhenTheyChange) {
    launchTo("FIX122_00");
    auto engine = controller().activeSlot()->capsule()->engine();
    // The second call repeats the value on purpose: the legacy journal must still hold a single
    // "musicOn false" after the next frame. The subtitles are treated alike below, this time
    // through the host.
    controller().setMusicOn(false);
    controller().setMusicOn(false);
    EXPECT_FALSE(engine->config()->musicOn);
    EXPECT_FALSE(host->config()->musicOn);
    rt.runFrames(1);
    // The legacy host hears of the music even while a modern module is open, once.
    EXPECT_EQ(legacy->count("musicOn false"), 1);
    host->host()->setSubtitlesOn(true);
    host->host()->setSubtitlesOn(true);
    rt.runFrames(1);
    EXPECT_TRUE(engine->config()->subtitlesOn);
    EXPECT_EQ(legacy->count("subtitlesOn true"), 0) << "subtitles reach only a legacy module";
    EXPECT_TRUE(host->host()->subtitlesOn());
}

TEST_F(CapsuleAlgoTest, ALegacyModuleIsOpenedReplacedByAModernOneAndBack) {
    launchTo("FIX122_00");
    change(platform::Record{{"id", "LEG122_01"}}, "LEG122_01");
    EXPECT_TRUE(layer("activeAS2Module")->visible());
    EXPECT_EQ(host->config()->scene->mask(), nullptr) << "the legacy host is not masked";
    // The two masks change places: while a legacy module is open the scene has none and the menu's
    // root carries the pad's own. Opening a modern module gives the scene its mask back, which is
    // checked further down.
    EXPECT_EQ(controller().menu()->root()->mask(), controller().menu()->padMask()) << "the pad is";
    EXPECT_EQ(legacyHost()->openModule(), "LEG122_01");
    ASSERT_NE(legacyHost()->placeholder(), nullptr);
    // The proxy stands for it: the pad puts it to sleep and wakes it.
    auto proxy = std::dynamic_pointer_cast<capsule::ICapsule>(host->host()->activeModule());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->config()->rubriqueCode, "LEG");
    proxy->sleep();
    proxy->wake();
    controller().setSubtitlesOn(true);
    rt.runFrames(2);

    change(platform::Record{{"id", "FIX122_01"}}, "FIX122_01");
    EXPECT_FALSE(layer("activeAS2Module")->visible());
    EXPECT_EQ(host->config()->scene->mask(), controller().mask);
    change(platform::Record{{"id", "LEG122_02"}}, "LEG122_02");
    // With numMod alone the section comes from LEG122_02, so this asks for LEG122_01 and goes
    // directly from one legacy module to another.
    change(platform::Record{{"numMod", 1}}, "LEG122_01");
    rt.runFrames(2);
    // Leaving a legacy module begins with getModuleConfig, which asks for its identity. For a
    // modern successor only closeModule follows. From LEG122_02 to LEG122_01 the new module is set
    // first, the old one is closed next, and moduleStart comes last. Subtitles appear because a
    // legacy module was open when they were switched on. The whole list is compared, so a repeated
    // or missing call fails as well as a wrong order.
    EXPECT_EQ(legacy->heard,
              (std::vector<std::string>{"setModule LEG122_01", "moduleStart", "sleepModule", "wakeModule",
                                        "subtitlesOn true", "getModuleConfig", "closeModule", "setModule LEG122_02",
                                        "moduleStart", "getModuleConfig", "setModule LEG122_01", "closeModule",
                                        "moduleStart"}));
}

// The legacy host's movie shows in its layer, with the stand-in's placeholder
// naming the module. VERBEL_SCREENSHOT_DIR names a folder for the picture
// (docs/launcher-legacy-placeholder.png is made so).
TEST_F(CapsuleAlgoTest, TheLegacyHostShowsInItsLayerWhileALegacyModuleIsOpen) {
    launchTo("FIX122_00");
    change(platform::Record{{"id", "LEG122_01"}}, "LEG122_01");
    rt.runFrames(2);
    platform::StageCanvas canvas(rt);
    canvas.render(*rt.stage());
    // The mask keeps the low 24 bits, so the top byte of the pixel plays no part in the
    // comparison. The same point is read again after the change to a modern module, on a fresh
    // render of the same canvas.
    EXPECT_EQ(canvas.pixel(10, 10) & 0xFFFFFF, 0x3B4A5Cu);
    if (const char* dir = std::getenv("VERBEL_SCREENSHOT_DIR"))
        canvas.writePng(fs::path(dir) / "launcher-legacy-placeholder.png");
    change(platform::Record{{"id", "FIX122_01"}}, "FIX122_01");
    rt.runFrames(2);
    canvas.render(*rt.stage());
    EXPECT_NE(canvas.pixel(10, 10) & 0xFFFFFF, 0x3B4A5Cu) << "the legacy layer is hidden again";
}

TEST_F(CapsuleAlgoTest, ReopeningTheOpenLegacyModuleClosesItBeforeSettingItAgain) {
    launchTo("FIX122_00");
    change(platform::Record{{"id", "LEG122_01"}}, "LEG122_01");
    // Emptied here so that the list below begins with the reopening and the count of moduleStart
    // goes back to zero.
    legacy->heard.clear();
    host->host()->changeModule(platform::Record{{"id", "LEG122_01"}});
    // The id of the active slot is the same before and after the reopening, so it cannot tell when
    // the change is done. A new moduleStart in the emptied journal can. Unlike a change between
    // two legacy modules, closeModule comes before setModule here.
    ASSERT_TRUE(playUntil([&] { return legacy->count("moduleStart") == 1; }));
    EXPECT_EQ(legacy->heard,
              (std::vector<std::string>{"getModuleConfig", "closeModule", "setModule LEG122_01", "moduleStart"}));
    EXPECT_EQ(legacyHost()->openModule(), "LEG122_01");
}

TEST_F(CapsuleAlgoTest, TheBridgeCarriesEveryCallOfTheLegacyHost) {
    launchTo("FIX122_00");
    change(platform::Record{{"id", "LEG122_01"}}, "LEG122_01");
    auto legacyHostNow = legacyHost();
    // Cleared so that the traces checked below can only come from the calls sent from here on.
    traces.clear();
    legacyHostNow->send("getHostConfig");
    legacyHostNow->send("test", {"hello"});
    legacyHostNow->send("print");
    legacyHostNow->send("callback");
    rt.runFrames(2);
    // Has to be an ASSERT: asRecord() on the next line relies on the reply having arrived as a
    // record.
    ASSERT_TRUE(legacy->hostConfig.isRecord());
    const auto& settings = legacy->hostConfig.asRecord();
    EXPECT_EQ(settings.get("numMag").toText(), "122");
    EXPECT_EQ(settings.get("magSom").toText(), "FIX");
    EXPECT_EQ(settings.get("firstModuleToLaunch").toText(), "FIX122_00");
    EXPECT_FALSE(settings.get("fullscreen").isAbsent());
    EXPECT_TRUE(traces.contains("HoteAS2LocalConnectionClient.test hello"));
    EXPECT_TRUE(traces.contains("CapsuleAlgo.print"));

    // A change asked by the legacy host: its identity is asked, then the module opens.
    legacyHostNow->send("changeModule", {platform::Record{{"codeRub", "FIX"}, {"numMod", 3}}});
    EXPECT_TRUE(playUntil([&] { return started("FIX122_03"); }));
    EXPECT_EQ(controller().activeSlot()->request()->fromId.value_or("?"), "LEG122_01");
    EXPECT_TRUE(traces.contains("FIX122_03_LOAD_ANIM")) << "loadAnim MODULE";
}

TEST_F(CapsuleAlgoTest, TheBridgeIgnoresReportsItDoesNotAwait) {
    launchTo("FIX122_00");
    // With automatic replies off, the change stays at setModule until the test sends a report by
    // hand. That holds the bridge in one known state while the unexpected reports arrive.
    legacy->autoReply = false;
    host->host()->changeModule(platform::Record{{"id", "LEG122_01"}});
    ASSERT_TRUE(playUntil([&] { return legacy->count("setModule LEG122_01") == 1; }));
    auto standIn = legacyHost();
    traces.clear();
    standIn->send("moduleIsInit", {platform::Record{{"id", "LEG122_02"}}}); // another module
    standIn->send("moduleIsStart", {platform::Record{{"id", "LEG122_01"}}}); // not asked to start
    standIn->send("getModuleConfigReturn", {platform::Record{{"id", "LEG122_01"}}}); // nobody asked
    standIn->send("hostIsInitialized"); // twice
    standIn->send("moduleIsInit"); // no record
    rt.runFrames(3);
    // The stray reports must neither finish nor abandon the change, so the slot being opened is
    // still LEG122_01.
    EXPECT_EQ(controller().nextSlot()->id(), "LEG122_01") << "still opening";
    EXPECT_TRUE(traces.contains("moduleIsInit ignored"));
    EXPECT_TRUE(traces.contains("moduleIsStart ignored"));
    EXPECT_TRUE(traces.contains("getModuleConfigReturn ignored"));
    EXPECT_TRUE(traces.contains("hostIsInitialized ignored"));
    // The awaited report goes through.
    standIn->send("moduleIsInit", {platform::Record{{"id", "LEG122_01"}}});
    ASSERT_TRUE(playUntil([&] { return legacy->count("moduleStart") == 1; }));
    // The same report was ignored above. It counts now because moduleStart has been sent in the
    // meantime: a start is accepted only after it was asked for.
    standIn->send("moduleIsStart", {platform::Record{{"id", "LEG122_01"}}});
    EXPECT_TRUE(playUntil([&] { return started("LEG122_01"); }));
}

TEST_F(CapsuleAlgoTest, OneChangeAtATimeAndALateReportOfAReplacedSlotDoesNothing) {
    launchTo("FIX122_00");
    host->host()->changeModule(platform::Record{{"numMod", 1}});
    // Sent in the same frame as the first request, so it meets a change that has hardly begun. It
    // is refused and not queued: ten frames after FIX122_01 has started, the journal still shows
    // two modules made, FIX122_00 and FIX122_01.
    host->host()->changeModule(platform::Record{{"numMod", 2}});
    EXPECT_TRUE(traces.contains("changeModule refused"));
    ASSERT_TRUE(playUntil([&] { return started("FIX122_01"); }));
    rt.runFrames(10);
    EXPECT_EQ(journal->made, 2) << "the refused request made nothing";
    // A ready report with no module being opened (a slot gone, a stray report) does nothing.
    auto active = controller().activeSlot();
    // Called directly, with no change under way, so there is no next slot for the report to act
    // on. The active slot must be the same object afterwards.
    controller().moduleIsInit();
    EXPECT_EQ(controller().activeSlot(), active);
    EXPECT_TRUE(traces.contains("moduleIsInit while no module is being opened"));
    // A slot destroyed twice, and the host load animation hidden twice, are harmless.
    controller().activeSlot()->destroy();
    controller().activeSlot()->destroy();
    controller().moduleAnimHide();
    controller().moduleAnimHide();
    EXPECT_EQ(journal->count("destroy FIX122_01"), 1);
}

TEST_F(CapsuleAlgoTest, AFailedChangeRestoresTheMenuReportsTheIdAndTheModuleRunsOn) {
    launchTo("FIX122_00");
    std::vector<std::string> reports;
    rt.diagnostics().setHandler([&](const platform::Diagnostic& d) { reports.push_back(d.userLine()); });
    // Both ids go through the same checks one after the other, so the second also shows that the
    // first failure left nothing behind. The reports are cleared on each pass, which makes the
    // first one belong to the id being tried.
    for (const char* id : {"NOPE122_00", "FIX122_08"}) {
        SCOPED_TRACE(id);
        reports.clear();
        host->host()->changeModule(platform::Record{{"id", id}});
        // No module start marks the end of a failed change, so the wait is for changing() to
        // become false again.
        ASSERT_TRUE(playUntil([&] { return !controller().changing(); }));
        rt.runFrames(2);
        ASSERT_FALSE(reports.empty());
        EXPECT_NE(reports.front().find(id), std::string::npos) << reports.front();
        EXPECT_EQ(controller().activeSlot()->id(), "FIX122_00");
        EXPECT_FALSE(journalHas("destroy FIX122_00"));
        EXPECT_TRUE(controller().menu()->visible());
        EXPECT_EQ(layer("load_anim")->numChildren(), 0) << "no load animation or bar left";
        EXPECT_EQ(controller().activeSlot()->capsule()->parent(), layer("activeModule"));
    }
    // One for each failed id, both told to the module that stayed open.
    EXPECT_EQ(journal->count("changeFailed FIX122_00"), 2);
    // And the next change goes through.
    change(platform::Record{{"numMod", 1}}, "FIX122_01");
}

TEST_F(CapsuleAlgoTest, CtrlAltTogglesOneOverlayUntilTheFirstModuleStarts) {
    launch();
    platform::KeyModifiers both;
    both.ctrl = true;
    both.alt = true;
    rt.stage()->keyPress('S', 0, both);
    // Kept in a local so that its parent can still be checked after the second key press, when the
    // controller has let go of it.
    auto overlay = controller().overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->parent(), host);
    rt.stage()->keyPress('S', 0, both);
    EXPECT_EQ(controller().overlay(), nullptr);
    EXPECT_EQ(overlay->parent(), nullptr) << "one overlay, toggled";
    // The same key without modifiers must not open the overlay; it is tried while the key is still
    // being heard, before the first module starts.
    rt.stage()->keyPress('S', 0, {});
    EXPECT_EQ(controller().overlay(), nullptr) << "Ctrl and Alt both";
    ASSERT_TRUE(playUntil([&] { return started("FIX122_00"); }));
    rt.stage()->keyPress('S', 0, both);
    EXPECT_EQ(controller().overlay(), nullptr) << "the key is heard until a module has started";
}

TEST_F(CapsuleAlgoTest, FullScreenFollowsTheSettingAndTheRealState) {
    launch();
    EXPECT_EQ(rt.stage()->displayState(), platform::StageDisplayState::NORMAL) << "fullscreen false";
    host->host()->setFullscreen(true);
    // Accepts whichever full-screen state the host chooses; only NORMAL would be wrong.
    EXPECT_NE(rt.stage()->displayState(), platform::StageDisplayState::NORMAL);
    // Left from outside (the back key): the stored setting follows.
    rt.stage()->setDisplayState(platform::StageDisplayState::NORMAL);
    EXPECT_FALSE(host->config()->fullscreen);
}

// The launcher's own use of the desktop's back key (the platform gives it no
// default): Escape leaves full screen, for good and after the first module
// started, unless an object under the focus took the key.
TEST_F(CapsuleAlgoTest, TheBackKeyLeavesFullScreenUnlessTaken) {
    launch();
    ASSERT_TRUE(playUntil([&] { return started("FIX122_00"); }));
    host->host()->setFullscreen(true);
    // The key event reaches this sprite because it is on the stage and has the focus. Its listener
    // calls preventDefault(), which the launcher must respect by staying in full screen.
    auto taker = std::make_shared<platform::Sprite>();
    rt.stage()->addChild(taker);
    auto take = taker->on(platform::KeyboardEvent::KEY_DOWN, [](platform::Event& e) { e.preventDefault(); });
    rt.stage()->setFocus(taker);
    rt.stage()->keyPress(platform::Keyboard::BACK);
    EXPECT_NE(rt.stage()->displayState(), platform::StageDisplayState::NORMAL) << "the key was taken";
    // The sprite keeps the focus and only its listener goes. The later BACK therefore takes the
    // same way as the first one, and the missing preventDefault() is what makes the difference.
    taker->removeEventListener(platform::KeyboardEvent::KEY_DOWN, take);
    rt.stage()->keyPress(platform::Keyboard::ENTER);
    EXPECT_NE(rt.stage()->displayState(), platform::StageDisplayState::NORMAL) << "another key";
    rt.stage()->keyPress(platform::Keyboard::BACK);
    EXPECT_EQ(rt.stage()->displayState(), platform::StageDisplayState::NORMAL);
    EXPECT_FALSE(host->config()->fullscreen);
    rt.stage()->keyPress(platform::Keyboard::BACK);
    EXPECT_EQ(rt.stage()->displayState(), platform::StageDisplayState::NORMAL) << "windowed stays windowed";
}

TEST_F(ScratchLauncherTest, WithoutItsLegacyHostOrItsPadTheLauncherGoesOnAndSaysWhy) {
    // Both movies are removed before launch(), so that start-up itself meets their absence.
    fs::remove(dir.path() / "DATA/HOTE/host_as2/bin/host_as2.movie");
    fs::remove(dir.path() / "DATA/PAD/PAD/PAD.movie");
    std::vector<std::string> reports;
    rt.diagnostics().setHandler([&](const platform::Diagnostic& d) { reports.push_back(d.userLine()); });
    launch();
    ASSERT_TRUE(playUntil([&] { return started("FIX122_00"); }));
    // A PadVirtual takes the place of the missing pad, so the menu still has one to work with,
    // while the bridge is simply absent.
    EXPECT_NE(std::dynamic_pointer_cast<launcher::PadVirtual>(controller().menu()->pad()), nullptr);
    EXPECT_EQ(controller().bridge(), nullptr);
    // Exactly two reports, the pad's before the legacy host's, because the pad starts before the
    // bridge is set up. The size is asserted since the next lines index into the vector.
    ASSERT_EQ(reports.size(), 2u) << ::testing::PrintToString(reports);
    EXPECT_NE(reports[0].find("DATA/PAD/PAD/PAD.movie"), std::string::npos) << reports[0];
    EXPECT_NE(reports[1].find("host_as2.movie"), std::string::npos) << reports[1];
    // A legacy module cannot be opened then: told, and the module runs on.
    reports.clear();
    host->host()->changeModule(platform::Record{{"id", "LEG122_01"}});
    ASSERT_TRUE(playUntil([&] { return !controller().changing(); }));
    ASSERT_FALSE(reports.empty());
    EXPECT_NE(reports.front().find("LEG122_01"), std::string::npos) << reports.front();
    EXPECT_EQ(controller().activeSlot()->id(), "FIX122_00");
}

// The host load animation's content clip: the first module starts when it
// shows its last frame, at once when it rests there or stops earlier, or
// when there is none.
class LoadAnimWaitTest : public ScratchLauncherTest {
protected:
    // Call before launch(). The clip passed in must have the id Anim, since the root places that
    // symbol under the name main; with another id the placement would refer to nothing in the
    // library.
    void animation(const std::string& clip) {
        testsupport::writeBytes(dir.path() / "DATA/_COMMUN/load_anim_cd/load_anim_cd.movie",
                                "<movie version=\"1\"><library>" + clip +
                                    "</library><root frames=\"1\"><place name=\"main\" symbol=\"Anim\"/></root></movie>");
    }
    // Plays until the first module starts; the frame the animation showed then.
    int frameAtStart() {
        launch();
        auto anim = controller().load_anim();
        // ASSERT cannot be used in a function that returns an int, so a missing animation is only
        // recorded here and the next line copes with the null pointer.
        EXPECT_NE(anim, nullptr);
        auto clip = anim ? anim->swfContent : nullptr;
        // The frame shown at the end of the frame in which the module started.
        int frame = -1;
        const bool ok = playUntil([&] {
            frame = clip ? clip->currentFrame() : 0;
            return journalHas("start FIX122_00");
        }, 600);
        EXPECT_TRUE(ok);
        return frame;
    }
};

TEST_F(LoadAnimWaitTest, AModuleReadyEarlyStartsOnTheLastFrame) {
    // The clip is still playing when the module is ready, so the start is held back until frame
    // 120.
    animation("<clip id=\"Anim\" frames=\"120\"><stop frame=\"120\"/></clip>");
    EXPECT_EQ(frameAtStart(), 120);
}

TEST_F(LoadAnimWaitTest, ALoopingAnimationWaitsForItsNextPassOverTheLastFrame) {
    // Without a stop the clip runs from 120 back to 1, so a module that is ready in the middle of
    // a pass waits for the next 120.
    animation("<clip id=\"Anim\" frames=\"120\"/>");
    EXPECT_EQ(frameAtStart(), 120);
}

TEST_F(LoadAnimWaitTest, AnAnimationRestingOnItsLastFrameWaitsForNothing) {
    // The clip has come to rest on frame 2 by the time the module is ready. A rule that waited to
    // see the last frame being entered would never be satisfied.
    animation("<clip id=\"Anim\" frames=\"2\"><stop frame=\"2\"/></clip>");
    EXPECT_EQ(frameAtStart(), 2);
}

TEST_F(LoadAnimWaitTest, AnAnimationStoppedBeforeItsLastFrameWaitsForNothing) {
    // Frame 300 is never reached because the clip stops at 2, so waiting for the last frame would
    // hold the module back for good. It has to start with frame 2 showing.
    animation("<clip id=\"Anim\" frames=\"300\"><stop frame=\"2\"/></clip>");
    EXPECT_EQ(frameAtStart(), 2);
}

TEST_F(LoadAnimWaitTest, AnAnimationWithoutItsContentClipWaitsForNothing) {
    // The root has no child here, so there is no content clip whose frames could be followed. The
    // low limit given to playUntil makes a needless wait show up as a failure.
    testsupport::writeBytes(dir.path() / "DATA/_COMMUN/load_anim_cd/load_anim_cd.movie",
                            "<movie version=\"1\"><root frames=\"1\"/></movie>");
    launch();
    EXPECT_TRUE(playUntil([&] { return started("FIX122_00"); }, 60));
}

} // namespace
} // namespace launchertest
