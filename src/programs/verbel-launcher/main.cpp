// verbel-launcher: the story under the desktop launcher, on the shared driver.
//
//   verbel-launcher [--content DIR] [--module-id ID] [--seed N] [options]
//
// DIR holds config.xml and the DATA tree (default: the bundled content/).
// The launcher shows its load animation, starts the control pad module as
// its menu, loads the legacy host (when the content has one) and opens the
// first module: ID (the "ModuleId" start parameter) when given, else the
// host settings' `firstModuleToLaunch`. In a window it goes full screen when
// the host settings say so; the back key (Escape) leaves full screen, as
// the window does for every program. A
// content folder that is missing or has no config.xml ends the program with
// one line on stderr and exit status 2; each error reaches standard error on
// one line naming the file at fault. A headless run in which no module ever
// started exits with status 1.
#include "launcher/CapsuleAlgo.h"
#include "launcher/LauncherHost.h"
#include "modules/Modules.h"
#include "pad/PAD.h"
#include "platform/driver/Driver.h"
#include "programs/shared/StoryContent.h"

#include <optional>
#include <string>

using namespace platform;

namespace {

// The program's name, and its window's title until the story names it.
constexpr const char* kName = "verbel-launcher";

class VerbelLauncher : public Program {
public:
    ProgramUsage usage() override {
        return {kName,
                "",
                "Runs the story under the desktop launcher: its load animation, the control pad\n"
                "as its menu, then the first module. With --trace, prints the system's trace.",
                {_story.contentOption(),
                 {"--module-id", "ID", "the module to open first (the \"ModuleId\" start parameter)",
                  [this](const std::string& v) { _moduleId = v; }},
                 _story.seedOption()},
                programs::StoryContent::refuseArgument};
    }

    RuntimeOptions runtimeOptions(const DriverOptions&) override {
        return _story.runtimeOptions(VERBEL_CONTENT_DIR);
    }

    void load(Runtime& rt, const DriverOptions& options) override {
        _story.seed(rt, options.headless);
        modules::registerClasses(rt.classes());
        pad::registerClasses(rt.classes());
        Record start;
        if (_moduleId) start.set("ModuleId", Value(*_moduleId));
        _host = launcher::LauncherHost::create(rt, rt.stage(), start);
        _host->init();
        // A config.xml that cannot be read stops the launcher before it plays.
        const auto reported = rt.diagnostics().count();
        rt.drainCompletions();
        if (!_host->config() || (!_host->controller() && rt.diagnostics().count() > reported)) throw ExitError("", 1);
    }

    void frameShown(Runtime&) override {
        if (_host && _host->controller() && _host->controller()->activeModule()) _started = true;
    }

    void finished(Runtime&, bool headless) override {
        const bool started = _started || (_host && _host->controller() && _host->controller()->activeModule());
        // The launcher goes with the runtime it plays in.
        _host.reset();
        if (headless && !started) throw ExitError("", 1);
    }

    std::string windowTitle() override {
        return programs::storyTitle(_host ? _host->hostConfig : nullptr, kName);
    }

private:
    programs::StoryContent _story;
    std::optional<std::string> _moduleId;
    launcher::LauncherHostPtr _host;
    bool _started = false;
};

} // namespace

int main(int argc, char** argv) {
    VerbelLauncher program;
    return runProgram(program, argc, argv);
}
