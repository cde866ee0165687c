// The window's web views in a real X session (scripts/with-x.sh): placed
// over their rectangle, a refused connection reported as no connection,
// nothing reported once closed.
#include "platform/webview/WebKitViews.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// A loopback port that nobody listens on: one the system gave and took back.
int closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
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
    const std::string base = "https://127.0.0.1:" + std::to_string(closedPort());
    view->load(base + "/nos-apps/en/");
    ASSERT_TRUE(pumpUntil(rt, views, [&] { return !errors.empty(); })) << "no report of the failed load";
    EXPECT_EQ(errors.front().code, WebViewError::NO_CONNECTION);
    EXPECT_EQ(errors.front().text.find("127.0.0.1"), std::string::npos) << "our words, not the engine's";
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().y, 70);
    EXPECT_EQ(asked.back().height, 300);

    // Closed before its next load fails: nothing arrives.
    errors.clear();
    view->load(base + "/again");
    view->dispose();
    EXPECT_FALSE(pumpUntil(rt, views, [&] { return !errors.empty(); }, 2));
    EXPECT_TRUE(view->disposed());
}
