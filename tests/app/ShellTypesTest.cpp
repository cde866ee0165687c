/*
 * Exercises the small shell types directly, with no runtime: a screen event is dispatched from a
 * nested sprite and heard by an ancestor, events are cloned and printed, and the build
 * configuration is read and initialised. Display objects come straight from make_shared, so the
 * parent chain set up by addChild is all that carries an event upwards.
 */
#include "app/configuration/AppConfig.h"
#include "app/events/GameEvent.h"
#include "app/events/ScreenEvent.h"
#include "app/popup/IPopup.h"
#include "app/screen/IScreen.h"
#include "app/screen/ScreenConstants.h"
#include "platform/core/display/Sprite.h"

#include <gtest/gtest.h>

using namespace app;

namespace {
struct TestScreen : IScreen {
    TestScreen() { setName(ScreenConstants::CREDITS_SCREEN); }
    void destroy() override { destroyed = true; }
    bool destroyed = false;
};
} // namespace

TEST(ScreenEvent, BubblesFromAScreenToTheShell) {
    auto shell = std::make_shared<platform::Sprite>();
    auto screen = std::make_shared<TestScreen>();
    auto button = std::make_shared<platform::Sprite>();
    shell->addChild(screen);
    screen->addChild(button);
    std::vector<std::string> heard;
    shell->on(ScreenEvent::CHANGE_SCREEN, [&](platform::Event& e) {
        heard.push_back(static_cast<ScreenEvent&>(e).screen());
        // The event is not cancelable, so this call must leave isDefaultPrevented() false.
        e.preventDefault();
        EXPECT_FALSE(e.isDefaultPrevented()) << "not cancelable";
    });
    ScreenEvent e(ScreenEvent::CHANGE_SCREEN, ScreenConstants::MOREAPPS_SCREEN);
    // The button sits two levels below the listener, so the event has to climb through the screen
    // to be heard.
    button->dispatchEvent(e);
    EXPECT_EQ(heard, std::vector<std::string>{"moreApps"});

    ScreenEvent hide(ScreenEvent::HIDE_POPUP);
    EXPECT_EQ(hide.screen(), "");
    auto copy = std::static_pointer_cast<ScreenEvent>(e.clone());
    EXPECT_EQ(copy->screen(), "moreApps");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_NE(e.toString().find("screen=\"moreApps\""), std::string::npos);
}

TEST(ShellTypes, IdsAndEventTypes) {
    GameEvent g(GameEvent::RESUME_MAIN_MENU);
    EXPECT_TRUE(g.bubbles());
    EXPECT_FALSE(g.cancelable());
    EXPECT_EQ(g.clone()->type(), "resumeMainMenu");
}

TEST(AppConfig, TheStoreBuildsValues) {
    const AppConfigValues& v = AppConfig::values();
    EXPECT_TRUE(v.isAppStore());
    EXPECT_TRUE(v.isRelease());
    EXPECT_FALSE(v.isDebug());
    EXPECT_FALSE(v.isSimulator());
    EXPECT_EQ(v.env(), "APPSTORE");
    EXPECT_EQ(v.langage(), "en_US");
    // A null argument is accepted, and the second call checks that initialising again does no
    // harm.
    AppConfig::init(nullptr);
    AppConfig::init(nullptr);
    EXPECT_TRUE(AppConfig::initialised());
}
