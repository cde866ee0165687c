// The home screen's other-apps button past the gate (the connectivity probe,
// the no-connection alert) and the rate-the-app prompt's creation.
#include "ShellTestSupport.h"

#include "app/screen/HomeScreen.h"
#include "app/screen/ShellButton.h"
#include "platform/core/services/AlertService.h"
#include "platform/core/services/ConnectivityService.h"
#include "platform/core/services/RatePromptService.h"

#include <gtest/gtest.h>

using namespace platform;
using shelltest::Shell;

namespace {

// Answers every check with a fixed reachability, on the frame loop, or
// (held) only when the test says.
class FixedConnectivity : public ConnectivityService {
public:
    // The runtime is kept by reference and has to outlive the service. With held false, each check
    // posts its own answer.
    FixedConnectivity(Runtime& runtime, bool reachable, bool held = false)
        : _runtime(runtime), _reachable(reachable), _held(held) {}
    ServiceRequestPtr check(std::function<void(bool)> done) override {
        ++checks;
        // The request goes back to the caller and the ticket stays with the answer. done is called
        // only if complete() gives true, so a request that has ended by then gets no answer.
        auto [request, ticket] = ServiceRequest::make();
        // The ticket is captured by an initialiser because a structured binding cannot be captured
        // by name before C++20. The reachability is copied too, so the action does not need this
        // object when it runs later.
        _pending = [ticket = ticket, done, reachable = _reachable]() mutable {
            if (ticket.complete()) done(reachable);
        };
        if (!_held) answer();
        // A structured binding is not moved implicitly on return, so the move is written out.
        return std::move(request);
    }
    void answer() {
        // Posting makes done run on the frame loop, after check() has returned and the caller has
        // its request. With no check waiting the function is empty and nothing is posted.
        if (auto a = std::move(_pending)) _runtime.post(std::move(a));
    }
    int checks = 0;

private:
    Runtime& _runtime;
    bool _reachable, _held;
    std::function<void()> _pending;
};

class OtherAppsButton : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so screens, services and alerts do
    // not carry over. The home pointer keeps that screen readable after the shell has left it.
    Shell shell{shelltest::device(1024, 768, 132, "IOS")};
    std::shared_ptr<app::HomeScreen> home;

    void SetUp() override {
        ASSERT_TRUE(shell.playUntilReady([&] { return shell.titlePageActive(); }));
        home = std::dynamic_pointer_cast<app::HomeScreen>(shell.document->currentScreen());
        ASSERT_TRUE(home);
    }
    void useNetwork(bool reachable, bool held = false) {
        // Has to come before the tap, since the check goes to the service set at that moment. The
        // new object starts with checks at 0.
        connectivity = std::make_shared<FixedConnectivity>(shell.rt, reachable, held);
        shell.rt.services().setConnectivity(connectivity);
    }
    // A tap on the button, then the gate pressed.
    void tapAndPressTheGate() {
        auto ui = std::dynamic_pointer_cast<DisplayObjectContainer>(home->getChildAt(0));
        auto apps = app::clipNamed(ui, "btn_nosApps");
        const Point centre = apps->localToGlobal(Point{apps->width() / 2, apps->height() / 2});
        shell.rt.stage()->pointerPress(centre.x, centre.y);
        shell.rt.stage()->pointerRelease(centre.x, centre.y);
        shell.playFor(100);
        // The pointer stays down on return. The caller decides how long the gate is held and
        // whether it is released at all.
        shell.rt.stage()->pointerPress(512, 400);
    }
    // The same, the gate held 2.5 s.
    void tapAndPassTheGate() {
        tapAndPressTheGate();
        // The hold lasts 2500 ms; one of 200 ms makes the gate fail. The release comes after it,
        // followed by 100 ms for the probe's posted answer to arrive.
        shell.playFor(2500);
        shell.rt.stage()->pointerRelease(512, 400);
        shell.playFor(100);
    }
    AlertService& alerts() { return shell.rt.services().alerts(); }
    std::shared_ptr<FixedConnectivity> connectivity;
};

TEST_F(OtherAppsButton, WithTheNetworkOpensTheOtherAppsScreen) {
    useNetwork(true);
    tapAndPassTheGate();
    EXPECT_EQ(connectivity->checks, 1);
    EXPECT_EQ(shell.screen(), "moreApps");
    EXPECT_FALSE(home->mouseShield()) << "the shield goes with the home screen";
    EXPECT_EQ(alerts().shown().size(), 0u);
}

TEST_F(OtherAppsButton, WithoutTheNetworkShowsTheAlertOncePerAttemptAndStaysHome) {
    useNetwork(false);
    tapAndPassTheGate();
    EXPECT_EQ(shell.screen(), "home");
    EXPECT_FALSE(home->mouseShield());
    ASSERT_EQ(alerts().openCount(), 1u);
    // Taken as a copy, because the alert is closed further down.
    const AlertText shown = alerts().top();
    EXPECT_EQ(shown.title, "Connection Limitée");
    EXPECT_EQ(shown.message, "Vous n’avez pas de connexion internet. Merci de vérifier vos paramètres réseaux.");
    EXPECT_EQ(shown.button, "OK");
    EXPECT_TRUE(home->networkPopupShown());
    EXPECT_TRUE(alerts().pressButton());
    // The screen's own flag is read only after some frames, which leaves time for the button's
    // answer to reach it.
    shell.playFor(100);
    EXPECT_FALSE(home->networkPopupShown());
    // Another attempt, through the gate again: one more alert.
    tapAndPassTheGate();
    EXPECT_EQ(connectivity->checks, 2);
    // shown() keeps the alerts already closed, unlike openCount(). Two attempts therefore give 2,
    // although the first alert was dismissed.
    EXPECT_EQ(alerts().shown().size(), 2u);
    EXPECT_EQ(shell.screen(), "home");
}

TEST_F(OtherAppsButton, AProbeUnderWayEndsWithTheScreen) {
    // Held, so the probe stays open until answer() is called and the screen can be changed in
    // between.
    useNetwork(true, true);
    tapAndPressTheGate();
    // The pointer is still down here: the gate passes during the hold and starts the probe without
    // waiting for a release.
    ASSERT_TRUE(shell.playUntilReady([&] { return home->probing(); }, 3000));
    // The home screen goes while its probe runs: the probe's answer finds nothing.
    shell.document->onChangeScreen("credits");
    // The network is reachable, so if this answer still got to the home screen it would open the
    // other apps over the credits.
    connectivity->answer();
    shell.playFor(500);
    EXPECT_EQ(shell.screen(), "credits") << "a closed screen's probe answered";
}

TEST(RatePrompt, WhereItIsSupportedItIsMadeWithTheTenSettingsAndToldOfOneLaunch) {
    auto recording = std::make_shared<RecordingRatePromptService>(true);
    TestRuntime rt{{CONTENT_DIR, 1024, 768, 24}};
    // The prompt is made while the document is created and put on the stage, so the recording
    // service must be in place before both. That is why this test builds the document by hand and
    // does not use Shell.
    rt.services().setRatePrompt(recording);
    rt.setDeviceProfile(shelltest::device(1024, 768));
    modules::registerClasses(rt.classes());
    auto document = app::VerbelRecit::create(rt);
    rt.stage()->addChild(document);
    ASSERT_EQ(recording->creations().size(), 1u);
    EXPECT_EQ(recording->creations()[0].inOrder(),
              (std::vector<std::string>{"fr.verbel.recit001fr.complete", "Vous aimez cette histoire ?",
                                        "Si elle vous plaît, prendriez-vous un moment pour la noter ? Merci de votre soutien !",
                                        "Noter maintenant", "Plus tard", "Non merci", "3", "0", "2", "5"}));
    // Making the prompt is not a launch; the first activation reports it.
    EXPECT_EQ(recording->launches(), 0);
    rt.stage()->activate(true);
    rt.stage()->activate(false);
    // Coming back to the app is an activation too, but not a new launch, so the count stays at 1
    // after two of them.
    rt.stage()->activate(true);
    EXPECT_EQ(recording->launches(), 1);
    EXPECT_EQ(recording->launchesBeforeCreation(), 0);
}

TEST(RatePrompt, WhereItIsNotSupportedNothingIsMade) {
    Shell shell(shelltest::device(1024, 768));
    EXPECT_FALSE(shell.rt.services().ratePrompt().isSupported());
    // The activation would normally report the launch. With no prompt made it has to pass without
    // one.
    shell.rt.stage()->activate(true);
}

} // namespace
