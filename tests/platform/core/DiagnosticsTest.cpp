// One runtime's errors: reported to its diagnostics (traced, then handed to
// the program's handler) from every boundary where the runtime calls code,
// and the runtime goes on.
#include "CoreTestSupport.h"

#include "platform/core/runtime/Timer.h"
#include "platform/core/runtime/Trace.h"

#include <stdexcept>

using namespace coretest;

namespace {

// Collects what a user would be shown: the handler is installed before each test body and appends
// one line per report, while the trace capture records the traced form beside it.
class DiagnosticsTest : public RuntimeTest {
protected:
    void SetUp() override {
        rt.diagnostics().setHandler([this](const platform::Diagnostic& d) {
            reports.push_back(d.userLine());
        });
    }
    TraceCapture traces;
    std::vector<std::string> reports;
};

TEST_F(DiagnosticsTest, AReportIsTracedAndHandedToTheHandler) {
    rt.diagnostics().report("data file a.xml", "line 3, column 4: no closing tag");
    // The traced line carries an ERROR prefix that the user's line below lacks.
    EXPECT_TRUE(traces.contains("ERROR data file a.xml: line 3, column 4: no closing tag"));
    EXPECT_EQ(reports, std::vector<std::string>{"data file a.xml: line 3, column 4: no closing tag"});
    EXPECT_EQ(rt.diagnostics().count(), 1u);
}

TEST_F(DiagnosticsTest, AFailingHandlerIsTracedAndReportingGoesOn) {
    // Replaces the fixture's handler, so this report does not reach the reports list.
    rt.diagnostics().setHandler([](const Diagnostic&) { throw std::runtime_error("x"); });
    EXPECT_NO_THROW(rt.diagnostics().report("here", "what"));
    EXPECT_TRUE(traces.contains("ERROR error handler failed"));
}

// Each boundary: the failure is reported once, naming what failed, and the
// frames go on.
TEST_F(DiagnosticsTest, EveryDispatchBoundaryReportsAndGoesOn) {
    auto sprite = rectSprite(0, 0, 10, 10);
    stage()->addChild(sprite);
    int enterFrames = 0;
    sprite->on(Event::ENTER_FRAME, [&](Event&) {
        if (++enterFrames == 1) throw std::runtime_error("enter-frame failed");
    });
    // Throws only while the count is 2, so this failure falls in a different frame from the
    // enter-frame one and each arises once.
    sprite->on(Event::FRAME_CONSTRUCTED, [&](Event&) {
        if (enterFrames == 2) throw std::runtime_error("frame-constructed failed");
    });
    auto timer = std::make_shared<Timer>(10, 1);
    timer->on(TimerEvent::TIMER, [](Event&) { throw std::runtime_error("timer failed"); });
    timer->start();
    rt.post([] { throw std::runtime_error("completion failed"); });
    // An int is not a std::exception and has no message to pass on, hence the "unknown error"
    // looked for below.
    rt.post([] { throw 42; });
    rt.runFrames(4);
    // The listener that threw in the first frame is still called in the other three.
    EXPECT_EQ(enterFrames, 4);
    for (const char* what : {"enter-frame failed", "frame-constructed failed", "timer failed", "completion failed",
                             "unknown error"}) {
        int seen = 0;
        // The comparison adds 1 for each line holding the text, so a failure reported twice would
        // give 2.
        for (const auto& r : reports) seen += r.find(what) != std::string::npos;
        EXPECT_EQ(seen, 1) << what;
    }
    // The count matches the lines received, so no report was counted without reaching the handler.
    EXPECT_EQ(rt.diagnostics().count(), reports.size());
}

} // namespace
