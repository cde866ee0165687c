/*
 * Checks two debug aids on a headless runtime. Stats is an overlay that samples frame rate, frame
 * time and memory as frames run, and changes the stage's frame rate when clicked; TestBox is a
 * panel that builds buttons from lists and reports their clicks through callbacks. Frames and
 * pointer events are driven by hand, and each group ends by comparing a rendered picture with a
 * reference image.
 */
#include "support/TestRuntime.h"
#include "engine/TextsEngineTest.h"

#include "engine/debug/TestBox.h"
#include "platform/render/RenderTestSupport.h"
#include "tools/debug/Button1.h"
#include "tools/debug/Stats.h"

#include <gtest/gtest.h>

using namespace enginetest;
using platform::Record;
using platform::Value;
using tools::Stats;

namespace {

// A device that always reports 50 MiB in use.
class FixedMemoryDevice : public platform::HeadlessDevice {
public:
    // This is 52,428,800 bytes, which times 0.000000954 is 50.0170752 and shows as 50.017. As the
    // reading never changes, the maximum equals it.
    double memoryUsed() const override { return 50.0 * 1024 * 1024; }
};

class StatsOverlay : public ::testing::Test {
protected:
    TestRuntime rt{{".", 800, 600, 24}};
    platform::CairoRenderService& renderer = platform::CairoRenderService::in(rt);

    void SetUp() override { rt.setDevice(std::make_shared<FixedMemoryDevice>()); }
    // These are static members that outlive the fixture, so without the reset one test's overlay
    // or parent would reach the next.
    void TearDown() override {
        Stats::_instance = nullptr;
        Stats::showStats = false;
        Stats::_parent.reset();
    }
    std::shared_ptr<Stats> shown() {
        auto stats = Stats::create(rt);
        rt.stage()->addChild(stats);
        return stats;
    }
    void click(double x, double y) {
        rt.stage()->pointerPress(x, y);
        rt.stage()->pointerRelease(x, y);
    }
};

TEST_F(StatsOverlay, SamplesOnceASecondAndNeverShowsMoreFramesThanTheRate) {
    auto stats = shown();
    EXPECT_EQ(stats->line("fps"), "FPS:");
    rt.runFrames(1);
    EXPECT_EQ(stats->line("fps"), "FPS:") << "no sample in the first second";
    // At 24 frames a second the interval is 41.67 ms. Cut to whole milliseconds the frames fall at
    // 41, 83 and 125, so the first frame shows 41 and the third 125 - 83 = 42.
    EXPECT_EQ(stats->line("ms"), "MS: 41") << "the first frame comes one frame interval after the start";
    rt.runFrames(2);
    EXPECT_EQ(stats->line("ms"), "MS: 42") << "the time since the previous frame";
    for (int second = 0; second < 3; ++second) {
        rt.runFrames(24);
        const std::string fps = stats->line("fps");
        ASSERT_EQ(fps.rfind("FPS: ", 0), 0u) << fps;
        EXPECT_LE(std::stod(fps.substr(5)), 24) << fps;
        EXPECT_EQ(fps.substr(fps.find(" / ")), " / 24") << fps;
    }
    // 50 MiB times 0.000000954, to the nearest thousandth.
    EXPECT_EQ(stats->line("mem"), "MEM: 50.017");
    EXPECT_EQ(stats->line("memMax"), "MAX: 50.017");
    EXPECT_DOUBLE_EQ(*stats->mem, 50.017);
    EXPECT_EQ(stats->style.at("ms").at("color"), "#ff00");
    EXPECT_EQ(stats->style.at("xml").at("fontSize"), "9px");
}

TEST_F(StatsOverlay, AddedAfterTheFirstSecondItsFirstFrameSamplesNoFrames) {
    // 40 frames take about 1.67 s, so the first second is already over when the overlay is
    // created; it samples on its first frame with no frames counted yet.
    rt.runFrames(40);
    auto stats = shown();
    rt.runFrames(1);
    EXPECT_EQ(stats->line("fps"), "FPS: 0 / 24");
}

TEST_F(StatsOverlay, AClickInTheLowerHalfLowersTheRateAndInTheUpperHalfRaisesIt) {
    auto stats = shown();
    // With the overlay at 100, 100, a click at y 140 is 40 down and one at y 110 is 10 down. The
    // rate goes from 24 to 23, then up twice to 25.
    stats->setX(100);
    stats->setY(100);
    rt.runFrames(30);
    click(120, 140); // 40 of 50: lower half
    EXPECT_EQ(rt.stage()->frameRate(), 23);
    EXPECT_EQ(stats->line("fps").substr(stats->line("fps").find(" / ")), " / 23");
    click(120, 110);
    click(120, 110);
    EXPECT_EQ(rt.stage()->frameRate(), 25);
    // After a click the count is shown without the limit.
    rt.stage()->setFrameRate(1);
    // The click raises the rate from 1 to 2, and the frames counted at the faster rate stay in the
    // text even if they exceed 2.
    click(120, 110);
    EXPECT_EQ(stats->line("fps"), "FPS: " + std::to_string(stats->fps) + " / 2");
}

TEST_F(StatsOverlay, SetStatsMakesOneOverlayOnTopOnlyWhenAsked) {
    auto parent = std::make_shared<platform::Sprite>();
    rt.stage()->addChild(parent);
    Stats::_parent = parent;
    Stats::setStats(rt);
    EXPECT_EQ(Stats::_instance, nullptr) << "showStats is off";
    Stats::showStats = true;
    Stats::setStats(rt);
    auto first = Stats::_instance;
    ASSERT_NE(first, nullptr);
    // Covers the overlay with another sprite, so the next setStats has to lift the existing one
    // back to index 1 and add no second.
    parent->addChild(std::make_shared<platform::Sprite>());
    Stats::setStats(rt);
    EXPECT_EQ(Stats::_instance, first);
    EXPECT_EQ(parent->numChildren(), 2);
    EXPECT_EQ(parent->getChildAt(1), first);
}

TEST_F(StatsOverlay, LeavingTheStageTakesItDownAndComingBackBuildsItAgain) {
    auto stats = shown();
    EXPECT_EQ(stats->numChildren(), 1);
    EXPECT_FALSE(stats->graphics().empty());
    rt.stage()->removeChild(stats);
    EXPECT_EQ(stats->numChildren(), 0);
    EXPECT_TRUE(stats->graphics().empty());
    // No frame has run yet, so this is the starting text; the first frame after the return
    // replaces it.
    const auto line = stats->line("ms");
    rt.runFrames(5);
    EXPECT_EQ(stats->line("ms"), line) << "no frames heard off the stage";
    rt.stage()->addChild(stats);
    EXPECT_EQ(stats->numChildren(), 1);
    rt.runFrames(1);
    EXPECT_NE(stats->line("ms"), line);
}

TEST_F(StatsOverlay, Screenshot) {
    auto stats = shown();
    stats->setX(10);
    stats->setY(10);
    rt.runFrames(60);
    platform::StageCanvas canvas(rt, 100, 80, 0xFFFFFF);
    canvas.render(*rt.stage());
    // The overlay is at 10, 10, so this point is 2, 48 inside it, near the bottom of its 50
    // pixels. The next one is 75 to the right, where the white canvas must show.
    EXPECT_EQ(canvas.pixel(12, 58), 0xFF000033u) << "the background box";
    EXPECT_EQ(canvas.pixel(85, 30), 0xFFFFFFFFu) << "nothing drawn beside it";
    EXPECT_TRUE(matchesReference(canvas, "engine_stats.png"));
    saveScreenshot(canvas, "engine_stats.png");
}

class Panel : public TextsEngineTest {
protected:
    platform::CairoRenderService& renderer = platform::CairoRenderService::in(rt);
    std::vector<std::string> clicks;

    // The prefix tells which callback fired. Both callbacks keep a pointer to the fixture, so the
    // box mustn't outlive it.
    std::unique_ptr<engine::TestBox> box() {
        auto b = std::make_unique<engine::TestBox>(started->engine);
        b->onClick = [this](const std::string& n) { clicks.push_back("button " + n); };
        b->onLabelClick = [this](const std::string& n) { clicks.push_back("label " + n); };
        return b;
    }
    void clickAt(const platform::DisplayObjectPtr& object) {
        // Maps a point just inside the object to the stage, so the click follows the object
        // wherever it's placed; 5 stays within the 16 pixel rows of the labels.
        auto p = object->localToGlobal({10, 5});
        rt.stage()->pointerPress(p.x, p.y);
        rt.stage()->pointerRelease(p.x, p.y);
    }
};

TEST_F(Panel, IsAHiddenPanelInTheTopLayer) {
    auto b = box();
    EXPECT_EQ(b->panel()->parent(), layer("top"));
    EXPECT_FALSE(b->visible());
    b->setVisible(true);
    EXPECT_TRUE(b->panel()->visible());
}

TEST_F(Panel, LabelButtonsOfTheLastListOnlyAndTheirClicks) {
    auto b = box();
    b->setVisible(true);
    b->setLabelsList({{"intro", 1}, {"jeu", 10}, {"fin", 20}});
    b->setLabelsList({{"E1", 1}, {"E2", 2}});
    ASSERT_EQ(b->panel()->numChildren(), 2);
    ASSERT_EQ(b->labels().size(), 2u);
    EXPECT_EQ(b->labels()[1].name, "E2");
    EXPECT_EQ(b->labels()[1].label, "E2");
    EXPECT_EQ(b->labels()[1].btn->name(), "E2");
    EXPECT_EQ(b->labels()[0].btn->y(), 0);
    EXPECT_EQ(b->labels()[1].btn->y(), 16);
    clickAt(b->labels()[1].btn);
    EXPECT_EQ(clicks, std::vector<std::string>{"label E2"});
}

TEST_F(Panel, ButtonsFromTheCallersRecordsAndTheSameListAgain) {
    auto b = box();
    b->setVisible(true);
    Value list = platform::List{Value(Record{{"label", "Rejouer"}, {"name", "REPLAY"}}),
                                Value(Record{{"label", "Suite"}, {"name", "NEXT"}})};
    b->setButtons(list);
    ASSERT_EQ(b->panel()->numChildren(), 2);
    // setButtons stores each new button under btn in the caller's own record, which is how the
    // test gets hold of it.
    auto next = list.asList()[1].asRecord().get("btn").objectAs<tools::Button1>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->y(), 31);
    EXPECT_EQ(next->name(), "NEXT");
    clickAt(next);
    EXPECT_EQ(clicks, std::vector<std::string>{"button NEXT"});

    b->setButtons(list);
    EXPECT_EQ(list.asList().size(), 2u) << "the caller's list is left whole";
    EXPECT_EQ(b->panel()->numChildren(), 2);
    // next still holds the old button, so its address can't be reused and a different pointer
    // proves that a new one was built.
    EXPECT_NE(list.asList()[1].asRecord().get("btn").objectAs<tools::Button1>(), next);
    clicks.clear();
    platform::MouseEvent stray(platform::MouseEvent::CLICK, true, 0, 0);
    next->dispatchEvent(stray);
    EXPECT_TRUE(clicks.empty()) << "a button taken off is unhooked";
    EXPECT_FALSE(next->visible());
}

TEST_F(Panel, AButtonShowsItsOverAndPressedStates) {
    tools::Button1::Look look;
    look.label = "OK";
    auto button = tools::Button1::create(look);
    layer("top")->addChild(button);
    button->setX(200);
    button->setY(200);
    EXPECT_EQ(button->numChildren(), 1);
    auto& stage = *rt.stage();
    // Builds a text from the three states: empty means that just the up state shows, and a hidden
    // up state would add "!up". The up state therefore stays visible along with the other two.
    auto states = [&] {
        return std::string(button->overState()->visible() ? "over" : "") +
               (button->downState()->visible() ? "down" : "") + (button->upState()->visible() ? "" : "!up");
    };
    EXPECT_EQ(states(), "");
    stage.pointerMove(210, 210);
    EXPECT_EQ(states(), "over");
    stage.pointerPress(210, 210);
    EXPECT_EQ(states(), "down");
    // The pointer is still on the button at release, so it goes back to over and not to the plain
    // state.
    stage.pointerRelease(210, 210);
    EXPECT_EQ(states(), "over");
    stage.pointerMove(500, 500);
    EXPECT_EQ(states(), "");
}

TEST_F(Panel, Screenshot) {
    auto b = box();
    b->setVisible(true);
    b->panel()->setX(20);
    b->panel()->setY(20);
    Value list = platform::List{Value(Record{{"label", "Rejouer"}, {"name", "REPLAY"}}),
                                Value(Record{{"label", "Suite"}, {"name", "NEXT"}})};
    b->setButtons(list);
    b->setLabelsList({{"intro", 1}, {"jeu", 10}, {"fin", 20}, {"E1", 30}, {"E2", 31}});
    // Both lists start at the top of the panel; the labels are moved aside to be seen.
    for (const auto& l : b->labels()) l.btn->setX(170);
    platform::StageCanvas canvas(rt, 360, 140, 0x336699);
    canvas.render(*rt.stage());
    EXPECT_TRUE(matchesReference(canvas, "engine_testbox.png"));
    saveScreenshot(canvas, "engine_testbox.png");
}

} // namespace
