#pragma once
#include "platform/core/runtime/Timer.h"

namespace engine {

// A timer that can be paused and resumed without losing the time already
// spent in the interval under way: after a resume it ticks when that
// interval's rest has passed, and every interval after a tick has the full
// delay again. Times are read from the runtime's clock.
class ExtendedTimer : public platform::Timer {
public:
    // repeatCount 0: repeats until stopped.
    explicit ExtendedTimer(double delay, int repeatCount = 0);

    // Starts a full interval, unless the repeat count is used up.
    void start();
    // Stops the timer, keeping the rest of the interval under way; only
    // while it runs.
    void pause();
    // Starts again on the kept rest; only while paused, and unless the
    // repeat count is used up (it then stays paused).
    void resume();
    // Sets the full interval and the timer's delay.
    void setDelay(double ms);

    bool paused() const { return _paused; }
    double initialDelay() const { return _initialDelay; }

    std::string toString() const override { return "[object ExtendedTimer]"; }

private:
    bool countLeft() const { return currentCount() < repeatCount() || repeatCount() == 0; }
    static double now();

    double _startTime = 0;
    double _initialDelay;
    // The length of the interval under way.
    double _delay = 0;
    bool _paused = false;
};

} // namespace engine
