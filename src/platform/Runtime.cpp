#include "platform/Runtime.h"

#include "platform/MovieClip.h"
#include "platform/Timer.h"
#include "platform/Trace.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
Runtime*& currentSlot() {
    static Runtime* current = nullptr;
    return current;
}

// The clips on display, in tree order.
std::vector<MovieClipPtr> clipsOnDisplay(const StagePtr& stage) {
    std::vector<MovieClipPtr> clips;
    walkTree(stage, [&](const DisplayObjectPtr& o) {
        if (auto c = std::dynamic_pointer_cast<MovieClip>(o)) clips.push_back(c);
    });
    return clips;
}
} // namespace

Runtime::Runtime(RuntimeOptions options)
    : _stage(std::make_shared<Stage>(options.width, options.height)), _files(options.contentRoot),
      _device(std::make_shared<HeadlessDevice>()) {
    if (currentSlot()) throw std::logic_error("a runtime is already running");
    _stage->setFrameRate(options.frameRate);
    _nextFrameTime = frameInterval();
    currentSlot() = this;
}

Runtime::~Runtime() {
    // Objects torn down with the tree may still ask for the runtime. The tree
    // goes without removal events: their handlers may belong to objects that
    // are already gone.
    _timers.clear();
    _enterFrame.clear();
    _stage.reset();
    currentSlot() = nullptr;
}

Runtime* Runtime::current() { return currentSlot(); }

Runtime& Runtime::instance() {
    if (!currentSlot()) throw std::logic_error("no runtime is running");
    return *currentSlot();
}

void Runtime::setDevice(std::shared_ptr<DeviceServices> d) {
    if (!d) throw std::invalid_argument("setDevice: null device");
    _device = std::move(d);
}

void Runtime::post(std::function<void()> completion) {
    std::lock_guard lock(_queueMutex);
    _queue.push_back(std::move(completion));
}

void Runtime::drainCompletions() {
    // Bounded: work queued while draining runs too, but a completion that
    // keeps queueing itself cannot hold the loop forever.
    for (int round = 0; round < 1000; ++round) {
        std::deque<std::function<void()>> batch;
        {
            std::lock_guard lock(_queueMutex);
            if (_queue.empty()) return;
            batch.swap(_queue);
        }
        for (auto& fn : batch) guardedCall("completion", fn);
    }
}

void Runtime::setClock(double ms) {
    if (ms < _now) return;
    _now = ms;
    auto listeners = _clockListeners;
    for (auto& [id, fn] : listeners) guardedCall("clock", [&] { fn(ms); });
}

int Runtime::addClockListener(std::function<void(double)> listener) {
    int id = _nextClockListener++;
    _clockListeners.emplace_back(id, std::move(listener));
    return id;
}

void Runtime::removeClockListener(int id) {
    std::erase_if(_clockListeners, [id](const auto& p) { return p.first == id; });
}

void Runtime::scheduleTimer(const std::shared_ptr<Timer>& timer, double due) {
    unscheduleTimer(timer.get());
    timer->_due = due;
    timer->_sequence = ++_timerSequence;
    _timers.push_back({timer, due, timer->_sequence});
}

void Runtime::unscheduleTimer(const Timer* timer) {
    std::erase_if(_timers, [timer](const Scheduled& s) { return s.timer.get() == timer; });
}

double Runtime::nextTimerDue() const {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& s : _timers) best = std::min(best, s.due);
    return best;
}

void Runtime::fireTimer() {
    // The earliest due; ties go to the one scheduled first.
    auto it = std::min_element(_timers.begin(), _timers.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
    });
    if (it == _timers.end()) return;
    Scheduled s = *it;
    _timers.erase(it);
    s.timer->fire();
    // Still running and not restarted by its own handler: the next repetition.
    bool rescheduled = std::any_of(_timers.begin(), _timers.end(),
                                   [&](const Scheduled& o) { return o.timer == s.timer; });
    if (s.timer->_running && !rescheduled) scheduleTimer(s.timer, s.due + s.timer->_delay);
}

void Runtime::advanceTo(double ms) {
    while (true) {
        drainCompletions();
        double timerDue = nextTimerDue();
        double next = std::min(timerDue, _nextFrameTime);
        if (next > ms) break;
        setClock(next);
        drainCompletions();
        if (timerDue <= _nextFrameTime) {
            fireTimer();
        } else {
            double frameTime = _nextFrameTime;
            tick();
            _nextFrameTime = frameTime + frameInterval();
        }
    }
    setClock(ms);
    drainCompletions();
}

void Runtime::runFrames(int n) {
    for (int i = 0; i < n; ++i) advanceTo(_nextFrameTime);
}

void Runtime::noteEnterFrameListener(const std::shared_ptr<EventDispatcher>& d) {
    for (const auto& w : _enterFrame)
        if (w.lock() == d) return;
    _enterFrame.push_back(d);
}

void Runtime::broadcastEnterFrame() {
    std::erase_if(_enterFrame, [](const std::weak_ptr<EventDispatcher>& w) {
        auto d = w.lock();
        return !d || !d->hasEventListener(Event::ENTER_FRAME);
    });
    auto snapshot = _enterFrame;
    for (const auto& w : snapshot) {
        if (auto d = w.lock()) {
            Event e(Event::ENTER_FRAME);
            d->dispatchEvent(e);
        }
    }
}

void Runtime::tick() {
    drainCompletions();
    ++_frameCount;

    // 1. enter-frame
    broadcastEnterFrame();

    // 2. playing clips advance. Parents go first and their children are read
    // after the parent moved: children it removed are not advanced, children it
    // made are new (flagged as moved) and stay on frame 1 for this tick.
    walkTree(_stage, [](const DisplayObjectPtr& o) {
        auto clip = std::dynamic_pointer_cast<MovieClip>(o);
        if (!clip) return;
        if (clip->movedByGoto())
            clip->clearMovedByGoto();
        else
            guardedCall("advance", [&] { clip->advanceFrame(); });
    });

    // 3. frame-constructed, one snapshot for the whole phase
    struct Delivery {
        DisplayObjectPtr target;
        std::vector<EventDispatcher::ListenerPtr> listeners;
    };
    std::vector<Delivery> deliveries;
    walkTree(_stage, [&](const DisplayObjectPtr& o) {
        auto l = o->snapshotListeners(Event::FRAME_CONSTRUCTED, false);
        if (!l.empty()) deliveries.push_back({o, std::move(l)});
    });
    for (auto& d : deliveries) {
        Event e(Event::FRAME_CONSTRUCTED);
        e._target = d.target;
        e._currentTarget = d.target;
        e._phase = EventPhase::AtTarget;
        d.target->deliver(e, d.listeners);
    }

    // 4. frame actions
    for (const auto& clip : clipsOnDisplay(_stage))
        if (clip->hasPendingActions()) guardedCall("frame action", [&] { clip->runFrameActions(); });

    // 5. render
    if (_renderHook) guardedCall("render", _renderHook);
}

} // namespace platform
