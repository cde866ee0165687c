// The in-app alert: drawn over everything, it takes every touch while open;
// its button closes it and runs its callback on the frame loop, and an alert
// whose request was dropped goes without calling back.
#include "support/TestRuntime.h"
#include "platform/core/display/Stage.h"
#include "platform/core/runtime/Trace.h"
#include "platform/dialog/AlertView.h"
#include "platform/dialog/InAppAlertService.h"
#include "platform/driver/InputScript.h"
#include "platform/render/StageCanvas.h"
#include "support/ScratchDir.h"

#include <cairo.h>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Puts a sprite as large as the stage beneath the alerts and counts what it hears. One tap may be
// counted several times, by the sprite's listeners and the stage's, so the tests compare
// heardBelow with zero and not with an exact number.
struct InAppAlert : ::testing::Test {
    TestRuntime rt{{".", 1024, 768, 24}};
    // Needs rt to be constructed first, which the order of the members ensures. The reference cast
    // throws std::bad_cast if the runtime was wired with another alert service, so each test fails
    // at once instead of running against the wrong one.
    InAppAlertService& alerts = dynamic_cast<InAppAlertService&>(rt.services().alerts());
    // A button of the app under the alert, counting the presses it hears.
    std::shared_ptr<Sprite> below = std::make_shared<Sprite>();
    int heardBelow = 0;
    InAppAlert() {
        below->graphics().beginFill(0xFF0000);
        below->graphics().drawRect(0, 0, 1024, 768);
        below->graphics().endFill();
        for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
            below->on(type, [this](Event&) { ++heardBelow; });
        // The stage listens as well, so a press that misses the sprite but still gets to the stage
        // is counted.
        rt.stage()->on(MouseEvent::MOUSE_DOWN, [this](Event&) { ++heardBelow; });
        rt.stage()->addChild(below);
    }
    void tap(double x, double y) {
        rt.stage()->pointerPress(x, y);
        rt.stage()->pointerRelease(x, y);
    }
};

TEST_F(InAppAlert, TakesEveryTouchAndItsButtonClosesItOnTheFrameLoop) {
    TraceCapture traces;
    int closed = 0;
    // The returned request must be held: dropping it takes the alert away, as the next test shows.
    auto request = alerts.show({"Connexion limitée", "Vérifiez vos réglages.", "OK"}, [&] { ++closed; });
    EXPECT_TRUE(traces.contains("alert: Connexion limitée | Vérifiez vos réglages. [OK]"));
    ASSERT_EQ(alerts.openCount(), 1u);
    EXPECT_EQ(alerts.top().title, "Connexion limitée");
    auto view = alerts.topView();
    // The last child is drawn on top, so this places the alert above the app's sprite.
    EXPECT_EQ(rt.stage()->getChildAt(rt.stage()->numChildren() - 1), view);

    tap(10, 10); // outside the panel: on the veil
    const Rect button = view->buttonArea();
    EXPECT_GT(button.width, 0);
    EXPECT_GT(button.y, 300) << "the button sits in the lower half of a centred panel";
    // Five pixels above the button's top edge is still on the panel, which must swallow the touch
    // without closing.
    tap(button.x + 2, button.y - 5); // on the panel, above the button
    // Draining before the checks matters: a callback queued by mistake would otherwise stay unseen
    // and closed would be 0 for the wrong reason.
    rt.drainCompletions();
    EXPECT_EQ(heardBelow, 0) << "a touch reached the app under an open alert";
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(alerts.openCount(), 1u);

    tap(button.x + button.width / 2, button.y + button.height / 2);
    EXPECT_EQ(closed, 0) << "the callback runs on the frame loop, not inside the touch";
    // Closing has two stages. The alert leaves the stage and the open count within the touch
    // itself, while the callback waits for the next drain.
    EXPECT_EQ(alerts.openCount(), 0u);
    EXPECT_FALSE(view->parent());
    rt.drainCompletions();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(request->pending());
    EXPECT_TRUE(traces.contains("alert closed: Connexion limitée"));

    // The same point that the veil swallowed earlier now reaches the sprite.
    tap(10, 10);
    EXPECT_GT(heardBelow, 0) << "the app takes touches again once the alert is closed";
}

TEST_F(InAppAlert, ADroppedRequestTakesTheAlertAwayWithoutCallingBack) {
    int closed = 0;
    auto request = alerts.show({"Titre", "Message", "OK"}, [&] { ++closed; });
    request.reset();
    EXPECT_EQ(alerts.openCount(), 0u);
    // The one child left is the fixture's sprite, so the alert's view is gone without a frame
    // having run.
    EXPECT_EQ(rt.stage()->numChildren(), 1);

    // Pressed, then the screen closes before the next frame: no call either.
    auto second = alerts.show({"Titre", "Message", "OK"}, [&] { ++closed; });
    EXPECT_TRUE(alerts.pressButton());
    // The press has already closed the alert and its callback is due at the next drain. Dropping
    // the request in between must still cancel that call, since the callback may refer to a screen
    // that no longer exists.
    second.reset();
    rt.drainCompletions();
    EXPECT_EQ(closed, 0);
    // The record of shown alerts keeps both, though neither is open any more.
    EXPECT_EQ(alerts.shown().size(), 2u);
}

TEST_F(InAppAlert, StackedAlertsAnswerNewestFirstAndStayAboveWhatTheAppAddsLater) {
    std::vector<std::string> order;
    auto first = alerts.show({"Un", "", "OK"}, [&] { order.push_back("un"); });
    auto second = alerts.show({"Deux", "", "OK"}, [&] { order.push_back("deux"); });
    auto later = std::make_shared<Sprite>();
    rt.stage()->addChild(later); // a screen's shield, added on top of the stage
    // The new sprite was added last and so lies on top at first; the order is checked after a
    // frame has run, when the alert must be the last child again.
    rt.runFrames(1);
    const int n = rt.stage()->numChildren();
    EXPECT_EQ(rt.stage()->getChildAt(n - 1), alerts.topView());
    EXPECT_EQ(alerts.top().title, "Deux");
    EXPECT_TRUE(alerts.pressButton());
    EXPECT_EQ(alerts.top().title, "Un");
    EXPECT_TRUE(alerts.pressButton());
    // With no alert left, pressing reports false and does nothing else.
    EXPECT_FALSE(alerts.pressButton());
    rt.drainCompletions();
    // The callbacks run in the order of the presses, newest alert first, not in the order the
    // alerts were shown.
    EXPECT_EQ(order, (std::vector<std::string>{"deux", "un"}));
}

TEST_F(InAppAlert, IsDrawnAsAPanelOverTheDimmedApp) {
    // The app beneath is a plain red page.
    auto view = [&] {
        // The request is local to the lambda, so the alert stays open until the return. The
        // screenshot and the button's area are both taken before that, and the checks below work
        // on these copies.
        auto request = alerts.show({"Connexion limitée", "Vérifiez vos réglages.", "OK"}, [] {});
        rt.runFrames(1);
        testsupport::ScratchDir dir;
        writeScreenshot(rt, dir.path() / "alert.png");
        std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> png(
            cairo_image_surface_create_from_png((dir.path() / "alert.png").c_str()), cairo_surface_destroy);
        return std::make_pair(std::move(png), alerts.topView()->buttonArea());
    }();
    cairo_surface_t* png = view.first.get();
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    auto rgb = [&](int x, int y) {
        // Rows are found by the stride, a count of bytes that may exceed four times the width. The
        // mask drops the top byte and leaves 0xRRGGBB.
        auto* row = cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    };
    const std::uint32_t corner = rgb(5, 5);
    // The page's red is 255 undimmed. Under the veil it must lie between 0x60 and 0xB0, that is 97
    // to 175, which rules out both a missing veil and an opaque one.
    EXPECT_LT((corner >> 16) & 0xFF, 0xB0u) << "the app is not dimmed under the alert";
    EXPECT_GT((corner >> 16) & 0xFF, 0x60u) << "the app is hidden, not dimmed";
    const Rect button = view.second;
    EXPECT_EQ(rgb(int(button.x + 4), int(button.y + 4)), 0xF4F4F4u) << "no panel around the button";
    bool blue = false;
    // Scans the button's middle row for one pixel with strong blue and little red. The panel's
    // 0xF4F4F4 has enough blue but far too much red, so the background cannot pass for the label.
    for (int x = int(button.x); x < int(button.right()) && !blue; ++x) {
        const std::uint32_t p = rgb(x, int(button.y + button.height / 2));
        blue = (p & 0xFF) > 0x90 && ((p >> 16) & 0xFF) < 0x60;
    }
    EXPECT_TRUE(blue) << "the button's label is not drawn";
}

TEST_F(InAppAlert, AnInputScriptPressesTheOpenAlertsButton) {
    TraceCapture traces;
    int closed = 0;
    auto request = alerts.show({"Titre", "Message", "OK"}, [&] { ++closed; });
    InputScript script = InputScript::parse("100 alert\n200 alert\n", "alerts.txt");
    // Delivers what is due by 150 ms, so the press at 100 goes out and the one at 200 waits for
    // the next call.
    script.deliverDue(rt, 150);
    rt.drainCompletions();
    EXPECT_EQ(closed, 1);
    script.deliverDue(rt, 250);
    // A scripted press that finds no alert leaves a trace with its own time, 200, not the 250
    // passed in, and the script goes on.
    EXPECT_TRUE(traces.contains("input script: no alert is open at 200 ms"));
}

} // namespace
