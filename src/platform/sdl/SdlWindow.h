#pragma once
#include "platform/core/runtime/Runtime.h"
#include "platform/render/StageCanvas.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/Viewport.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct WindowOptions {
    std::string title = "Story";
    // The window's first size; 0 takes the stage's size.
    int width = 0, height = 0;
    bool resizable = true;
    // After a stall the clock skips ahead rather than play more than this
    // many frames at once.
    int maxCatchUpFrames = 3;
};

// The window of the window backend: an SDL window that shows the stage,
// feeds it pointer, touch, key, text and activation input, and drives the
// runtime on the real clock at the stage's frame rate. It installs itself as
// the runtime's device services, render hook, clock source (real time, read
// at each call) and display-state handler, and takes them back when it
// closes. The back key has no default action here. It must not outlive the
// runtime.
class SdlWindow {
public:
    // Throws std::runtime_error with SDL's reason when no window can be opened.
    explicit SdlWindow(Runtime& runtime, WindowOptions options = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Plays until the window is closed or quit() is called, or, with
    // maxFrames > 0, until that many frames have been played. Returns the
    // number of frames played.
    long long run(long long maxFrames = 0);
    // Plays on the real clock until the runtime's clock reaches `ms`: waits
    // for real time to get there while handling window input and drawing,
    // then moves the runtime. False when the window was closed first.
    bool playUntil(double ms);
    void quit() { _quit = true; }
    void setTitle(const std::string& title) { SDL_SetWindowTitle(_window, title.c_str()); }
    bool quitRequested() const { return _quit; }

    // Draws the stage and shows it now, unless the window shows that frame
    // already or is minimised.
    void present();
    // How many times the window was shown a new picture (or the same again
    // after it was exposed, resized or restored).
    long long presentedCount() const { return _presented; }
    const Viewport& viewport() const { return _viewport; }
    SDL_Window* window() const { return _window; }
    // The window's X11 id (for dialogs that stay above it); 0 when SDL does
    // not show it on X11.
    unsigned long x11Window() const;
    const std::shared_ptr<SdlDevice>& device() const { return _device; }
    // A rectangle of the stage in screen pixels, as the window shows the
    // stage now; none while the window is minimised.
    std::optional<Rect> screenRect(const Rect& stageRect) const;

private:
    void handle(const SDL_Event& e);
    void updateViewport();
    void setActive(bool active);
    Point storyPoint(double windowX, double windowY) const { return _viewport.toStory({windowX, windowY}); }
    bool setDisplayState(const std::string& state);
    // The runtime's time for the real time now.
    double realNow() const;

    Runtime& _runtime;
    WindowOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    std::optional<StageCanvas> _canvas;
    std::shared_ptr<SdlDevice> _device;
    Viewport _viewport;
    bool _quit = false;
    // A frame ran since the window was last drawn: the stage may have changed.
    bool _frameDue = true;
    // The window must show its picture again (exposed, resized, restored).
    bool _showDue = true;
    long long _presented = 0;
    // The texture holds a picture of the story.
    bool _hasPicture = false;
    bool _minimised = false;
    bool _active = true;
    std::optional<SDL_FingerID> _finger;
    // Runtime time = real time since _start + _offset; a stall moves the offset.
    std::chrono::steady_clock::time_point _start;
    double _offset = 0;
    std::string _scaleMode, _align;
};

} // namespace platform
