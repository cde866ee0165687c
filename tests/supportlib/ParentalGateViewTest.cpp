/*
 * Checks where the parental gate's view puts its parts and what it looks like when drawn. The
 * GateView fixture joins a stage of a given size, a device profile, a canvas that renders and a
 * gate; SmallTablet and LargeTablet fix the size and profile. Layout tests show the gate and read
 * positions from its view, while the screenshot tests hold a press for a time, render the stage,
 * save the picture and sample a few pixels.
 */
#include "SupportTestSupport.h"

#include "platform/render/RenderTestSupport.h"
#include "platform/render/StageCanvas.h"
#include "supportlib/parentalgate/ParentalGate.h"
#include "supportlib/parentalgate/ParentalGateParams.h"
#include "supportlib/parentalgate/ParentalGateView.h"


using namespace supportlib;
using namespace platform;
using supporttest::DeviceTest;

namespace {

class GateView : public DeviceTest {
protected:
    // The canvas comes first: it installs the renderer that measures text.
    GateView(int w, int h, const char* profile) : DeviceTest(w, h), canvas(rt, w, h) {
        useProfile(profile);
        gate->init(std::make_shared<ParentalGateParams>(
            stage(), std::string("For parents: hold your finger on the screen for ${duration} seconds to go on."), 2.0));
    }
    std::shared_ptr<ParentalGateView> view() const { return std::dynamic_pointer_cast<ParentalGateView>(gate->view()); }
    // Shows the gate and holds a press for `ms`.
    void showHeldFor(double ms) {
        // The frame before the press lets the view lay itself out, and the hold is counted from
        // the press, not from the showing.
        gate->show([] {});
        rt.runFrames(1);
        double pressed = rt.now();
        stage()->pointerPress(3, 3);
        while (rt.nextFrameTime() <= pressed + ms) rt.runFrames(1);
    }
    // Renders the stage and saves it as a screenshot.
    void checkScreenshot(const std::string& name) {
        // The pixels below are read from this rendering, so it must come before them.
        canvas.render(*stage());
        saveScreenshot(canvas, name);
        const int W = stage()->stageWidth(), H = stage()->stageHeight();
        // Reads the lowest byte alone, which is enough for the greys and white compared here.
        auto channel = [](std::uint32_t c) { return int(c & 0xFF); };
        EXPECT_NEAR(channel(canvas.pixel(2, 2)), 0x80, 2) << "white dimmed by half";
        // The panel starts about 20% down the stage, so 22% lies just inside it and above the
        // message: row 168 of 768, with the panel's top at 154.
        EXPECT_EQ(canvas.pixel(W / 2, int(H * 0.22)), 0xFFFFFFFFu) << "the panel";
        auto ring = view()->ring();
        double cx = ring->x() + ring->width() / 2, cy = ring->y() + ring->height() / 2;
        EXPECT_LT(channel(canvas.pixel(int(cx), int(cy))), 0xC0) << "the disc at the ring's centre";
        // Both screenshots hold for 1400 of the 2000 ms, so the disc should stand near 0.7.
        EXPECT_GT(view()->disc()->scaleX(), 0.5);
    }

    // Declared before the gate, so it is built first and outlives it.
    StageCanvas canvas;
    std::shared_ptr<ParentalGate> gate = std::make_shared<ParentalGate>(rt);
};

// TEST_F needs a fixture that can be built without arguments, hence one class for each size.
class SmallTablet : public GateView {
protected:
    SmallTablet() : GateView(1024, 768, "ios-tablet") {}
};
class LargeTablet : public GateView {
protected:
    LargeTablet() : GateView(2048, 1536, "android-tablet") {}
};

} // namespace

TEST_F(SmallTablet, LaysItselfOutOnTheStage) {
    gate->show([] {});
    rt.runFrames(1); // the first frame lays the message out
    auto v = view();
    EXPECT_EQ(v->background()->width(), 1024);
    EXPECT_EQ(v->background()->height(), 768);
    // The panel takes 60% of the stage, rounded: 614.4 becomes 614 and 460.8 becomes 461. It is
    // centred, so x is (1024 - 614) / 2 = 205, and y is 153.5 rounded to 154.
    EXPECT_EQ(v->panel()->width(), 614);
    EXPECT_EQ(v->panel()->height(), 461);
    EXPECT_EQ(v->panel()->x(), 205);
    EXPECT_EQ(v->panel()->y(), 154);
    EXPECT_EQ(v->messageField()->boxWidth(), 512);
    EXPECT_EQ(v->messageField()->x(), 256);
    EXPECT_GE(v->messageField()->y(), 154 + 20);
    // The message stays in the panel's upper half, 461 / 2 = 230.5 high, with 20 free above and
    // below.
    EXPECT_LE(v->messageField()->y() + v->messageField()->boxHeight(), 154 + 230.5 - 20 + 0.001);
    EXPECT_EQ(v->ring()->width(), 84) << "the ring's line counts";
    EXPECT_EQ(v->ring()->x(), 470);
    EXPECT_EQ(v->ring()->y(), 414.5);
    EXPECT_EQ(v->disc()->x(), 470 + 40);
    EXPECT_EQ(v->disc()->scaleX(), 0);
}

TEST_F(SmallTablet, UnderExactFitTheLayoutIs1024By768) {
    stage()->setStageSize(800, 600);
    stage()->setScaleMode(StageScaleMode::EXACT_FIT);
    gate->show([] {});
    EXPECT_EQ(view()->background()->width(), 1024);
    // A layout made from the 800 wide stage would put the panel at about 160; 205 is the place it
    // has on 1024.
    EXPECT_EQ(view()->panel()->x(), 205);
}

TEST_F(SmallTablet, ASecondShowingKeepsTheFirstSizesAndCentresAgain) {
    gate->show([] {});
    rt.runFrames(1);
    // A press let go at once closes the first showing, so the second one starts from a closed
    // gate.
    stage()->pointerPress(1, 1);
    stage()->pointerRelease(1, 1);
    stage()->setStageSize(1280, 800);
    gate->show([] {});
    EXPECT_EQ(view()->panel()->width(), 614);
    EXPECT_EQ(view()->background()->width(), 1280);
    // Centred anew with the kept width: (1280 - 614) / 2 = 333.
    EXPECT_EQ(view()->panel()->x(), 333);
    EXPECT_EQ(view()->messageField()->boxWidth(), 512);
}

TEST_F(SmallTablet, TheDiscAtScaleZeroIsNeitherDrawnNorHit) {
    gate->show([] {});
    rt.runFrames(1);
    auto disc = view()->disc();
    ASSERT_EQ(disc->scaleX(), 0);
    // The point is the disc's own position, so a hit at scale 0 could only come from an area that
    // should be empty. Both the exact shape and the bounding box are asked.
    EXPECT_FALSE(disc->hitTestPoint(disc->x(), disc->y(), true));
    EXPECT_FALSE(disc->hitTestPoint(disc->x(), disc->y(), false));
    canvas.render(*stage());
    EXPECT_NEAR(int(canvas.pixel(int(disc->x()), int(disc->y())) & 0xFF), 0xFF, 1) << "the panel, no disc";
}

TEST_F(SmallTablet, Screenshot) {
    showHeldFor(1400);
    checkScreenshot("parental-gate-1024x768.png");
}

// Twice the small tablet's size each way: 60% of 2048 is 1228.8, rounded to 1229, and the ring
// doubles from 84 to 168.
TEST_F(LargeTablet, ScalesWithTheScreenAndScreenshot) {
    showHeldFor(1400);
    EXPECT_EQ(view()->panel()->width(), 1229);
    EXPECT_EQ(view()->ring()->width(), 168);
    EXPECT_EQ(view()->messageField()->defaultTextFormat().size, 72);
    checkScreenshot("parental-gate-2048x1536.png");
}
