/*
 * Checks the web views of headless runs, which record what is asked of them instead of showing a
 * page. The tests play both sides: the app opens a view through the runtime's services, while the
 * recorded one from last() acts as the page and fails loads or follows links. Those answers wait
 * until drainCompletions, and addresses opened outside end up in the headless device.
 */
#include "platform/core/services/DeviceServices.h"
#include "platform/driver/HeadlessServices.h"
#include "platform/driver/RecordingWebViews.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Fixture {
    TestRuntime rt;
    std::shared_ptr<HeadlessDevice> device = std::make_shared<HeadlessDevice>();
    // Installs a device the fixture keeps a handle to, so the tests can read which addresses were
    // opened.
    Fixture() { rt.services().setDevice(device); }
    RecordingWebViews& views() { return *RecordingWebViews::in(rt); }
};

} // namespace

TEST(RecordingWebViews, RecordsTheAddressTheRectangleAndTheClosing) {
    Fixture f;
    auto view = f.rt.services().webViews().open();
    view->setViewPort({0, 70, 1024, 698});
    view->load("https://apps.example.org/nos-apps/en/");
    auto recorded = f.views().last();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->address(), "https://apps.example.org/nos-apps/en/");
    EXPECT_EQ(recorded->viewPort().y, 70);
    EXPECT_EQ(recorded->viewPort().height, 698);
    EXPECT_FALSE(recorded->disposed());
    view->dispose();
    // Lets go of the app's handle; the record must outlive it so that the closing can still be
    // checked.
    view.reset();
    EXPECT_TRUE(f.views().last()->disposed()) << "kept for the test after its owner let it go";
}

TEST(RecordingWebViews, AnswersArriveOnTheFrameLoopAndNotAfterTheClosing) {
    Fixture f;
    auto view = f.rt.services().webViews().open();
    view->load("https://apps.example.org/");
    std::vector<int> codes;
    view->setErrorHandler([&](const WebViewError& e) { codes.push_back(e.code); });
    auto recorded = f.views().last();

    recorded->failLoad(WebViewError::NO_CONNECTION);
    // The three links take three ways: the store address goes to the device, the same-site page
    // becomes the view's address, and the script is dropped.
    recorded->followLink("itms-appss://store.example/app/id1");
    recorded->followLink("https://apps.example.org/page2");
    recorded->followLink("javascript:alert(1)");
    EXPECT_TRUE(codes.empty()) << "not inside the test's call";
    f.rt.drainCompletions();
    EXPECT_EQ(codes, std::vector<int>{WebViewError::NO_CONNECTION});
    EXPECT_EQ(f.device->openedUrls, std::vector<std::string>{"itms-appss://store.example/app/id1"});
    EXPECT_EQ(recorded->address(), "https://apps.example.org/page2");

    // Both answers are queued before the view is closed and drained after it, so closing must also
    // silence what is already waiting. The counts of 1 below come from the first round.
    recorded->failLoad(WebViewError::NO_CONNECTION);
    recorded->followLink("https://store.example/x");
    view->dispose();
    f.rt.drainCompletions();
    EXPECT_EQ(codes.size(), 1u) << "a closed view reports nothing";
    EXPECT_EQ(f.device->openedUrls.size(), 1u) << "and opens nothing";
}
