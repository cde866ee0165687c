#include "engine/timers/ExtendedTimer.h"

#include "platform/core/runtime/Trace.h"

#include <algorithm>
#include <limits>

namespace engine {

ExtendedTimer::ExtendedTimer(double delay, int repeatCount) : platform::Timer(delay, repeatCount), _initialDelay(delay) {
    // Heard before any other listener, whatever its priority: each tick
    // gives the next interval its full length first. The handler lives in
    // this object's own listener list.
    addEventListener(
        platform::TimerEvent::TIMER, platform::makeHandler([this](platform::Event&) {
            _startTime = now();
            _delay = _initialDelay;
            platform::Timer::setDelay(_initialDelay);
        }),
        false, std::numeric_limits<int>::max());
}

double ExtendedTimer::now() { return clockNow(); }

void ExtendedTimer::start() {
    if (!countLeft()) return;
    _delay = _initialDelay;
    // A pause may have shortened the timer's own delay: a start is a full interval.
    platform::Timer::setDelay(_initialDelay);
    _paused = false;
    _startTime = now();
    platform::Timer::start();
}

void ExtendedTimer::pause() {
    if (!running()) return;
    _paused = true;
    stop();
    _delay = std::max(0.0, _delay - (now() - _startTime));
    platform::Timer::setDelay(_delay);
}

void ExtendedTimer::resume() {
    platform::trace("ExtendedTimer _paused", _paused);
    if (!_paused) return;
    platform::trace("ExtendedTimer currentCount", currentCount());
    platform::trace("ExtendedTimer repeatCount", repeatCount());
    if (!countLeft()) return;
    _paused = false;
    _startTime = now();
    platform::Timer::start();
}

void ExtendedTimer::setDelay(double ms) {
    platform::Timer::setDelay(ms);
    _initialDelay = ms;
}

} // namespace engine
