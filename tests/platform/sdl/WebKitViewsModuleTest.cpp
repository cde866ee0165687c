// The window's web views from their module, in a real X session
// (scripts/with-x.sh): WebKit stays out of the process until the first view
// opens, and the views the module makes work.
#include "platform/sdl/WebKitViewsModule.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

using namespace platform;

namespace {

bool webKitMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libwebkit2gtk") != std::string::npos) return true;
    return false;
}

} // namespace

TEST(WebKitViewsModule, WebKitIsLoadedAtTheFirstViewAndItsViewsReportAnUnreachablePage) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (scripts/with-x.sh gives one)";
    TestRuntime rt;
    WebViewPlacement placement;
    placement.toScreen = [](const Rect& r) { return std::optional<Rect>(Rect{100 + r.x, 50 + r.y, r.width, r.height}); };
    WebKitViewsModule views(rt, placement, {});
    views.pump();
    EXPECT_FALSE(views.loaded());
    ASSERT_FALSE(webKitMapped()) << "the test program itself links WebKit";

    auto view = views.open();
    ASSERT_TRUE(views.loaded()) << WebKitViewsModule::modulePath();
    EXPECT_TRUE(webKitMapped());
    std::vector<WebViewError> errors;
    view->setErrorHandler([&](const WebViewError& e) { errors.push_back(e); });
    view->setViewPort({0, 0, 300, 200});
    // A name that never resolves (the ".invalid" domain is kept so).
    view->load("https://verbel.invalid/");
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (errors.empty() && std::chrono::steady_clock::now() < end) {
        views.pump();
        rt.drainCompletions();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(errors.empty()) << "no report of the failed load";
    EXPECT_EQ(errors.front().code, WebViewError::NO_CONNECTION);
    view->dispose();
}
