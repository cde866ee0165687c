#pragma once
#include "hostforapp/HostForApp.h"
#include "platform/core/display/Sprite.h"

#include <memory>

namespace platform {
class Runtime;
}

namespace hostforapp {

// The smallest document that runs the story under the in-app host: once on
// the stage it creates the host, opens the title page and pauses the active
// module while the application is in the background.
class Main : public platform::Sprite {
    struct Passkey {};

public:
    static constexpr const char* FIRST_MODULE = "REC122_00";

    // Starts when added to the stage (a new object has no parent yet).
    // Its host plays in `runtime`, which outlives it.
    static std::shared_ptr<Main> create(platform::Runtime& runtime);
    Main(Passkey, platform::Runtime& runtime) : _runtime(runtime) {}

    HostForAppPtr verbelHost;

    const char* className() const override { return "Main"; }

private:
    platform::Runtime& _runtime;
    void init();
    void desactivateHandler();
    void activateHandler();

    platform::EventHandler _addedToStage;
};

} // namespace hostforapp
