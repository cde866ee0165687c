// verbel-host: the story under the in-app host, without the app shell (the
// minimal host document Main), on the shared driver.
//
//   verbel-host [--content DIR] [--seed N] [options]
//
// DIR holds config.xml and the DATA tree (default: the bundled content/). A
// content folder that is missing or has no config.xml ends the program with
// one line on stderr and exit status 2. The system's trace is printed on
// standard output with --trace, into a file with --trace-file; each error
// reaches standard error on one line naming the file at fault. A headless run
// whose story could not start (no module ever started) exits with status 1.
// Headless, the host plays 120 frames unless told otherwise.
#include "hostforapp/Main.h"
#include "modules/Modules.h"
#include "platform/driver/Driver.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using namespace platform;

namespace {

class VerbelHost : public Program {
public:
    ProgramUsage usage() override {
        return {"verbel-host",
                "",
                "Runs the story under the in-app host: opens module REC122_00 behind the loading\n"
                "animation and the load bar, and pauses it while the window is inactive. With\n"
                "--trace, prints the system's trace.",
                {{"--content", "DIR", "the folder of config.xml and the DATA tree (default: the bundled content/)",
                  [this](const std::string& v) { _content = v; }},
                 {"--seed", "N", "seeds the story's random draws (headless default: 1), so that a run repeats",
                  [this](const std::string& v) { _seed = static_cast<std::uint64_t>(wholeNumberOption("--seed", v)); }}},
                [](const std::string& a) {
                    throw UsageError("unexpected argument \"" + a + "\" (--content names the story's folder)");
                }};
    }

    RuntimeOptions runtimeOptions(const DriverOptions&) override {
        const fs::path root = _content ? fs::path(*_content) : fs::path(VERBEL_CONTENT_DIR);
        if (!fs::is_directory(root)) throw ExitError("content folder " + root.string() + " does not exist", 2);
        if (!fs::is_regular_file(root / hostforapp::HostForApp::CONFIG_XML))
            throw ExitError("content folder " + root.string() + " has no config.xml", 2);
        return {fs::absolute(root), 800, 600, 24};
    }

    void load(Runtime& rt, const DriverOptions& options) override {
        if (_seed || options.headless) rt.session().seedRandom(_seed.value_or(HEADLESS_SEED));
        modules::registerClasses(rt.classes());
        _main = hostforapp::Main::create();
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

private:
    static constexpr std::uint64_t HEADLESS_SEED = 1;

    std::optional<std::string> _content;
    std::optional<std::uint64_t> _seed;
    std::shared_ptr<hostforapp::Main> _main;
    bool _hostFailed = false;
};

} // namespace

int main(int argc, char** argv) {
    VerbelHost program;
    return runProgram(program, argc, argv);
}
