/*
 * Counts firings against a repeat limit and leaves the waiting to the runtime: start() schedules a
 * due time, stop() withdraws it, and fire() counts and dispatches.
 */
#include "platform/core/runtime/Timer.h"

#include "platform/core/runtime/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

Timer::Timer(double delayMs, int repeatCount) : _delay(std::max(1.0, delayMs)), _repeatCount(repeatCount) {
    if (repeatCount < 0) throw std::invalid_argument("Timer: negative repeat count");
}

Timer::~Timer() = default;

double Timer::clockNow() { return Runtime::instance().now(); }

void Timer::start() {
    if (_running) return;
    if (_repeatCount > 0 && _currentCount >= _repeatCount) return;
    _running = true;
    Runtime::instance().scheduleTimer(self<Timer>(), Runtime::instance().now() + _delay);
}

void Timer::stop() {
    if (!_running) return;
    _running = false;
    if (auto* rt = Runtime::current()) rt->unscheduleTimer(this);
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::setDelay(double ms) {
    // The negated test rejects NaN too; 0.25 passes and becomes 1.
    if (!(ms >= 0)) throw std::invalid_argument("Timer: negative delay");
    _delay = std::max(1.0, ms);
}

void Timer::fire() {
    auto keep = self<Timer>();
    ++_currentCount;
    bool last = _repeatCount > 0 && _currentCount >= _repeatCount;
    // Stopping before the dispatch lets a listener call reset() and start() for a new run, which a
    // later stop() would cancel. With a repeat count of 3, this happens on the third firing.
    if (last) stop();
    TimerEvent tick(TimerEvent::TIMER);
    dispatchEvent(tick);
    if (last) {
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        dispatchEvent(done);
    }
}

} // namespace platform
