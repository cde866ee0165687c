// The host's layout on the screen, the load bar, the chapter menu's fix and
// the scale factors of the fitted screens, on a table of screens.
#include "ShellTestSupport.h"

#include "app/screen/ScreenConstants.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using shelltest::Shell;

namespace {

std::shared_ptr<Sprite> layer(Shell& shell, const std::string& name) {
    return shell.document->verbelHost()->hostEngine()->config()->layers.at(name);
}

struct LayoutCase {
    const char* what;
    int width, height;
    double dpi;
    double scale, hostY;   // the host
    double barScale, barY; // the load bar (unscaled at the host's origin)
    double menuDown;       // how far a menu on the story area's top edge moves
    double menuScale;      // its scale after the fix
};

class ShellLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ShellLayout, HostLoadBarAndMenuFollowTheScreen) {
    const LayoutCase& c = GetParam();
    Shell shell(shelltest::device(c.width, c.height, c.dpi));
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    const auto& host = shell.document->verbelHost();
    EXPECT_DOUBLE_EQ(host->scaleX(), c.scale);
    EXPECT_DOUBLE_EQ(host->scaleY(), c.scale);
    EXPECT_DOUBLE_EQ(host->y(), c.hostY);
    EXPECT_DOUBLE_EQ(host->x(), 0);

    auto bar = std::make_shared<Sprite>();
    layer(shell, "load_anim")->addChild(std::make_shared<Sprite>());
    layer(shell, "load_anim")->addChild(bar);
    shell.document->tryFixLoadBar();
    EXPECT_NEAR(bar->scaleX(), c.barScale, 1e-9);
    EXPECT_NEAR(bar->x(), 0, 1e-9);
    EXPECT_NEAR(bar->y(), c.barY, 1e-9);
    layer(shell, "load_anim")->removeChildren();

    // A chapter's menu lies a few levels under "content", on the story area's top edge.
    auto holder = std::make_shared<Sprite>();
    auto menu = std::make_shared<MovieClip>();
    menu->setName("MENU");
    holder->addChild(menu);
    layer(shell, "content")->addChild(holder);
    ASSERT_TRUE(shell.document->fixMenu());
    EXPECT_NEAR(menu->y(), c.menuDown, 1e-9);
    EXPECT_DOUBLE_EQ(menu->scaleX(), c.menuScale);
    EXPECT_DOUBLE_EQ(menu->scaleY(), c.menuScale);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ShellLayout,
    ::testing::Values(
        // 4:3 tablet: the story area fills the screen.
        LayoutCase{"tablet 1024x768", 1024, 768, 132, 1.28, 0, 1, 0, 0, 1},
        // 16:9 tablet: cropped at top and bottom; the menu comes down into view.
        LayoutCase{"tablet 960x540", 960, 540, 96, 1.2, -90, 1024 / 1.2 / 800, 525 - 768 / 1.2, 75, 1},
        // The same screen on a phone (3.7 inches): the menu is enlarged 1.5 times.
        LayoutCase{"phone 960x540", 960, 540, 300, 1.2, -90, 1024 / 1.2 / 800, 525 - 768 / 1.2, 75, 1.5},
        // A phone taller than 4:3: letterboxed, the menu goes up into the band.
        LayoutCase{"phone 800x1280", 800, 1280, 320, 1, 340, 1.28, 1280 - 340 - 768, -340, 1.5}),
    [](const auto& caseInfo) {
        std::string name = caseInfo.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ShellScaleFactors, AreThoseOfTheScreenWhenTheDocumentReachedTheStageEvenAfterATurn) {
    Shell shell(shelltest::device(1024, 768));
    EXPECT_DOUBLE_EQ(shell.document->minScaleX(), 0.5);
    EXPECT_DOUBLE_EQ(shell.document->minDecX(), (1024 - 2727 * 0.5) / 2);
    ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
    // The device turns.
    shell.rt.setDeviceProfile(shelltest::device(768, 1024));
    shell.rt.stage()->setStageSize(768, 1024);
    shell.document->onChangeScreen(app::ScreenConstants::CREDITS_SCREEN);
    const auto& credits = shell.document->currentScreen();
    ASSERT_EQ(credits->name(), "credits");
    EXPECT_DOUBLE_EQ(credits->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(credits->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(credits->x(), (1024 - 2727 * 0.5) / 2);
}

TEST(ShellScaleFactors, FitTheLargestAreaOf2048By1536OnTheScreen) {
    Shell phone(shelltest::device(1920, 1080, 440));
    EXPECT_DOUBLE_EQ(phone.document->minScaleX(), 1080.0 / 1536);
    EXPECT_DOUBLE_EQ(phone.document->minDecX(), (1920 - 2727 * (1080.0 / 1536)) / 2);
}

} // namespace
