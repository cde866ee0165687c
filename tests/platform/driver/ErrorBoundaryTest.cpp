// A failing handler does not end a program: the driver's runtime reports the
// error on one line of standard error and plays on to the end (exit 0).
#include "platform/core/display/Sprite.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Timer.h"
#include "platform/core/services/PrintJob.h"
#include "platform/core/services/PrintJobService.h"
#include "platform/driver/Driver.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace platform;

namespace {

// A printer that takes the job and then no page.
class PrinterTakingNoPage : public PrintJobService {
    class Session : public PrintSession {
    public:
        const PrintPageFormat& format() const override { return _format; }
        void addPage(const DisplayObject&, const std::optional<Rect>&) override {
            // Starting the job succeeds and the failure comes with the page, so the exception
            // rises through PrintJob into the click handler that asked for it.
            throw std::runtime_error("the printer took no page (printer.pdf: no space left)");
        }
        void send() override {}

    private:
        PrintPageFormat _format;
    };

public:
    std::unique_ptr<PrintSession> start(const std::string&) override { return std::make_unique<Session>(); }
};

// A button that prints itself when clicked, a timer that fails, a completion
// that fails; it counts the frames played.
class FailingProgram : public Program {
public:
    ProgramUsage usage() override { return {"failing", "", "", {}, nullptr}; }
    RuntimeOptions runtimeOptions(const DriverOptions&) override { return {FIXTURES_DIR, 200, 200, 25}; }
    void load(Runtime& rt, const DriverOptions&) override {
        // Has to be in place before the click, because the handler fetches the print service when
        // it runs.
        rt.services().setPrintJobs(std::make_shared<PrinterTakingNoPage>());
        _button = std::make_shared<Sprite>();
        _button->graphics().beginFill(0x3366CC);
        _button->graphics().drawRect(0, 0, 100, 100);
        _button->graphics().endFill();
        rt.stage()->addChild(_button);
        _button->on(MouseEvent::CLICK, [this, &rt](Event&) {
            PrintJob job(rt.services().printJobs());
            // Were start to fail, no page would be added, nothing would throw, and the test would
            // miss its click line.
            if (job.start()) job.addPage(*_button);
        });
        // Runs once after 100 ms, which limits it to a single error line. The member keeps the
        // timer alive after load returns.
        _timer = std::make_shared<Timer>(100, 1);
        _timer->on(TimerEvent::TIMER, [](Event&) { throw std::runtime_error("the timer's work failed"); });
        _timer->start();
        // Posted work runs later on the frame loop, so this exception does not escape from load
        // and stop the program before its first frame.
        rt.post([] { throw std::runtime_error("the load's completion failed"); });
    }
    // Counts the frames, which is how the test knows that play went on after the failures.
    void frameShown(Runtime&) override { ++frames; }
    int frames = 0;

private:
    SpritePtr _button;
    std::shared_ptr<Timer> _timer;
};

TEST(ErrorBoundary, AFailingPrintTimerAndCompletionEachGiveOneLineAndPlayGoesOn) {
    const testsupport::ScratchDir dir;
    const auto script = dir.path() / "click.txt";
    // At 40 ms a frame the click ends at 240 ms, well inside the 800 ms that twenty frames last.
    // Both points lie on the 100 by 100 button, as a click needs.
    testsupport::writeBytes(script, "200 press 10 10\n240 release 10 10\n");
    std::vector<std::string> args = {"failing", "--headless", "--frames", "20", "--input", script.string()};
    std::vector<char*> argv;
    // The pointers lead into args, which has to stay unchanged until runProgram returns.
    for (auto& a : args) argv.push_back(a.data());
    FailingProgram program;
    testing::internal::CaptureStderr();
    const int status = runProgram(program, static_cast<int>(argv.size()), argv.data());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 0) << err;
    EXPECT_EQ(program.frames, 20);
    // Three line ends for three failures: each gives exactly one line, and nothing else may be
    // written to standard error.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3) << err;
    // Each line names the program, then the place of the failure, then the exception's own
    // message, here for the posted completion.
    EXPECT_NE(err.find("failing: completion: the load's completion failed\n"), std::string::npos) << err;
    EXPECT_NE(err.find("failing: timer: the timer's work failed\n"), std::string::npos) << err;
    EXPECT_NE(err.find("failing: click: the printer took no page (printer.pdf: no space left)\n"), std::string::npos)
        << err;
}

} // namespace
