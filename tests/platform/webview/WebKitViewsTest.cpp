// The window's web views in a real X session (scripts/with-x.sh): placed
// over their rectangle, a refused connection and a port the engine never
// tries reported as no connection, nothing reported once closed.
#include "platform/webview/WebKitViews.h"
#include "support/LoopbackHttpsServer.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace platform;

namespace {

// Pumps the views and the frame loop's completions until `done` or a few seconds.
template <class Done>
bool pumpUntil(TestRuntime& rt, WebKitViews& views, Done done, double seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        views.pump();
        rt.drainCompletions();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

TEST(WebKitViews, ARefusedConnectionIsNoConnectionAndAClosedViewReportsNothing) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (scripts/with-x.sh gives one)";
    TestRuntime rt;
    std::vector<Rect> asked;
    WebViewPlacement placement;
    placement.toScreen = [&](const Rect& r) {
        asked.push_back(r);
        return std::optional<Rect>(Rect{100 + r.x, 50 + r.y, r.width, r.height});
    };
    WebKitViews views(rt, placement);
    auto view = views.open();
    std::vector<WebViewError> errors;
    view->setErrorHandler([&](const WebViewError& e) { errors.push_back(e); });
    view->setViewPort({0, 70, 400, 300});
    const std::string base = "https://127.0.0.1:" + std::to_string(testsupport::refusingLoopbackPort());
    view->load(base + "/nos-apps/en/");
    ASSERT_TRUE(pumpUntil(rt, views, [&] { return !errors.empty(); })) << "no report of the failed load";
    EXPECT_EQ(errors.front().code, WebViewError::NO_CONNECTION);
    EXPECT_EQ(errors.front().text.find("127.0.0.1"), std::string::npos) << "our words, not the engine's";
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().y, 70);
    EXPECT_EQ(asked.back().height, 300);

    // A port the web engine never connects to cannot be reached either.
    errors.clear();
    view->load("https://127.0.0.1:9/nos-apps/en/");
    ASSERT_TRUE(pumpUntil(rt, views, [&] { return !errors.empty(); })) << "no report of the restricted port";
    EXPECT_EQ(errors.front().code, WebViewError::NO_CONNECTION);

    // Closed before its next load fails: nothing arrives.
    errors.clear();
    view->load(base + "/again");
    view->dispose();
    EXPECT_FALSE(pumpUntil(rt, views, [&] { return !errors.empty(); }, 2));
    EXPECT_TRUE(view->disposed());
}
