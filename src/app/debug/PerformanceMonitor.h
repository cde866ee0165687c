#pragma once
#include "platform/core/display/Sprite.h"
#include "platform/core/display/TextField.h"

#include <memory>
#include <string>

namespace platform {
class Runtime;
}

namespace app {

// The development builds' overlay of memory use and frame rate: a white box
// of 250 by 100 with three lines, updated on every frame while monitoring.
// One for the run (the runtime's session holds it); hidden and deaf to the
// pointer when made.
class PerformanceMonitor : public platform::Sprite {
    struct Passkey {};

public:
    static PerformanceMonitor& getInstance(platform::Runtime& runtime);
    PerformanceMonitor(Passkey, platform::Runtime& runtime);

    // Shown at `alpha` as the topmost child of `parent`, monitoring.
    void showMonitor(const platform::ContainerPtr& parent, double alpha = 1);
    void hideMonitor();
    void startMonitoring();
    void stopMonitoring();
    bool monitoring() const { return static_cast<bool>(_frameHandler); }

    // One frame's measurement (run on every frame while monitoring).
    void update();

    const std::string& memoryLine() const;
    const std::string& maxMemoryLine() const;
    const std::string& fpsLine() const;

    const char* className() const override { return "PerformanceMonitor"; }

private:
    void build();

    platform::Runtime& _runtime;
    std::shared_ptr<platform::TextField> _memory, _maxMemoryText, _fps;
    double _maxMemory = 0;
    int _frames = 0;
    double _prevTimer = 0, _curTimer = 0;
    platform::EventHandler _frameHandler;
};

// "12.35": two decimals, whatever the locale.
std::string twoDecimals(double value);

} // namespace app
