// The other-apps screen headless: its layout, the form's states against a
// recording HTTP service and probe, the web view's errors, and a screen
// closed while its work is under way.
#include "MoreAppsTestSupport.h"
#include "app/events/ScreenEvent.h"
#include "platform/core/services/AlertService.h"
#include "platform/core/services/ConnectivityService.h"
#include "platform/core/services/HttpService.h"
#include "platform/driver/RecordingWebViews.h"
#include "support/ScratchDir.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace platform;
using app::MoreAppsScreen;

namespace {

// A probe that answers as the test says, on the frame loop.
class ScriptedProbe : public ConnectivityService {
public:
    explicit ScriptedProbe(Runtime& rt) : _rt(rt) {}
    // Only records the check: the caller gets the request, while the ticket and callback wait here
    // until the test calls answer(). The explicit move is needed because a structured binding is
    // not moved implicitly on return.
    ServiceRequestPtr check(std::function<void(bool)> done) override {
        ++checks;
        auto [request, ticket] = ServiceRequest::make();
        _waiting.push_back({ticket, std::move(done)});
        return std::move(request);
    }
    // Answers every waiting check.
    void answer(bool reachable) {
        // The list is emptied before anything is answered, so waiting() drops to zero at once and
        // a check started by a callback waits for the next answer().
        auto waiting = std::move(_waiting);
        for (auto& w : waiting)
            _rt.post([w, reachable]() mutable {
                // This runs later on the frame loop, after the local list is gone, hence the
                // captured copy of the pair. The callback is called only when the ticket can still
                // be completed.
                if (w.first.complete()) w.second(reachable);
            });
    }
    std::size_t waiting() const { return _waiting.size(); }
    int checks = 0;

private:
    Runtime& _rt;
    // Checks not yet answered, in the order they were made.
    std::vector<std::pair<RequestTicket, std::function<void(bool)>>> _waiting;
};

// Fixture giving each test a fresh runtime, data folder and service doubles. A test drives the
// screen step by step: it opens it, sends the form, answers the probe, answers the HTTP request,
// and runs frames after each answer so that the posted work takes effect.
class MoreApps : public ::testing::Test {
protected:
    // Members are destroyed from the bottom up, so the screen handle goes before the runtime, and
    // the runtime before the folder its data lies in.
    testsupport::ScratchDir data;
    TestRuntime rt{{CONTENT_DIR, 1024, 768, 24}};
    std::shared_ptr<RecordingHttpService> http;
    std::shared_ptr<ScriptedProbe> probe;
    std::shared_ptr<MoreAppsScreen> screen;
    std::vector<std::string> requests; // the screen's "changeScreen" requests

    void SetUp() override {
        moreappstest::prepareRun(rt, data.path());
        // The service is handed the runtime's post(), so its answers can be queued on the frame
        // loop; tests run frames after answering.
        http = std::make_shared<RecordingHttpService>([this](std::function<void()> f) { rt.post(std::move(f)); });
        probe = std::make_shared<ScriptedProbe>(rt);
        rt.services().setHttp(http);
        rt.services().setConnectivity(probe);
        ASSERT_TRUE(supportlib::CorvaneLibProjectConfig::initCorvaneLib(rt, rt.stage()));
    }
    void TearDown() override {
        // The handle is empty when a test has already released its screen or never opened one.
        if (screen) screen->destroy();
    }

    // The listener is attached before the screen joins the stage, so an early request to change
    // screen is not missed. Building waits for images, so up to 200 frames are played.
    void open() {
        screen = MoreAppsScreen::create(rt);
        screen->addEventListener(app::ScreenEvent::CHANGE_SCREEN, makeHandler([this](Event& e) {
            requests.push_back(static_cast<app::ScreenEvent&>(e).screen());
        }));
        rt.stage()->addChild(screen);
        for (int i = 0; i < 200 && !screen->built(); ++i) rt.runFrames(1);
        ASSERT_TRUE(screen->built());
    }
    // Five frames let a posted answer run, along with the work it sets off in turn.
    void settle() {
        for (int i = 0; i < 5; ++i) rt.runFrames(1);
    }
    AlertService& alerts() { return rt.services().alerts(); }
    // Needs a web view to have been opened, since last() is dereferenced unchecked; it is the
    // newest one, which matters after a second open().
    RecordingWebViews::View& view() { return *RecordingWebViews::in(rt)->last(); }
    bool subscribed() { return app::NewsletterFlagStore::getInstance(rt).isSubscribed(); }

    void typeAndEnter(const std::string& email) { moreappstest::typeAndEnter(rt, *screen, email); }
    // The probe answers reachable and the screen sends its request.
    void reachable() {
        probe->answer(true);
        settle();
    }
    void unfocus() { moreappstest::unfocus(rt); }
};

} // namespace

TEST_F(MoreApps, LaysOutTheBarTheFormAndTheWebViewUnderThem) {
    open();
    EXPECT_EQ(screen->name(), "moreApps");
    EXPECT_DOUBLE_EQ(screen->topBarHeight(), 70);
    ASSERT_TRUE(screen->emailInput());
    EXPECT_EQ(screen->emailInput()->text(), "adresse e-mail") << "the placeholder from the bundle";
    EXPECT_TRUE(screen->emailPrompt()->visible());
    const Rect r = view().viewPort();
    EXPECT_DOUBLE_EQ(r.y, 70 + screen->bandHeight());
    // Together with the y checked above, this puts the bottom edge of the view at 768, the full
    // stage height.
    EXPECT_DOUBLE_EQ(r.height, 768 - 70 - screen->bandHeight());
    EXPECT_EQ(view().address(), "https://apps.verbel-editions.example/nos-apps/en/");
}

TEST_F(MoreApps, ASuccessfulSignUpHidesTheFormGrowsTheViewAndStays) {
    open();
    typeAndEnter("Jean.Dupont@example.com");
    reachable();
    ASSERT_EQ(http->requests().size(), 1u);
    const std::string& url = http->requests()[0].request.url;
    // The address goes into the path in upper case, whatever case was typed.
    EXPECT_EQ(url, "https://newsletter.verbel-editions.example/subscribe/JEAN.DUPONT@EXAMPLE.COM/APPZIRVELKANDTABLETFRENFULL.json");
    EXPECT_TRUE(screen->requestPending());
    http->answerNext(RecordingHttpService::ok(R"({"success": true})"));
    settle();
    EXPECT_FALSE(screen->requestPending());
    EXPECT_TRUE(subscribed());
    ASSERT_EQ(alerts().openCount(), 1u);
    EXPECT_EQ(alerts().top().button, "OK");
    alerts().pressButton();
    settle();
    EXPECT_FALSE(screen->emailInput()->visible());
    EXPECT_FALSE(screen->emailPrompt()->visible());
    EXPECT_DOUBLE_EQ(view().viewPort().y, 70);
    // With the form gone only the bar is left above the view: 768 - 70 = 698.
    EXPECT_DOUBLE_EQ(view().viewPort().height, 698);

    // The next visit builds no form.
    screen->destroy();
    rt.stage()->removeChild(screen);
    open();
    EXPECT_FALSE(screen->emailInput());
    EXPECT_DOUBLE_EQ(view().viewPort().y, 70);
}

TEST_F(MoreApps, EveryFailedAnswerClearsTheMarkShowsTheFailureAndAllowsASecondSend) {
    struct Case {
        const char* what;
        HttpResponse answer;
    };
    // Only a JSON boolean true in a successful HTTP answer counts as a sign-up: the text "true"
    // fails, and so does a body saying success under status 500. The last three rows carry no
    // body, only an outcome.
    const Case cases[] = {
        {"success false", RecordingHttpService::ok(R"({"success": false})")},
        {"success as text", RecordingHttpService::ok(R"({"success": "true"})")},
        {"not JSON", RecordingHttpService::ok("<html>oops</html>")},
        {"HTTP 500 saying success", RecordingHttpService::ok(R"({"success": true})", 500)},
        {"no answer", RecordingHttpService::failure(HttpResponse::Outcome::Failed)},
        {"time-out", RecordingHttpService::failure(HttpResponse::Outcome::TimedOut)},
        {"refused (not https)", RecordingHttpService::failure(HttpResponse::Outcome::Refused)},
    };
    // One screen serves all the rows, so each send also proves that the failure before it left the
    // form usable.
    open();
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The field keeps its text: a second send of the same address.
        if (sent == 0) typeAndEnter("ab@example.com");
        else {
            // Leaving the field first makes the next call a fresh entry; the empty string adds
            // nothing to the address already there.
            unfocus();
            typeAndEnter("");
        }
        reachable();
        // The recorded requests add up over the rows, so the count is raised before comparing: the
        // first row expects 1, the seventh 7.
        ASSERT_EQ(http->requests().size(), ++sent);
        http->answerNext(c.answer);
        settle();
        EXPECT_FALSE(screen->requestPending());
        EXPECT_FALSE(subscribed());
        ASSERT_EQ(alerts().openCount(), 1u);
        EXPECT_EQ(alerts().top().title, "Inscription incomplète");
        alerts().pressButton();
        settle();
        EXPECT_TRUE(screen->emailInput()->visible());
    }
}

TEST_F(MoreApps, OneRequestWhateverTheWaysTheFormIsSentWhileOneIsPending) {
    open();
    typeAndEnter("ab@example.com");
    // The probe has not answered yet, so this second Enter falls in the stage before any request
    // exists.
    rt.stage()->keyPress(Keyboard::ENTER);
    EXPECT_EQ(probe->waiting(), 1u) << "Enter twice: one probe";
    reachable();
    ASSERT_EQ(http->requests().size(), 1u);
    // Enter after a refocus, then the keyboard closing, while it is pending.
    unfocus();
    typeAndEnter("");
    unfocus();
    settle();
    // A probe started by mistake would be answered here and lead to a second request. With none
    // waiting, this does nothing.
    probe->answer(true);
    settle();
    EXPECT_EQ(http->requests().size(), 1u) << "nothing more while the first is pending";
    // `checks` counts calls and is not lowered by answers, so it also reveals a probe that has
    // already been answered.
    EXPECT_EQ(probe->checks, 1) << "no probe while a request is pending";
}

TEST_F(MoreApps, AnInvalidAddressOrNoConnectionGivesItsAlertAndTheFormCanBeSentAgain) {
    open();
    typeAndEnter("a@example.com");
    reachable();
    EXPECT_TRUE(http->requests().empty());
    ASSERT_EQ(alerts().openCount(), 1u);
    EXPECT_EQ(alerts().top().title, "Adresse non valide");
    // The flag is raised for the invalid-address alert too, not just for connection trouble.
    EXPECT_TRUE(screen->networkPopupShown());
    rt.stage()->keyPress(Keyboard::ENTER);
    EXPECT_EQ(probe->waiting(), 0u) << "no probe while the alert is open";
    alerts().pressButton();
    settle();
    EXPECT_EQ(screen->emailInput()->text(), "a@example.com") << "the field keeps its text";

    // The listener is back after the alert: Enter again, no network.
    rt.stage()->keyPress(Keyboard::ENTER);
    // The field still holds the invalid address, yet the alert that follows is about the
    // connection: an unreachable network is reported ahead of a bad address.
    probe->answer(false);
    settle();
    ASSERT_EQ(alerts().openCount(), 1u);
    EXPECT_EQ(alerts().top().title, "Connexion limitée");
    alerts().pressButton();
    settle();
    EXPECT_TRUE(http->requests().empty());
}

TEST_F(MoreApps, TheWebViewsNetworkFailureGivesTheBundlesAlertAndItsLinksGoThroughTheRule) {
    open();
    auto* device = dynamic_cast<HeadlessDevice*>(&rt.device());
    ASSERT_TRUE(device);
    view().failLoad(WebViewError::LOAD_FAILED);
    settle();
    EXPECT_EQ(alerts().openCount(), 0u) << "other errors are ignored";
    view().failLoad(WebViewError::NO_CONNECTION);
    settle();
    ASSERT_EQ(alerts().openCount(), 1u);
    EXPECT_EQ(alerts().top().title, "Connexion limitée");
    alerts().pressButton();
    // The store link is handed to the device to open, while the script link must be dropped; the
    // exact list checked below proves both.
    view().followLink("itms-appss://apps.apple.example/app/id1");
    view().followLink("javascript:alert(1)");
    settle();
    EXPECT_EQ(device->openedUrls, std::vector<std::string>{"itms-appss://apps.apple.example/app/id1"});
}

// Brings the screen to one stage of its work, closes it, then lets every outstanding answer
// arrive. The rows share one runtime, so the counts are taken again for each row.
TEST_F(MoreApps, AScreenClosedWhileItsWorkIsUnderWayRunsNothingLater) {
    struct Case {
        const char* what;
        std::function<void()> reach;
    };
    const Case cases[] = {
        {"images loading", [] {}},
        {"probe running", [this] {
             open();
             typeAndEnter("ab@example.com");
         }},
        {"request pending", [this] {
             open();
             typeAndEnter("ab@example.com");
             reachable();
         }},
        {"alert open", [this] {
             open();
             view().failLoad(WebViewError::NO_CONNECTION);
             settle();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        requests.clear();
        // open() waits until the screen is built, which would be too late for this row, so the
        // screen is only created and added, with no frame played.
        if (std::string(c.what) == "images loading") {
            screen = MoreAppsScreen::create(rt);
            rt.stage()->addChild(screen);
        } else {
            c.reach();
        }
        const std::size_t views = RecordingWebViews::in(rt)->views().size();
        // Closing comes before the answers below, while the test still holds the screen, so a late
        // callback would find a live object and its effects would show.
        screen->destroy();
        rt.stage()->removeChild(screen);
        std::weak_ptr<MoreAppsScreen> weak = screen;
        // Everything answers now.
        probe->answer(true);
        // Answers requests until none is left. Success is the telling answer, as a callback still
        // attached would set the subscribed flag.
        while (http->answerNext(RecordingHttpService::ok(R"({"success": true})"))) {}
        alerts().pressButton();
        for (int i = 0; i < 50; ++i) rt.runFrames(1);
        EXPECT_EQ(RecordingWebViews::in(rt)->views().size(), views) << "no web view opened later";
        // In the first row no view has been opened yet, so there may be none to check.
        if (auto last = RecordingWebViews::in(rt)->last()) {
            EXPECT_TRUE(last->disposed());
        }
        EXPECT_FALSE(subscribed());
        // Concerns the first row alone; in the others the screen was built before it was closed.
        EXPECT_FALSE(screen->built() && c.what == std::string("images loading"));
        screen.reset();
        // The test's own handle was the last one: a listener, queued job or service still owning
        // the screen would keep it alive here.
        EXPECT_TRUE(weak.expired()) << "nothing holds the closed screen";
    }
}

TEST_F(MoreApps, TheCloseButtonAsksForHome) {
    open();
    // The point is given in the button's own coordinates and converted to the stage's, so the test
    // does not depend on where the layout puts the button.
    Point p = screen->closeButton()->localToGlobal({30, 30});
    rt.stage()->pointerPress(p.x, p.y);
    rt.stage()->pointerRelease(p.x, p.y);
    EXPECT_EQ(requests, std::vector<std::string>{"home"});
}

TEST(MoreAppsImages, AnImageThatCannotLoadGoesHomeWithoutBuildingTheScreen) {
    // A content folder without the images: the screen is never built and
    // no web view opens.
    testsupport::ScratchDir empty;
    // A runtime of its own is needed because the fixture's always reads the bundled content.
    TestRuntime bare{{empty.path(), 1024, 768, 24}};
    auto lost = MoreAppsScreen::create(bare);
    std::vector<std::string> asked;
    lost->addEventListener(app::ScreenEvent::CHANGE_SCREEN, makeHandler([&](Event& e) {
        asked.push_back(static_cast<app::ScreenEvent&>(e).screen());
    }));
    bare.stage()->addChild(lost);
    for (int i = 0; i < 20; ++i) bare.runFrames(1);
    EXPECT_FALSE(lost->built());
    // Exactly one request for home, even if several images fail to load.
    EXPECT_EQ(asked, std::vector<std::string>{"home"});
    EXPECT_TRUE(RecordingWebViews::in(bare)->views().empty());
    lost->destroy();
}
