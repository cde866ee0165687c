#pragma once
#include "app/popup/IPopup.h"
#include "app/screen/ShellButton.h"
#include "platform/core/display/MovieClip.h"

#include <memory>

namespace platform {
class Runtime;
}

namespace app {

// Drives the interface movie's pause popup: its buttons `btn_replay`,
// `btn_play` (close the popup) and `btn_home` (close it and go home), each
// with a tap sound. Make it with create().
class PausePopupController : public IPopup {
    struct Passkey {};

public:
    static std::shared_ptr<PausePopupController> create(platform::Runtime& runtime,
                                                        const platform::MovieClipPtr& popup);
    PausePopupController(Passkey, platform::Runtime& runtime) : _runtime(runtime) {}

    // Removes the buttons' handlers and drops the clip.
    void destroy() override;
    platform::MovieClipPtr popup() const { return _popup; }

    std::string toString() const override { return "[object PausePopupController]"; }

private:
    void onClose();
    void onHome();

    platform::Runtime& _runtime;
    platform::MovieClipPtr _popup;
    ShellButton _replay, _home, _play;
};

} // namespace app
