#include "platform/sdl/WindowBackend.h"

#include "platform/audio/AudioEngine.h"
#include "platform/print/PrintDialog.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WebKitViewsModule.h"

namespace platform {

namespace {
class SdlWindowBackend : public Backend {
public:
    SdlWindowBackend(Runtime& runtime, const std::string& title, const std::optional<std::filesystem::path>& caFile,
                     bool openNothing)
        : _runtime(runtime), _window(runtime, WindowOptions{title}) {
        _window.device()->setOpensNothing(openNothing);
        useSdlAudioOutput(runtime, &_silentBecause);
        // The print dialog stays above the story's window, even full screen.
        usePrintDialog(runtime, _window.x11Window());
        // Web views stay over their rectangle of the window.
        _webViews = std::make_shared<WebKitViewsModule>(
            runtime, WebViewPlacement{_window.x11Window(), [this](const Rect& r) { return _window.screenRect(r); }},
            caFile);
        runtime.services().setWebViews(_webViews);
    }
    // The sound goes back to the null sink with the window.
    ~SdlWindowBackend() override {
        AudioEngine::in(_runtime).setOutput(nullptr);
        _runtime.services().setPrintJobs(nullptr);
        _runtime.services().setWebViews(nullptr);
    }
    std::string name() const override { return "window"; }
    // GLib's sources (the web views') run once a frame, without waiting.
    bool playUntil(double ms) override {
        const bool open = _window.playUntil(ms);
        _webViews->pump();
        return open;
    }
    std::string silentBecause() const override { return _silentBecause; }
    void setTitle(const std::string& title) override { _window.setTitle(title); }

private:
    Runtime& _runtime;
    SdlWindow _window;
    std::shared_ptr<WebKitViewsModule> _webViews;
    std::string _silentBecause;
};
} // namespace

std::unique_ptr<Backend> openWindowBackend(Runtime& runtime, const std::string& title,
                                           const std::optional<std::filesystem::path>& caFile, bool openNothing) {
    return std::make_unique<SdlWindowBackend>(runtime, title, caFile, openNothing);
}

} // namespace platform
