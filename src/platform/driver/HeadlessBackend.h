#pragma once
#include "platform/driver/Backend.h"

namespace platform {

class Runtime;

// Plays on the virtual clock, as fast as it can: the clock moves only when
// asked, and stands still while a frame runs. Input comes from the driver's
// script, sound is mixed into the audio engine's null sink at the same
// virtual pace, and nothing is drawn unless a screenshot is asked.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Runtime& runtime) : _runtime(runtime) {}
    std::string name() const override { return "headless"; }
    bool playUntil(double ms) override;

private:
    Runtime& _runtime;
};

} // namespace platform
