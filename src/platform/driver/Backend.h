#pragma once
#include <string>

namespace platform {

// What drives a runtime: it moves the runtime's clock, brings in the
// device's input and shows the frames. Two exist: the headless backend
// (virtual clock, null audio sink) and the window backend (SDL window, real
// clock, audio device, src/platform/sdl/WindowBackend.h). The driver
// (Driver.h) plays every program through one of them.
class Backend {
public:
    virtual ~Backend() = default;

    // "headless" or "window".
    virtual std::string name() const = 0;
    // Moves the runtime's clock to `ms` (never back), delivering the
    // completions, timers and frames that fall due on the way. Headless this
    // happens at once; the window waits for real time to get there, handling
    // window input and drawing meanwhile. False when play must end before
    // (the window was closed); the clock then stays where it was.
    virtual bool playUntil(double ms) = 0;
    // Why the sound of this backend cannot be heard (no audio device), or
    // empty. The headless backend mixes into its null sink by design.
    virtual std::string silentBecause() const { return {}; }
    // Names the window (headless there is none).
    virtual void setTitle(const std::string&) {}
};

} // namespace platform
