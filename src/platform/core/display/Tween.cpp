/*
 * Moves an object's properties a step at each enter-frame, with progress taken from the runtime's
 * clock rather than from a count of frames. to() registers the handler, step() waits out the
 * delay, records the starting values once and then interpolates, and kill() ends it by removing
 * the handler, whose presence is what running() reports.
 */
#include "platform/core/display/Tween.h"

#include "platform/core/runtime/Runtime.h"

#include <algorithm>

namespace platform {

namespace {
using Getter = double (DisplayObject::*)() const;
using Setter = void (DisplayObject::*)(double);
// Ties a target field to its getter and setter, so step() can treat all properties in one loop.
struct Property {
    std::optional<double> TweenTarget::*field;
    Getter get;
    Setter set;
};
constexpr Property kProperties[] = {
    {&TweenTarget::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
    {&TweenTarget::x, &DisplayObject::x, &DisplayObject::setX},
    {&TweenTarget::y, &DisplayObject::y, &DisplayObject::setY},
    {&TweenTarget::scaleX, &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {&TweenTarget::scaleY, &DisplayObject::scaleY, &DisplayObject::setScaleY},
};
} // namespace

std::shared_ptr<Tween> Tween::to(Runtime& runtime, const DisplayObjectPtr& object, double durationMs,
                                 TweenTarget target, double delayMs, std::function<void()> onComplete,
                                 Easing easing) {
    auto tween = std::make_shared<Tween>(Passkey{}, runtime);
    tween->_object = object;
    tween->_target = target;
    tween->_durationMs = std::max(0.0, durationMs);
    tween->_startMs = runtime.now() + std::max(0.0, delayMs);
    tween->_easing = easing ? easing : linear;
    tween->_onComplete = std::move(onComplete);
    // The tween owns its handler, so a strong pointer in it would form a cycle and keep a dropped
    // tween running.
    std::weak_ptr<Tween> weak = tween;
    tween->_frame = tween->on(Event::ENTER_FRAME, [weak](Event&) {
        if (auto t = weak.lock()) t->step();
    });
    return tween;
}

void Tween::kill() {
    // Makes repeated calls harmless, such as the destructor's after a finished move.
    if (!_frame) return;
    removeEventListener(Event::ENTER_FRAME, _frame);
    _frame.reset();
}

void Tween::step() {
    auto object = _object.lock();
    if (!object) return kill();
    const double now = _runtime.now();
    if (now < _startMs) return;
    if (!_started) {
        // The values the move starts from are those at the end of the delay.
        _started = true;
        for (const Property& p : kProperties)
            if (_target.*p.field) _from.*p.field = ((*object).*p.get)();
    }
    // No duration means the end at once, without dividing by zero. Started at 1000 for 200 ms, a
    // step at 1050 gives t = 0.25.
    const double t = _durationMs <= 0 ? 1 : std::clamp((now - _startMs) / _durationMs, 0.0, 1.0);
    const double k = _easing(t);
    for (const Property& p : kProperties)
        if (const auto& to = _target.*p.field) ((*object).*p.set)(*(_from.*p.field) + (*to - *(_from.*p.field)) * k);
    if (t < 1) return;
    kill();
    // The callback may drop the tween: it is taken out first.
    if (auto done = std::move(_onComplete)) done();
}

} // namespace platform
