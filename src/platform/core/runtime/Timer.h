#pragma once
#include "platform/core/events/EventDispatcher.h"

namespace platform {

// A one-shot or repeating timer on the runtime clock. Sends "timer" each time
// it fires and "timerComplete" after the last repetition. A running timer is
// kept alive by the runtime, like a started sound.
class Timer : public EventDispatcher {
public:
    // repeatCount 0: repeats until stopped.
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;

    void start();
    void stop();
    // Stops and sets the count back to 0.
    void reset();

    double delay() const { return _delay; }
    // Takes effect from the next firing.
    void setDelay(double ms);
    int repeatCount() const { return _repeatCount; }
    void setRepeatCount(int n) { _repeatCount = n; }
    int currentCount() const { return _currentCount; }
    bool running() const { return _running; }

    std::string toString() const override { return "[object Timer]"; }

protected:
    // The runtime clock the timers run on, in milliseconds.
    static double clockNow();

private:
    friend class Runtime;
    void fire();

    double _delay;
    int _repeatCount;
    int _currentCount = 0;
    bool _running = false;
    double _due = 0;
    unsigned long long _sequence = 0;
};

using TimerPtr = std::shared_ptr<Timer>;

} // namespace platform
