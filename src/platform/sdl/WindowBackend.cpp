#include "platform/sdl/WindowBackend.h"

#include "platform/audio/AudioEngine.h"
#include "platform/print/PrintDialog.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

namespace {
class SdlWindowBackend : public Backend {
public:
    SdlWindowBackend(Runtime& runtime, const std::string& title)
        : _runtime(runtime), _window(runtime, WindowOptions{title}) {
        useSdlAudioOutput(runtime, &_silentBecause);
        usePrintDialog(runtime);
    }
    // The sound goes back to the null sink with the window.
    ~SdlWindowBackend() override {
        AudioEngine::in(_runtime).setOutput(nullptr);
        _runtime.services().setPrintJobs(nullptr);
    }
    std::string name() const override { return "window"; }
    bool playUntil(double ms) override { return _window.playUntil(ms); }
    std::string silentBecause() const override { return _silentBecause; }

private:
    Runtime& _runtime;
    SdlWindow _window;
    std::string _silentBecause;
};
} // namespace

std::unique_ptr<Backend> openWindowBackend(Runtime& runtime, const std::string& title) {
    return std::make_unique<SdlWindowBackend>(runtime, title);
}

} // namespace platform
