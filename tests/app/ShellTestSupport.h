#pragma once
// The app on the bundled content, as verbel-app plays it headless on a
// device profile: the stage is the profile's full screen.
#include "../support/TestRuntime.h"
#include "app/VerbelRecit.h"
#include "modules/Modules.h"
#include "platform/core/display/Stage.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Trace.h"
#include "platform/driver/Driver.h"
#include "platform/driver/HeadlessBackend.h"
#include "supportlib/configuration/CorvaneLibProjectConfig.h"
#include "supportlib/utils/MobileUtils.h"

#include <filesystem>
#include <memory>
#include <string>

namespace shelltest {

// A device of `width` by `height` pixels at `dpi`; `os` is the runtime
// version's first word ("AND", "IOS", "LNX").
inline platform::DeviceProfile device(int width, int height, double dpi = 132, const std::string& os = "AND") {
    platform::DeviceProfile p;
    p.name = "test";
    p.version = os + " 33,0,0,0";
    p.osDescription = os == "IOS" ? "iPhone OS 17.0" : "Linux 5.10 Android 13";
    p.dpi = dpi;
    p.fullScreenWidth = p.resolutionX = width;
    p.fullScreenHeight = p.resolutionY = height;
    p.language = "fr";
    p.applicationId = "fr.verbel.recit001fr.complete";
    return p;
}

class Shell {
public:
    explicit Shell(const platform::DeviceProfile& profile,
                   const std::filesystem::path& content = CONTENT_DIR)
        : rt({content, profile.fullScreenWidth, profile.fullScreenHeight, 24}), backend(rt) {
        supportlib::MobileUtils::forgetTabletAnswer();
        supportlib::CorvaneLibProjectConfig::forgetHeldValues();
        rt.setDeviceProfile(profile);
        rt.session().seedRandom(1);
        modules::registerClasses(rt.classes());
        document = app::VerbelRecit::create(rt);
        rt.stage()->addChild(document);
    }

    void playUntil(double ms) {
        platform::InputScript none;
        platform::PlayLimit limit;
        limit.untilMs = ms;
        platform::play(rt, backend, none, limit);
    }
    void playFor(double ms) { playUntil(rt.now() + ms); }
    // Plays frame by frame until `ready` holds (at most `limitMs` more).
    template <class Ready>
    bool playUntilReady(Ready ready, double limitMs = 20000) {
        const double end = rt.now() + limitMs;
        while (!ready() && rt.now() < end) playUntil(rt.nextFrameTime());
        return ready();
    }
    bool titlePageActive() {
        const auto& host = document->verbelHost();
        return host && host->activeModule && host->activeModule->id() == "REC122_00" && !host->changing() &&
               document->chainStep() >= 3;
    }
    std::string activeModule() const {
        const auto& host = document->verbelHost();
        return host && host->activeModule ? host->activeModule->id() : "";
    }
    std::string screen() const { return document->currentScreen() ? document->currentScreen()->name() : ""; }
    // True when the back key's default action ran (nobody prevented it).
    bool pressBack() { return rt.stage()->keyPress(platform::Keyboard::BACK); }
    bool exited() {
        auto* device = dynamic_cast<platform::HeadlessDevice*>(&rt.device());
        return device && device->exitRequested;
    }

    platform::TraceCapture traces;
    TestRuntime rt;
    platform::HeadlessBackend backend;
    app::VerbelRecitPtr document;
};

} // namespace shelltest
