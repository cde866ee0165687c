// The home overlay's buttons on screens of two widths, the credits' pages
// and texts, and the pause popup's buttons.
#include "ShellTestSupport.h"

#include "app/configuration/RecitBundle.h"
#include "app/events/ScreenEvent.h"
#include "app/popup/PausePopupController.h"
#include "app/screen/CreditScreen.h"
#include "app/screen/HomeScreen.h"
#include "app/screen/ScreenConstants.h"
#include "app/screen/ShellButton.h"
#include "platform/core/display/TextField.h"

#include <gtest/gtest.h>

using namespace platform;
using shelltest::Shell;

namespace {

MovieClipPtr overlayButton(Shell& shell, const char* name) {
    // The overlay's interface is child 0 of the current screen, so this works only while the home
    // screen is current and its movie has been loaded.
    auto ui = std::dynamic_pointer_cast<DisplayObjectContainer>(shell.document->currentScreen()->getChildAt(0));
    return app::clipNamed(ui, name);
}

struct Placed {
    double x, y, scale, width, height;
};

Placed place(const MovieClipPtr& clip) { return {clip->x(), clip->y(), clip->scaleX(), clip->width(), clip->height()}; }

TEST(HomeScreenLayout, KeepsTheAuthoredPlacesAt1024AndScalesWithTheScreensWidth) {
    Placed apps1{}, credits1{};
    {
        // The block ends the first shell before the second is built. Only the copied numbers
        // outlive it, which is why Placed holds plain values and no clip.
        Shell narrow(shelltest::device(1024, 768, 132, "IOS"));
        ASSERT_TRUE(narrow.playUntilReady([&] { return narrow.titlePageActive(); }));
        apps1 = place(overlayButton(narrow, "btn_nosApps"));
        credits1 = place(overlayButton(narrow, "btn_credits"));
    }
    EXPECT_DOUBLE_EQ(apps1.scale, 1);
    EXPECT_DOUBLE_EQ(credits1.scale, 1);
    // The button's right edge stands 10 pixels from the right edge of the screen.
    EXPECT_DOUBLE_EQ(credits1.x, 1024 - (credits1.width + 10));

    Shell wide(shelltest::device(2048, 1536, 264, "IOS"));
    ASSERT_TRUE(wide.playUntilReady([&] { return wide.titlePageActive(); }));
    const Placed apps2 = place(overlayButton(wide, "btn_nosApps"));
    const Placed credits2 = place(overlayButton(wide, "btn_credits"));
    EXPECT_DOUBLE_EQ(apps2.scale, 2);
    // At scale 2 the button moves right by one authored width and, below, down by one authored
    // height. One authored at x 30 with a width of 100 would go to x 130.
    EXPECT_DOUBLE_EQ(apps2.x, apps1.x + apps1.width);
    EXPECT_DOUBLE_EQ(apps2.y, apps1.y + apps1.height);
    EXPECT_DOUBLE_EQ(credits2.scale, 2);
    // The margin grows with the button: with a width of 100 at 1024 the place is 2048 - 2 * 110 =
    // 1828, which leaves 20 pixels on the right instead of 10.
    EXPECT_DOUBLE_EQ(credits2.x, 2048 - 2 * (credits1.width + 10));
    // The language clips show the edition's language.
    auto lang = app::clipNamed(overlayButton(wide, "btn_credits"), "lang");
    ASSERT_TRUE(lang);
    EXPECT_EQ(lang->currentFrameLabel(), "fr");
}

TEST(HomeScreenButtons, TheCreditsButtonShowsOverWhileHeldAndIdleOnRelease) {
    Shell shell(shelltest::device(1024, 768, 132, "IOS"));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    auto credits = overlayButton(shell, "btn_credits");
    // localToGlobal() takes a point in the clip's own coordinates. Half the width and height serve
    // as such because the scale is 1 on a screen 1024 wide.
    const Point centre = credits->localToGlobal(Point{credits->width() / 2, credits->height() / 2});
    shell.rt.stage()->pointerPress(centre.x, centre.y);
    // The label is read with no frame played since the press, so the clip must change within the
    // event itself.
    EXPECT_EQ(credits->currentFrameLabel(), "over");
    shell.rt.stage()->pointerRelease(centre.x, centre.y);
    EXPECT_EQ(credits->currentFrameLabel(), "idle");
}

std::shared_ptr<app::CreditScreen> openCredits(Shell& shell) {
    shell.document->onChangeScreen(app::ScreenConstants::CREDITS_SCREEN);
    auto credits = std::dynamic_pointer_cast<app::CreditScreen>(shell.document->currentScreen());
    // credits() is null until the movie has loaded. The result of this wait is dropped, so after a
    // timeout the screen is returned all the same and the caller has to check credits().
    shell.playUntilReady([&] { return credits->credits() != nullptr; }, 2000);
    return credits;
}

std::string fieldText(const MovieClipPtr& credits, const std::string& name) {
    auto field = std::dynamic_pointer_cast<TextField>(credits->getChildByName(name));
    // A missing field gives a text that names it, so the failed comparison shows which name was
    // wrong and nothing reads through a null pointer.
    return field ? field->text() : "(no field " + name + ")";
}

class CreditPages : public ::testing::TestWithParam<bool> {};

TEST_P(CreditPages, StartOnTheSystemsFirstPageAndFillEachPageFromTheBundle) {
    const bool ios = GetParam();
    Shell shell(shelltest::device(1024, 768, 132, ios ? "IOS" : "AND"));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    auto screen = openCredits(shell);
    ASSERT_TRUE(screen->credits());
    auto credits = screen->credits();
    // The two systems differ only in their first page; from page 2 on they share the same labels.
    EXPECT_EQ(credits->currentFrameLabel(), ios ? "page1" : "page1_and");
    const auto& bundle = app::RecitBundle::of(shell.rt);
    const std::string legal = fieldText(credits, "page1_legal_text");
    const std::string iosLine = htmlToPlainText(*bundle.getString("page1_legal_iOS"));
    // This asks whether the legal text ends with the iOS line, which must be so on iOS and must
    // not be on Android. The sizes are compared first because the subtraction is unsigned: with 30
    // and 40 characters it would wrap round and compare() would throw. With 120 and 40 it compares
    // from position 80.
    EXPECT_EQ(legal.size() >= iosLine.size() && legal.compare(legal.size() - iosLine.size(), iosLine.size(), iosLine) == 0,
              ios)
        << legal;
    // The home button stands 20 pixels from the screen's left edge.
    auto home = app::clipNamed(credits, "btn_home");
    // The place is taken in stage coordinates because the button lies inside the credits, which
    // are scaled and shifted themselves.
    EXPECT_NEAR(home->localToGlobal(Point{0, 0}).x, 20, 1e-9);
    const Point tap{512, 400};
    // Three taps lead from page 1 to pages 2, 3 and 4. Page 3, for instance, has the label
    // "page3", and "page3_text" is both its field's name and its key in the bundle.
    for (int page = 2; page <= 4; ++page) {
        shell.rt.stage()->pointerPress(tap.x, tap.y);
        shell.rt.stage()->pointerRelease(tap.x, tap.y);
        EXPECT_EQ(credits->currentFrameLabel(), "page" + std::to_string(page));
        EXPECT_EQ(screen->currentPage(), page);
        const std::string key = "page" + std::to_string(page) + "_text";
        EXPECT_EQ(fieldText(credits, key), htmlToPlainText(*bundle.getString(key)));
    }
    // The tap on page 4 finds no further page and closes the credits.
    shell.rt.stage()->pointerPress(tap.x, tap.y);
    shell.rt.stage()->pointerRelease(tap.x, tap.y);
    EXPECT_EQ(shell.screen(), "home");
}

INSTANTIATE_TEST_SUITE_P(Systems, CreditPages, ::testing::Values(true, false),
                         [](const auto& caseInfo) { return caseInfo.param ? "iOS" : "Android"; });

TEST(CreditHomeButton, LeavesAtOnceWithoutTurningThePage) {
    Shell shell(shelltest::device(1024, 768));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    auto screen = openCredits(shell);
    auto home = app::clipNamed(screen->credits(), "btn_home");
    const Point centre = home->localToGlobal(Point{home->width() / 2, home->height() / 2});
    // Cleared after the credits have opened, so that only a page trace caused by the tap itself
    // can fail the last check.
    shell.traces.clear();
    shell.rt.stage()->pointerPress(centre.x, centre.y);
    shell.rt.stage()->pointerRelease(centre.x, centre.y);
    EXPECT_EQ(shell.screen(), "home");
    // The test's own pointer keeps the screen alive after the shell has left it, so its page can
    // still be read. It must be 1: the tap on the button may not also count as a tap on the page.
    EXPECT_EQ(screen->currentPage(), 1);
    EXPECT_FALSE(shell.traces.contains("CreditScreen: page"));
}

TEST(PausePopup, ItsButtonsCloseItAndItsHomeButtonGoesHome) {
    Shell shell(shelltest::device(1024, 768));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    shell.document->onChangeScreen(app::ScreenConstants::CREDITS_SCREEN);
    // btn_home has to come last. It is the one that leaves the credits, and the other two expect
    // to find them still current after the popup closes.
    for (const char* button : {"btn_play", "btn_replay", "btn_home"}) {
        shell.document->onShowPopup(app::ScreenConstants::PAUSE_POPUP);
        auto popup = std::dynamic_pointer_cast<MovieClip>(shell.document->currentPopup());
        // Having a parent is what counts as shown. The pointer held here keeps the closed popup
        // alive, so the loss of its parent can be checked after the release.
        ASSERT_TRUE(popup && popup->parent()) << button;
        EXPECT_DOUBLE_EQ(popup->scaleX(), shell.document->minScaleX());
        // The popup is placed like the fitted screens. At 1024x768 the scale is 0.5 and the shift
        // is (1024 - 2727 * 0.5) / 2 = -169.75, so it reaches past both sides of the screen.
        EXPECT_DOUBLE_EQ(popup->x(), shell.document->minDecX());
        auto clip = app::clipNamed(popup, button);
        const Point centre = clip->localToGlobal(Point{clip->width() / 2, clip->height() / 2});
        shell.rt.stage()->pointerPress(centre.x, centre.y);
        EXPECT_EQ(clip->currentFrameLabel(), "over");
        shell.rt.stage()->pointerRelease(centre.x, centre.y);
        EXPECT_FALSE(popup->parent()) << button << " leaves the popup shown";
        EXPECT_EQ(shell.screen(), std::string(button) == "btn_home" ? "home" : "credits") << button;
    }
}

} // namespace

namespace {

TEST(HomeScreenMoreApps, TheShieldCoversTheAppWhileTheGateRunsAndGoesWhenItFails) {
    Shell shell(shelltest::device(1024, 768, 132, "IOS"));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    auto home = std::dynamic_pointer_cast<app::HomeScreen>(shell.document->currentScreen());
    ASSERT_TRUE(home);
    auto apps = overlayButton(shell, "btn_nosApps");
    const Point centre = apps->localToGlobal(Point{apps->width() / 2, apps->height() / 2});
    shell.rt.stage()->pointerPress(centre.x, centre.y);
    shell.rt.stage()->pointerRelease(centre.x, centre.y);
    ASSERT_TRUE(home->mouseShield());
    EXPECT_EQ(home->mouseShield()->parent(), shell.rt.stage());
    // The gate's view lies above the shield.
    EXPECT_LT(shell.rt.stage()->getChildIndex(home->mouseShield()), shell.rt.stage()->numChildren() - 1);
    shell.playFor(100);
    // A press let go at once: the gate fails.
    shell.rt.stage()->pointerPress(512, 400);
    // A hold of 200 ms is too short for the gate. What is tested is the failure, after which the
    // shield must go although the screen stays the same.
    shell.playFor(200);
    shell.rt.stage()->pointerRelease(512, 400);
    shell.playFor(100);
    EXPECT_FALSE(home->mouseShield());
    EXPECT_TRUE(shell.traces.contains("HomeScreen: parental gate not passed"));
    EXPECT_EQ(shell.screen(), "home");
}

} // namespace
