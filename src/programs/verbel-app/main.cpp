// verbel-app: the app itself, the story under the app shell (the document
// class VerbelRecit: splash, home overlay, credits, back key, activation), on
// the shared driver.
//
//   verbel-app [--content DIR] [--seed N] [options]
//
// The options are verbel-host's, and for tests --newsletter-url and
// --other-apps-url, the base addresses of the publisher's services in place
// of the build's (the URL library refuses any that is not https). Without --device the app's screen is the
// story area (800 by 600, shown scaled in the window); with one it is that
// device's full screen. The window's title is the story's name (the `title`
// parameter of config.xml) once the host has read it, after the splash. The
// back key on the home screen over the title page ends the app with exit
// status 0. A headless run in which no module ever
// started exits with status 1.
#include "app/VerbelRecit.h"
#include "modules/Modules.h"
#include "platform/core/display/Stage.h"
#include "platform/driver/Driver.h"
#include "programs/shared/StoryContent.h"
#include "supportlib/context/ICorvaneContext.h"
#include "supportlib/utils/urllib/CorvaneUrlLib.h"

#include <string>

using namespace platform;

namespace {

// The program's name, and its window's title until the story names it.
constexpr const char* kName = "verbel-app";

class VerbelApp : public Program {
public:
    ProgramUsage usage() override {
        return {kName,
                "",
                "Runs the app: the splash (not on iOS), the title page under the home overlay,\n"
                "the credits behind the parental gate, the back key (Escape) and the pause and\n"
                "mute when the window is left. With --trace, prints the system's trace.",
                {_story.contentOption(), _story.seedOption(),
                 {"--newsletter-url", "URL",
                  "build the newsletter sign-up address under URL (https, ending with \"/\") instead of the "
                  "build's (tests)",
                  [this](const std::string& v) { _bases.newsletter = v; }},
                 {"--other-apps-url", "URL",
                  "show the other-apps page under URL (https, ending with \"/\") instead of the build's (tests)",
                  [this](const std::string& v) { _bases.otherApps = v; }}},
                programs::StoryContent::refuseArgument};
    }

    RuntimeOptions runtimeOptions(const DriverOptions&) override {
        return _story.runtimeOptions(VERBEL_CONTENT_DIR);
    }

    void load(Runtime& rt, const DriverOptions& options) override {
        _story.seed(rt, options.headless);
        _ownScreen = !options.device;
        modules::registerClasses(rt.classes());
        // Before the document sets the URL library's parameters up.
        supportlib::_corvane(rt)->setUrlLib(std::make_shared<supportlib::CorvaneUrlLib>(nullptr, _bases));
        _document = app::VerbelRecit::create(rt);
        rt.stage()->addChild(_document);
    }

    void started(Runtime& rt, const Backend&) override {
        // Without a device profile the app's full screen is the story area
        // the window shows (not the desktop's own screen).
        if (!_ownScreen) return;
        DeviceProfile profile = rt.deviceProfile();
        profile.fullScreenWidth = profile.resolutionX = rt.stage()->stageWidth();
        profile.fullScreenHeight = profile.resolutionY = rt.stage()->stageHeight();
        rt.setDeviceProfile(profile);
    }

    // The story's name once the host has read its settings (after the splash).
    std::string windowTitle() override {
        const auto& host = _document ? _document->verbelHost() : nullptr;
        return programs::storyTitle(host ? host->hostConfig : nullptr, kName);
    }

    void finished(Runtime&, bool headless) override {
        const auto& host = _document ? _document->verbelHost() : nullptr;
        if (headless && _document->hostFailed() && host && !host->activeModule) throw ExitError("", 1);
    }

private:
    programs::StoryContent _story;
    supportlib::UrlBases _bases;
    app::VerbelRecitPtr _document;
    bool _ownScreen = true;
};

} // namespace

int main(int argc, char** argv) {
    VerbelApp program;
    return runProgram(program, argc, argv);
}
