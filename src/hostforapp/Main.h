#pragma once
#include "hostforapp/ErrorLine.h"
#include "hostforapp/HostForApp.h"
#include "platform/core/display/Sprite.h"

#include <memory>

namespace hostforapp {

// The smallest document that runs the story under the in-app host: once on
// the stage it creates the host, opens the title page and pauses the active
// module while the application is in the background. What the host reports
// as failed (a module that could not open) shows on one line over the
// story, until the next change a module asks for.
class Main : public platform::Sprite {
    struct Passkey {};

public:
    static constexpr const char* FIRST_MODULE = "REC122_00";

    // Starts when added to the stage (a new object has no parent yet).
    static std::shared_ptr<Main> create();
    explicit Main(Passkey) {}

    HostForAppPtr verbelHost;
    std::shared_ptr<ErrorLine> errorLine;

    const char* className() const override { return "Main"; }

private:
    void init();
    void desactivateHandler();
    void activateHandler();
    void hostError(const std::string& text);

    platform::EventHandler _addedToStage;
};

} // namespace hostforapp
