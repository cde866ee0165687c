// What the shell does where a plain reading of its design goes wrong: the
// home overlay's delayed return, activation behind the credits, missing
// shell files, the first tap's sound, and the chapter-menu search's cost.
#include "ShellTestSupport.h"

#include "../support/ScratchDir.h"
#include "app/audio/SoundManager.h"
#include "app/debug/PerformanceMonitor.h"
#include "app/screen/ScreenConstants.h"
#include "platform/audio/SoundMixer.h"

#include <gtest/gtest.h>

using namespace platform;
using shelltest::Shell;

namespace {

// Waiting on the id alone could end while the host still changes or the chain stands at step 1 or
// 2, and the back key would then be pressed in the middle of a change.
bool started(Shell& shell, const std::string& id) {
    const int step = shell.document->chainStep();
    return shell.activeModule() == id && !shell.document->verbelHost()->changing() && step != 1 && step != 2;
}

TEST(ShellFaults, AChapterOpenedWithinTheDelayNeverGetsTheHomeOverlay) {
    Shell shell(shelltest::device(1024, 768));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    shell.document->verbelHost()->changeModule(platform::Record{{"numMod", 1}}); // as the book asks
    ASSERT_TRUE(shell.playUntilReady([&] { return started(shell, "REC122_01"); }));
    shell.pressBack();
    // Both limits below count from this press, because the overlay's delay of 1250 ms starts with
    // it.
    const double back = shell.rt.now();
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    // With the title page up in less than 1000 ms, at least 250 of the 1250 ms are left, so the
    // chapter is opened while the overlay's return is still pending. A later title page would make
    // the test pass without trying this case.
    ASSERT_LT(shell.rt.now() - back, 1000) << "the title page came too late for this case";
    // The child opens the book at once.
    shell.document->verbelHost()->changeModule(platform::Record{{"numMod", 1}}); // as the book asks
    // 3000 ms is well past the end of the delay, so a return that was not called off would have
    // happened by now. The module is checked first, since a hidden overlay means something only if
    // the chapter is really up.
    shell.playUntil(back + 3000);
    ASSERT_EQ(shell.activeModule(), "REC122_01");
    EXPECT_FALSE(shell.document->currentScreen()->visible()) << "the overlay came back over chapter 1";
}

TEST(ShellFaults, ComingBackToTheAppBehindTheCreditsLeavesTheStoryAsleep) {
    Shell shell(shelltest::device(1024, 768));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    shell.document->onChangeScreen(app::ScreenConstants::CREDITS_SCREEN);
    const auto& host = shell.document->verbelHost();
    // The credits have already paused the host, so there are two reasons for the pause. Coming
    // back to the app ends only one of them; the other ends when the back key leaves the credits.
    shell.rt.stage()->activate(false);
    EXPECT_TRUE(host->isPaused);
    shell.rt.stage()->activate(true);
    EXPECT_TRUE(host->isPaused) << "the story would narrate behind the credits";
    shell.pressBack();
    EXPECT_FALSE(host->isPaused);
}

TEST(ShellFaults, ComingBackToTheAppOverTheTitlePageWakesItAndSetsTheVolumeBack) {
    Shell shell(shelltest::device(1024, 768));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    const auto& host = shell.document->verbelHost();
    shell.rt.stage()->activate(false);
    EXPECT_TRUE(host->isPaused);
    // The volume is read from the mixer of the whole runtime, so the check covers more than the
    // story's own sounds.
    EXPECT_DOUBLE_EQ(SoundMixer::soundTransform(shell.rt).volume, 0);
    shell.rt.stage()->activate(true);
    EXPECT_FALSE(host->isPaused);
    EXPECT_DOUBLE_EQ(SoundMixer::soundTransform(shell.rt).volume, 1);
}

TEST(ShellFaults, TheVolumeComesBackWhateverTheScreen) {
    Shell shell(shelltest::device(1024, 768));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    shell.document->onChangeScreen(app::ScreenConstants::CREDITS_SCREEN);
    shell.rt.stage()->activate(false);
    // The second deactivation finds the volume already at 0. Code that saved the current volume
    // each time would save 0 here and bring back silence instead of 1.
    shell.rt.stage()->activate(false);
    EXPECT_DOUBLE_EQ(SoundMixer::soundTransform(shell.rt).volume, 0);
    shell.rt.stage()->activate(true);
    EXPECT_DOUBLE_EQ(SoundMixer::soundTransform(shell.rt).volume, 1);
}

// The bundled content without some of the shell's files.
class ContentWithout {
public:
    explicit ContentWithout(std::initializer_list<const char*> files) : _dir(CONTENT_DIR) {
        // The names are relative to the content's root. remove() returns false for a file that
        // does not exist and does not throw, so a misspelt name leaves the content whole and shows
        // only in the checks of the test.
        for (const char* f : files) std::filesystem::remove(_dir.path() / f);
    }
    // The reference points into _dir, so this object has to outlive whatever reads from the path.
    // The tests declare it before their Shell, which is therefore destroyed first.
    const std::filesystem::path& path() const { return _dir.path(); }

private:
    testsupport::ScratchDir _dir;
};

TEST(ShellFaults, CreditsThatCannotBeLoadedGoHomeNamingTheFile) {
    ContentWithout content{"swf/Credits.movie"};
    std::vector<std::string> errors;
    Shell shell(shelltest::device(1024, 768), content.path());
    // The handler keeps a reference to errors, which is declared before the shell and so outlives
    // it. It is set once the Shell is built and sees the diagnostics from then on; front() is the
    // first of these.
    shell.rt.diagnostics().setHandler([&](const Diagnostic& d) { errors.push_back(d.userLine()); });
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    shell.document->onChangeScreen(app::ScreenConstants::CREDITS_SCREEN);
    // The screen does change to the credits at first. These 200 ms give the load time to fail and
    // the shell time to go home and wake the host.
    shell.playFor(200);
    EXPECT_EQ(shell.screen(), "home");
    EXPECT_FALSE(shell.document->verbelHost()->isPaused);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Credits.movie"), std::string::npos) << errors.front();
}

TEST(ShellFaults, WithoutTheInterfaceMovieTheStoryStartsAtOnceWithTheOverlay) {
    ContentWithout content{"swf/Interface.movie"};
    std::vector<std::string> errors;
    Shell shell(shelltest::device(1024, 768), content.path());
    shell.rt.diagnostics().setHandler([&](const Diagnostic& d) { errors.push_back(d.userLine()); });
    // The limit of 3000 replaces the helper's default, so that a start which first waits out a
    // splash for the lost movie fails here.
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }, 3000));
    EXPECT_EQ(shell.screen(), "home");
    EXPECT_FALSE(shell.document->splash());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Interface.movie"), std::string::npos) << errors.front();
    // The back key still works.
    shell.pressBack();
    EXPECT_TRUE(shell.exited());
}

TEST(ShellFaults, WithoutTheOverlayMovieTheStoryPlaysWithoutIt) {
    ContentWithout content{"swf/Game_menu.movie"};
    std::vector<std::string> errors;
    Shell shell(shelltest::device(1024, 768), content.path());
    shell.rt.diagnostics().setHandler([&](const Diagnostic& d) { errors.push_back(d.userLine()); });
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    EXPECT_EQ(shell.screen(), "home");
    // The home screen still exists and is current, only empty. Code that takes its child 0 must
    // therefore reckon with there being none.
    EXPECT_EQ(shell.document->currentScreen()->numChildren(), 0);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Game_menu.movie"), std::string::npos) << errors.front();
}

TEST(ShellFaults, TheFirstTapIsHeardOnceItsFileHasLoaded) {
    TestRuntime rt{{CONTENT_DIR, 800, 600, 24}};
    auto& sounds = app::SoundManager::getInstance(rt);
    sounds.playSFX(app::SoundManager::TAP_SFX1);
    sounds.playSFX(app::SoundManager::TAP_SFX1);
    sounds.playSFX(6);
    sounds.playSFX(-1);
    // Nothing can start yet, because the loaded file is handed over only when the completions are
    // drained.
    EXPECT_EQ(sounds.playsStarted(), 0);
    rt.drainCompletions();
    // The two taps on TAP_SFX1 merge into one start, and the numbers 6 and -1 add none, so four
    // calls give 1.
    EXPECT_EQ(sounds.playsStarted(), 1) << "taps made while loading are heard once";
    sounds.playSFX(app::SoundManager::TAP_SFX3);
    sounds.playSFX(app::SoundManager::TAP_SFX3);
    // Once loaded, sounds are no longer merged: the two calls add one start each, 1 + 2 = 3, with
    // no draining in between.
    EXPECT_EQ(sounds.playsStarted(), 3) << "quick taps overlap";
    EXPECT_EQ(&app::SoundManager::getInstance(rt), &sounds);
}

TEST(ShellFaults, TheFrameRateLineNeverDividesByAZeroInterval) {
    Runtime rt;
    auto& monitor = app::PerformanceMonitor::getInstance(rt);
    EXPECT_FALSE(monitor.visible());
    // Both updates come at the same clock time, so the interval is 0 and the line keeps only its
    // label, without a rate.
    monitor.update();
    monitor.update();
    EXPECT_EQ(monitor.fpsLine(), "FPS : \t\t\t");
    // rfind() with position 0 can match only at the start, so this tests the prefix without
    // depending on the amount of memory.
    EXPECT_EQ(monitor.memoryLine().rfind("Memory usage : \t", 0), 0u);
    EXPECT_NE(monitor.memoryLine().find("Mb"), std::string::npos);
    rt.advanceTo(1000);
    monitor.update();
    // The two updates made without an interval still count: with this one there are 3 in 1000 ms,
    // which gives 3 on the left of the slash.
    EXPECT_EQ(monitor.fpsLine(), "FPS : \t\t\t3/24");
}

TEST(ShellFaults, TheTitlePagesMenuSearchRunsOnlyWhenItsTreeChanges) {
    Shell shell(shelltest::device(1024, 768));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    const int before = shell.document->menuSearches();
    shell.playFor(10000); // 240 frames of the title page
    // The chain rests at step 3 for as long as no menu is found, so the search is still wanted
    // during all these frames and the low count below is not due to its having ended.
    EXPECT_EQ(shell.document->chainStep(), 3);
    // One search per frame would give about 240. The bound allows fewer than 24, a tenth of that,
    // which leaves room for real changes of the tree.
    EXPECT_LT(shell.document->menuSearches() - before, 24) << "the search walks the tree every frame";
    // A menu that joins the tree later is still found.
    auto menu = std::make_shared<MovieClip>();
    menu->setName("MENU");
    shell.document->verbelHost()->hostEngine()->config()->layers.at("content")->addChild(menu);
    // 100 ms is about two frames at 24 per second: enough for the changed tree to be searched, the
    // menu to be fixed and the chain to go from step 3 to 0.
    shell.playFor(100);
    EXPECT_TRUE(shell.document->verbelPadFixed());
    EXPECT_EQ(shell.document->chainStep(), 0);
}

} // namespace

namespace {

TEST(ShellFaults, TheLoadingAnimationPlaysOnlyWhileAModuleOrAScreenLoads) {
    Shell shell(shelltest::device(1024, 768, 132, "IOS"));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.document->loadAnim() != nullptr; }, 2000));
    // The same object is watched throughout, so the checks show one animation being started and
    // stopped, not a new one for each load.
    const auto anim = shell.document->loadAnim();
    EXPECT_TRUE(anim->isPlaying()) << "the host is starting";
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    shell.playFor(100);
    EXPECT_FALSE(anim->isPlaying()) << "covered by the title page, it would redraw every frame";
    shell.document->onChangeScreen(app::ScreenConstants::CREDITS_SCREEN);
    // No frame is played between the change and this check, so the animation has to start within
    // the call.
    EXPECT_TRUE(anim->isPlaying());
    shell.playFor(300);
    EXPECT_FALSE(anim->isPlaying());
    // The credits are still the current screen here. A module's load starts the animation on its
    // own account, whichever screen is in front.
    shell.document->verbelHost()->changeModule(platform::Record{{"numMod", 1}});
    EXPECT_TRUE(anim->isPlaying());
}

} // namespace
