// The other-apps screen headless against the loopback HTTPS server, on the
// services a program wires (the libcurl client trusting the test's
// authority, the probe at the server's /probe): each answer of the
// newsletter service, one request however often the form is sent, a screen
// closed while its work is under way, the exact address the server receives
// and an http base refused before anything leaves.
#include "MoreAppsTestSupport.h"
#include "platform/core/runtime/Trace.h"
#include "platform/core/services/AlertService.h"
#include "platform/driver/HeadlessServices.h"
#include "platform/driver/RecordingWebViews.h"
#include "platform/net/CurlHttpService.h"
#include "supportlib/context/ICorvaneContext.h"
#include "supportlib/utils/urllib/CorvaneUrlLib.h"
#include "support/LoopbackHttpsServer.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <stdexcept>

using namespace platform;
using app::MoreAppsScreen;

namespace {

// A plain TCP port of the loopback that listens and never accepts: a client
// that reaches it leaves a connection waiting there.
class ListeningPort {
public:
    ListeningPort() : _fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (_fd < 0 || bind(_fd, reinterpret_cast<sockaddr*>(&a), size) != 0 || listen(_fd, 4) != 0 ||
            getsockname(_fd, reinterpret_cast<sockaddr*>(&a), &size) != 0)
            throw std::runtime_error("no loopback port to listen on");
        fcntl(_fd, F_SETFL, fcntl(_fd, F_GETFL) | O_NONBLOCK);
        _port = ntohs(a.sin_port);
    }
    ~ListeningPort() { ::close(_fd); }
    ListeningPort(const ListeningPort&) = delete;
    ListeningPort& operator=(const ListeningPort&) = delete;
    int port() const { return _port; }
    // Whether a client has connected (the connection is taken and closed).
    bool reached() const {
        const int c = accept(_fd, nullptr, nullptr);
        if (c >= 0) ::close(c);
        return c >= 0;
    }

private:
    int _fd;
    int _port = 0;
};

class MoreAppsLoopback : public testsupport::LoopbackServerSuite {
protected:
    // The request's time-out of these tests: long enough for a loaded
    // machine's handshake, short enough not to wait the screen's own.
    static constexpr double TIMEOUT_MS = 2500;

    TraceCapture traces;
    testsupport::ScratchDir data;
    Runtime rt{{CONTENT_DIR, 1024, 768, 24}};
    std::shared_ptr<MoreAppsScreen> screen;
    std::size_t logged = 0; // the server's requests before this test

    MoreAppsLoopback() {
        NetworkSettings network;
        network.probeUrl = server->base() + "probe";
        network.caFile = server->caFile();
        wireHeadlessServices(rt, network);
        moreappstest::prepareRun(rt, data.path());
        logged = server->requests().size();
    }
    void TearDown() override { close(); }

    // The run's URL library under `bases`, set up as verbel-app sets it up
    // from its options.
    void useBases(const supportlib::UrlBases& bases) {
        supportlib::_corvane(rt)->setUrlLib(std::make_shared<supportlib::CorvaneUrlLib>(nullptr, bases));
        ASSERT_TRUE(supportlib::CorvaneLibProjectConfig::initCorvaneLib(rt, rt.stage()));
    }
    // The newsletter service answering by `mode`, the other-apps page of the server.
    void useNewsletter(const std::string& mode) {
        useBases({server->base() + "newsletter/" + mode + "/", server->base()});
    }

    // Plays frames until `done` holds: a bounded number of frames, each of
    // which waits on the sockets while a transfer is under way, within a
    // bound of wall-clock time.
    template <class Done>
    bool playUntil(Done done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int i = 0; i < 5000 && !done() && std::chrono::steady_clock::now() < end; ++i) rt.runFrames(1);
        return done();
    }
    void playFrames(int n) {
        for (int i = 0; i < n; ++i) rt.runFrames(1);
    }

    void open() {
        screen = MoreAppsScreen::create(rt, TIMEOUT_MS);
        rt.stage()->addChild(screen);
        ASSERT_TRUE(playUntil([&] { return screen->built(); }));
    }
    void close() {
        if (!screen) return;
        screen->destroy();
        rt.stage()->removeChild(screen);
        screen.reset();
    }

    AlertService& alerts() { return rt.services().alerts(); }
    bool alertOpen() { return alerts().openCount() > 0; }
    RecordingWebViews::View& view() { return *RecordingWebViews::in(rt)->last(); }
    bool subscribed() { return app::NewsletterFlagStore::getInstance(rt).isSubscribed(); }
    std::size_t transfers() { return dynamic_cast<CurlHttpService&>(rt.services().http()).active(); }

    // The paths and queries the server received since this test began
    // that start with `prefix`.
    std::vector<std::string> received(const std::string& prefix) const {
        std::vector<std::string> all = server->requests(), out;
        for (std::size_t i = logged; i < all.size(); ++i)
            if (all[i].starts_with(prefix)) out.push_back(all[i]);
        return out;
    }
    bool traced(const std::string& fragment) const { return traces.contains(fragment); }
    // No trace line holds `email`, in either case.
    void expectNotTraced(std::string email) const {
        std::string upper = email;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const auto& line : traces.lines()) {
            EXPECT_EQ(line.find(email), std::string::npos) << line;
            EXPECT_EQ(line.find(upper), std::string::npos) << line;
        }
    }
};

} // namespace

TEST_F(MoreAppsLoopback, ASuccessSignsUpForGoodAndTheServerGetsTheExactAddress) {
    useNewsletter("success");
    open();
    EXPECT_EQ(view().address(), server->base() + "nos-apps/en/") << "the page under the given base";
    moreappstest::typeAndEnter(rt, *screen, "Jean.Dupont-1@Example.com");
    ASSERT_TRUE(playUntil([&] { return alertOpen(); }));
    EXPECT_EQ(alerts().top().title, "Inscription terminée");
    EXPECT_EQ(received("/newsletter/"),
              std::vector<std::string>{"/newsletter/success/JEAN.DUPONT-1@EXAMPLE.COM/APPZIRVELKANDTABLETFRENFULL.json"});
    EXPECT_EQ(received("/probe").size(), 1u);
    EXPECT_FALSE(screen->requestPending());
    EXPECT_TRUE(subscribed());
    EXPECT_TRUE(app::NewsletterFlagStore(data.path()).isSubscribed()) << "kept on disk";
    EXPECT_TRUE(traced(server->base() + "newsletter/success/***/APPZIRVELKANDTABLETFRENFULL.json"));
    expectNotTraced("Jean.Dupont-1@Example.com");

    alerts().pressButton();
    ASSERT_TRUE(playUntil([&] { return !screen->emailInput()->visible(); }));
    EXPECT_FALSE(screen->emailPrompt()->visible());
    EXPECT_DOUBLE_EQ(view().viewPort().y, screen->topBarHeight()) << "the view grown to the top bar";
    EXPECT_DOUBLE_EQ(view().viewPort().height, 768 - screen->topBarHeight());

    close();
    open();
    EXPECT_FALSE(screen->emailInput()) << "no form at the next visit";
    EXPECT_DOUBLE_EQ(view().viewPort().y, screen->topBarHeight());
    EXPECT_EQ(received("/newsletter/").size(), 1u);
}

TEST_F(MoreAppsLoopback, EveryOtherAnswerIsTheFailureAlertAndTheFormCanBeSentAgain) {
    // failure: {"success": false}; nonjson: a page; error: HTTP 500 (its
    // body saying success); silent: no answer before the time-out.
    for (const char* mode : {"failure", "nonjson", "error", "silent"}) {
        SCOPED_TRACE(mode);
        useNewsletter(mode);
        open();
        const std::size_t before = received("/newsletter/").size();
        for (int send = 1; send <= 2; ++send) {
            SCOPED_TRACE("send " + std::to_string(send));
            if (send == 1) {
                moreappstest::typeAndEnter(rt, *screen, "ab@example.com");
            } else {
                // The field keeps its text: the same address sent again.
                moreappstest::unfocus(rt);
                moreappstest::typeAndEnter(rt, *screen, "");
            }
            ASSERT_TRUE(playUntil([&] { return alertOpen(); }));
            EXPECT_EQ(alerts().top().title, "Inscription incomplète");
            EXPECT_EQ(received("/newsletter/").size(), before + static_cast<std::size_t>(send));
            EXPECT_EQ(received("/newsletter/").back(),
                      "/newsletter/" + std::string(mode) + "/AB@EXAMPLE.COM/APPZIRVELKANDTABLETFRENFULL.json");
            EXPECT_FALSE(screen->requestPending()) << "the pending mark cleared";
            EXPECT_FALSE(subscribed());
            alerts().pressButton();
            playFrames(3);
            EXPECT_TRUE(screen->emailInput()->visible());
        }
        close();
    }
    expectNotTraced("ab@example.com");
}

TEST_F(MoreAppsLoopback, OneRequestHoweverOftenTheFormIsSentWhileOneIsPending) {
    useNewsletter("silent");
    open();
    moreappstest::typeAndEnter(rt, *screen, "ab@example.com");
    rt.stage()->keyPress(Keyboard::ENTER);
    ASSERT_TRUE(playUntil([&] { return received("/newsletter/").size() == 1; })) << "Enter twice: one request";
    ASSERT_TRUE(screen->requestPending());
    // Enter after a refocus, then the keyboard closing, while it is pending.
    moreappstest::typeAndEnter(rt, *screen, "");
    moreappstest::unfocus(rt);
    ASSERT_TRUE(playUntil([&] { return alertOpen(); })) << "the time-out's failure";
    EXPECT_EQ(alerts().top().title, "Inscription incomplète");
    playFrames(10);
    EXPECT_EQ(received("/newsletter/").size(), 1u);
    EXPECT_EQ(received("/probe").size(), 1u) << "no probe while a request is pending";
    EXPECT_EQ(alerts().shown().size(), 1u);
}

TEST_F(MoreAppsLoopback, AScreenClosedWhileItsWorkIsUnderWayRunsNothingLater) {
    useNewsletter("success");
    struct Case {
        const char* what;
        std::function<void()> reach;
    };
    const Case cases[] = {
        {"images loading",
         [this] {
             screen = MoreAppsScreen::create(rt, TIMEOUT_MS);
             rt.stage()->addChild(screen);
         }},
        {"probe under way",
         [this] {
             open();
             moreappstest::typeAndEnter(rt, *screen, "ab@example.com");
             ASSERT_TRUE(screen->probing());
             ASSERT_GT(transfers(), 0u);
         }},
        {"request under way",
         [this] {
             open();
             moreappstest::typeAndEnter(rt, *screen, "ab@example.com");
             ASSERT_TRUE(playUntil([&] { return screen->requestPending(); }));
             ASSERT_GT(transfers(), 0u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.reach();
        const std::size_t views = RecordingWebViews::in(rt)->views().size();
        const std::size_t shown = alerts().shown().size();
        // Still held (as by a shell that lets it go later), the screen is closed.
        screen->destroy();
        EXPECT_EQ(transfers(), 0u) << "its transfers dropped at once";
        // Frames wait on the sockets while a transfer is under way: one
        // left running would be answered within these.
        playFrames(60);
        EXPECT_EQ(RecordingWebViews::in(rt)->views().size(), views) << "no web view opened later";
        if (auto last = RecordingWebViews::in(rt)->last()) {
            EXPECT_TRUE(last->disposed());
        }
        EXPECT_EQ(alerts().shown().size(), shown) << "no alert later";
        EXPECT_FALSE(subscribed());
        EXPECT_FALSE(screen->requestPending());
        std::weak_ptr<MoreAppsScreen> weak = screen;
        close();
        EXPECT_TRUE(weak.expired()) << "nothing holds the closed screen";
    }
}

TEST_F(MoreAppsLoopback, AnHttpBaseIsRefusedBeforeAnythingLeaves) {
    const ListeningPort plain;
    const std::string base = "http://127.0.0.1:" + std::to_string(plain.port()) + "/";
    useBases({base + "newsletter/success/", base});
    open();
    EXPECT_TRUE(view().addresses().empty()) << "no page loaded";
    moreappstest::typeAndEnter(rt, *screen, "secret.person@example.org");
    ASSERT_TRUE(playUntil([&] { return alertOpen(); }));
    EXPECT_EQ(alerts().top().title, "Inscription incomplète");
    EXPECT_FALSE(subscribed());
    EXPECT_FALSE(screen->requestPending());
    EXPECT_FALSE(plain.reached()) << "nothing connected to the http base";
    EXPECT_TRUE(received("/newsletter/").empty());
    EXPECT_TRUE(received("/nos-apps/").empty());
    EXPECT_TRUE(traced("ERROR newsletter: the base address \"" + base + "newsletter/success/\" is not an https address"));
    EXPECT_TRUE(traced("ERROR other-apps page: the base address \"" + base + "\" is not an https address"));
    expectNotTraced("secret.person@example.org");
}
