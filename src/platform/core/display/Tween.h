#pragma once
#include "platform/core/display/DisplayObject.h"
#include "platform/core/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {

class Runtime;

// The display properties a tween moves; those left empty stay as they are.
struct TweenTarget {
    // Each has its default so that a target names only what it moves.
    std::optional<double> alpha = std::nullopt, x = std::nullopt, y = std::nullopt, scaleX = std::nullopt,
                          scaleY = std::nullopt;
};

// Moves display properties of one object from their values when the delay
// ends to the target values over a duration, on the runtime's clock (read at
// each enter-frame, so headless runs repeat exactly), then calls back once.
// Whoever starts a tween holds it: a tween dropped, or killed, stops where it
// is and never calls back. It holds its object weakly.
class Tween : public EventDispatcher {
    struct Passkey {};

public:
    using Easing = double (*)(double);
    static double linear(double t) { return t; }
    static double easeOut(double t) { return 1 - (1 - t) * (1 - t); }

    static std::shared_ptr<Tween> to(Runtime& runtime, const DisplayObjectPtr& object, double durationMs,
                                     TweenTarget target, double delayMs = 0, std::function<void()> onComplete = {},
                                     Easing easing = linear);
    Tween(Passkey, Runtime& runtime) : _runtime(runtime) {}
    ~Tween() override { kill(); }

    void kill();
    bool running() const { return static_cast<bool>(_frame); }

    std::string toString() const override { return "[object Tween]"; }

private:
    void step();

    Runtime& _runtime;
    std::weak_ptr<DisplayObject> _object;
    TweenTarget _target, _from;
    double _startMs = 0, _durationMs = 0;
    bool _started = false;
    Easing _easing = linear;
    std::function<void()> _onComplete;
    EventHandler _frame;
};

using TweenPtr = std::shared_ptr<Tween>;

} // namespace platform
