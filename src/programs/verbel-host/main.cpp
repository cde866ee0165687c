// verbel-host: the story under the in-app host, without the app shell (the
// minimal host document Main), on the shared driver.
//
//   verbel-host [--content DIR] [--seed N] [options]
//
// DIR holds config.xml and the DATA tree (default: the bundled content/). A
// content folder that is missing or has no config.xml ends the program with
// one line on stderr and exit status 2. The window's title is the story's
// name, the `title` parameter of config.xml. The system's trace is printed on
// standard output with --trace, into a file with --trace-file; each error
// reaches standard error on one line naming the file at fault. A headless run
// whose story could not start (no module ever started) exits with status 1.
// Headless, the host plays 120 frames unless told otherwise.
#include "hostforapp/Main.h"
#include "modules/Modules.h"
#include "platform/driver/Driver.h"
#include "programs/shared/StoryContent.h"

#include <string>

using namespace platform;

namespace {

// The program's name, and its window's title until the story names it.
constexpr const char* kName = "verbel-host";

class VerbelHost : public Program {
public:
    ProgramUsage usage() override {
        return {kName,
                "",
                "Runs the story under the in-app host: opens module REC122_00 behind the loading\n"
                "animation and the load bar, and pauses it while the window is inactive. With\n"
                "--trace, prints the system's trace.",
                {_story.contentOption(), _story.seedOption()},
                programs::StoryContent::refuseArgument};
    }

    RuntimeOptions runtimeOptions(const DriverOptions&) override {
        return _story.runtimeOptions(VERBEL_CONTENT_DIR);
    }

    void load(Runtime& rt, const DriverOptions& options) override {
        _story.seed(rt, options.headless);
        modules::registerClasses(rt.classes());
        _main = hostforapp::Main::create(rt);
        rt.stage()->addChild(_main);
        // The host's failures (the runtime's diagnostics have shown why).
        _main->verbelHost->on(ErrorEvent::ERROR, [this](Event&) { _hostFailed = true; });
        // A config.xml that cannot be read stops the host before it plays.
        rt.drainCompletions();
        if (_hostFailed) throw ExitError("", 1);
    }

    void finished(Runtime&, bool headless) override {
        // A module that could not start, with none running instead: a
        // headless run (a check, a script) sees it in the exit status too.
        if (headless && _hostFailed && !_main->verbelHost->activeModule) throw ExitError("", 1);
    }

    std::string windowTitle() override {
        return programs::storyTitle(_main && _main->verbelHost ? _main->verbelHost->hostConfig : nullptr, kName);
    }

private:
    programs::StoryContent _story;
    std::shared_ptr<hostforapp::Main> _main;
    bool _hostFailed = false;
};

} // namespace

int main(int argc, char** argv) {
    VerbelHost program;
    return runProgram(program, argc, argv);
}
