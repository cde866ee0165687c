// The back key on every screen of the app.
#include "ShellTestSupport.h"

#include "app/screen/ScreenConstants.h"

#include <gtest/gtest.h>

using namespace platform;
using shelltest::Shell;

namespace {

// The chapter has started (the chain after its change has passed the load).
bool chapterActive(Shell& shell, const std::string& id) {
    // The id alone does not prove a start. The host must also have finished changing and the chain
    // must stand at neither step 1 nor step 2, all at the same poll, so a module that is named but
    // still on its way in gives false.
    const int step = shell.document->chainStep();
    return shell.activeModule() == id && !shell.document->verbelHost()->changing() && step != 1 && step != 2;
}

// ASSERT macros need a void function and return only from the function they stand in. After a
// failed wait here the calling test goes on, with the failure already recorded.
void openChapter1(Shell& shell) {
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    shell.document->verbelHost()->changeModule(platform::Record{{"numMod", 1}}); // as the book asks
    ASSERT_TRUE(shell.playUntilReady([&] { return chapterActive(shell, "REC122_01"); }));
}

TEST(ShellBackKey, DuringTheSplashIsLeftToThePlatform) {
    Shell shell(shelltest::device(1024, 768));
    shell.playUntil(500);
    ASSERT_TRUE(shell.document->splash());
    // pressBack() gives true when the press is left to the platform and false when the shell has
    // taken it for itself.
    EXPECT_TRUE(shell.pressBack());
    EXPECT_FALSE(shell.exited());
}

TEST(ShellBackKey, OnTheHomeScreenBeforeTheFirstModuleIsLeftToThePlatform) {
    Shell shell(shelltest::device(1024, 768, 132, "IOS"));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.document->currentScreen() != nullptr; }));
    ASSERT_EQ(shell.activeModule(), "");
    EXPECT_TRUE(shell.pressBack());
    EXPECT_FALSE(shell.exited());
}

TEST(ShellBackKey, OverTheTitlePageEndsTheApp) {
    Shell shell(shelltest::device(1024, 768));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    shell.pressBack();
    EXPECT_TRUE(shell.exited());
    EXPECT_TRUE(shell.traces.contains("VerbelRecit: exit"));
}

TEST(ShellBackKey, DuringAChapterBringsTheTitlePageBackWithTheOverlay1250MsAfter) {
    Shell shell(shelltest::device(1024, 768));
    openChapter1(shell);
    // The pointer is kept so that the last check can show that the same home object comes back: it
    // is hidden during the chapter, not replaced.
    const auto home = shell.document->currentScreen();
    ASSERT_EQ(home->name(), "home");
    EXPECT_FALSE(home->visible());
    EXPECT_FALSE(shell.pressBack());
    // The overlay's delay counts from the press, not from the title page's arrival, so the time is
    // taken before the wait below moves the clock.
    const double pressed = shell.rt.now();
    EXPECT_FALSE(shell.exited());
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    EXPECT_FALSE(shell.document->verbelHost()->isPaused) << "the title page runs once it is up";
    // playUntil() takes a time on the clock, playFor() a length. The checks at 1200 and 1300
    // enclose the 1250 ms: still hidden 50 ms before, shown 50 ms after.
    shell.playUntil(pressed + 1200);
    EXPECT_FALSE(home->visible());
    shell.playUntil(pressed + 1300);
    EXPECT_TRUE(home->visible());
    EXPECT_EQ(shell.document->currentScreen(), home);
}

class FittedScreenBackKey : public ::testing::TestWithParam<const char*> {};

TEST_P(FittedScreenBackKey, GoesHomeAndStartsTheTitlePageAgain) {
    Shell shell(shelltest::device(1024, 768));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    shell.document->onChangeScreen(GetParam());
    // No frame has been played since the change, so the host must be paused and hidden within the
    // call itself.
    EXPECT_TRUE(shell.document->verbelHost()->isPaused);
    EXPECT_FALSE(shell.document->verbelHost()->visible());
    shell.playFor(500);
    // The intro's label can already be in the traces from the first run of the title page. Without
    // this clearing the check for a restart could pass on that old entry.
    shell.traces.clear();
    EXPECT_FALSE(shell.pressBack());
    EXPECT_EQ(shell.screen(), "home");
    EXPECT_FALSE(shell.document->verbelHost()->isPaused);
    EXPECT_TRUE(shell.document->verbelHost()->visible());
    // The title page's intro again, from its first label.
    shell.playFor(500);
    EXPECT_TRUE(shell.traces.contains("labelATTENTE_INTRO")) << "no restart of the title page";
    EXPECT_FALSE(shell.exited());
}

INSTANTIATE_TEST_SUITE_P(Screens, FittedScreenBackKey,
                         ::testing::Values(app::ScreenConstants::CREDITS_SCREEN, app::ScreenConstants::MOREAPPS_SCREEN));

TEST(ShellBackKey, DuringAModuleChangeStartsNoSecondChange) {
    Shell shell(shelltest::device(1024, 768));
    openChapter1(shell);
    EXPECT_FALSE(shell.pressBack());
    // Still loading the title page: a second press adds nothing.
    ASSERT_TRUE(shell.document->verbelHost()->changing());
    // The press is still taken (false): giving it to the platform in the middle of a change could
    // close the app.
    EXPECT_FALSE(shell.pressBack());
    EXPECT_TRUE(shell.traces.contains("VerbelRecit: back key ignored while the module changes"));
    // The absence of this trace shows that the second press is stopped before the host is asked
    // for another module.
    EXPECT_FALSE(shell.traces.contains("changeModule refused"));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    EXPECT_FALSE(shell.exited());
}

} // namespace
