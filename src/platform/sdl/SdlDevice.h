#pragma once
#include "platform/core/services/DeviceServices.h"

#include <SDL.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

// The device services of a desktop window on SDL.
class SdlDevice : public DeviceServices {
public:
    // `exit` ends the window's loop; `refresh` redraws now.
    SdlDevice(SDL_Window* window, std::function<void()> exit, std::function<void()> refresh);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    void setCursor(CursorKind kind) override;
    void registerCursor(const std::string& name, const std::vector<BitmapDataPtr>& frames, Point hotSpot) override;
    bool setNamedCursor(const std::string& name) override;
    bool supportsColorCursors() const override { return true; }

    // Only web and mail addresses are opened, through SDL (never a shell).
    // The trace names the scheme of each ("openURL: https"), never the rest,
    // which may carry what the user typed.
    bool openURL(const std::string& url) override;
    // Tests: nothing is handed to the system; the trace line ends with
    // "(not opened)".
    void setOpensNothing(bool opensNothing) { _opensNothing = opensNothing; }
    void messageBox(const std::string& title, const std::string& text) override;
    ScreenInfo screen() const override;
    std::string preferredLocale() const override;
    void keepAwake(bool awake) override;
    std::string osName() const override { return SDL_GetPlatform(); }
    void refresh() override;
    void requestExit() override;

    // The automatic cursor: the hand over buttons, the I-beam over text that
    // takes typing or selection, else the arrow.
    void updateAutoCursor(CursorKind wanted);
    // The window is gone: nothing touches it any more.
    void detach();

private:
    struct CursorDeleter {
        void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
    };
    using CursorPtr = std::unique_ptr<SDL_Cursor, CursorDeleter>;
    SDL_Cursor* systemCursor(SDL_SystemCursor id);
    void show(SDL_Cursor* cursor, bool visible);

    SDL_Window* _window;
    std::function<void()> _exit, _refresh;
    CursorKind _kind = CursorKind::Auto;
    std::string _named;
    std::map<int, CursorPtr> _system;
    std::map<std::string, CursorPtr> _colour;
    SDL_Cursor* _shown = nullptr;
    bool _opensNothing = false;
};

// Whether an address may be opened: one with a scheme (web, mail and the
// stores' own schemes), not a local file, with no blanks or control
// characters, so it can never be taken for a path or an option.
bool isOpenableAddress(const std::string& url);

} // namespace platform
