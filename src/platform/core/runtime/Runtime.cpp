#include "platform/core/runtime/Runtime.h"

#include "platform/core/display/MovieClip.h"
#include "platform/core/runtime/LocalConnection.h"
#include "platform/core/runtime/Timer.h"
#include "platform/core/runtime/Trace.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {
// Atomic: the trace asks for it from any thread (see Trace::write).
std::atomic<Runtime*>& currentSlot() {
    static std::atomic<Runtime*> current{nullptr};
    return current;
}

// The walks are bound by loads from objects spread over the heap: asking
// for the next ones early lets those loads overlap.
inline void prefetch(const void* p) { __builtin_prefetch(p); }

// Visits the containers from `root` down, parents before children, bottom to
// top. A container's children are read when it is reached, after `fn` ran on
// it, so `fn` may change the tree as it goes.
// Puts the container children of `o` on the stack, so the first is taken next.
void pushContainerChildren(DisplayObject& o, std::vector<DisplayObjectPtr>& stack) {
    const auto& kids = o.asContainer()->children();
    for (const auto& k : kids) prefetch(k.get());
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if ((*it)->asContainer()) stack.push_back(*it);
}

// Goes on with the visit below from a stack of containers still to visit.
template <class Fn>
void visitStackedContainers(std::vector<DisplayObjectPtr>& stack, Fn&& fn) {
    while (!stack.empty()) {
        DisplayObjectPtr o = std::move(stack.back());
        stack.pop_back();
        fn(o);
        pushContainerChildren(*o, stack);
    }
}

template <class Fn>
void visitContainers(const DisplayObjectPtr& root, std::vector<DisplayObjectPtr>& stack, Fn&& fn) {
    stack.clear();
    stack.push_back(root);
    visitStackedContainers(stack, fn);
}

// The same order for walks that run no outside code (and so cannot change
// the tree): no reference is taken to what is only looked at.
template <class Fn>
void visitTreeWithoutChanges(DisplayObject* root, std::vector<DisplayObject*>& stack, Fn&& fn) {
    stack.clear();
    stack.push_back(root);
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        const size_t n = stack.size();
        if (n >= 1) stack[n - 1]->prefetchLists();
        if (n >= 3) stack[n - 3]->prefetchTypes();
        fn(*o);
        if (auto* c = o->asContainer()) {
            const auto& kids = c->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
                prefetch(it->get());
                stack.push_back(it->get());
            }
        }
    }
}

// Takes a buffer from its slot for the length of a phase and gives it back
// empty with its capacity, so nothing stays alive through it.
template <class T>
struct Borrowed {
    explicit Borrowed(std::vector<T>& from) : slot(from), v(std::move(from)) { v.clear(); }
    ~Borrowed() {
        v.clear();
        if (slot.capacity() < v.capacity()) slot = std::move(v);
    }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    std::vector<T>& slot;
    std::vector<T> v;
};
} // namespace

struct Runtime::Impl {
    Impl(Runtime& owner, RuntimeOptions& options)
        : self(owner), _stage(std::make_shared<Stage>(options.width, options.height)), _files(options.contentRoot) {}

    // Dispatchers a phase names by plain pointer. When named they are all on
    // display under the held stage, so they stay alive until an object leaves
    // a child list: the first such removal takes references to them all.
    struct HeldOnRemoval {
        HeldOnRemoval(Impl& rt, EventDispatcher* const* first, EventDispatcher* const* last);
        ~HeldOnRemoval();
        HeldOnRemoval(const HeldOnRemoval&) = delete;
        HeldOnRemoval& operator=(const HeldOnRemoval&) = delete;
        void holdAll();
        Impl& rt;
        EventDispatcher* const* first;
        EventDispatcher* const* last;
        bool holding = false;
        std::vector<std::shared_ptr<Object>> held;
        HeldOnRemoval* outer;
    };

    // The advance phase as it walks the cached clips: the first change to
    // the tree it sees rebuilds, from the tree as it still stands, what the
    // walk over child lists would hold at that point, and the walk goes on
    // that way.
    struct AdvanceWalk {
        explicit AdvanceWalk(Impl& rt);
        ~AdvanceWalk();
        AdvanceWalk(const AdvanceWalk&) = delete;
        AdvanceWalk& operator=(const AdvanceWalk&) = delete;
        void takeOver();
        Impl& rt;
        MovieClip* current = nullptr; // the clip advancing, on display until the first change
        bool tookOver = false;
        DisplayObjectPtr held;                // `current` from the first change on
        std::vector<DisplayObjectPtr> stack; // the containers still to visit
        AdvanceWalk* outer;
    };

    // The frame-constructed targets and their listeners, taken before any is called.
    struct Snapshot {
        std::vector<EventDispatcher*>& targets;
        std::vector<size_t>& ends;
        std::vector<EventDispatcher::Listener*>& listeners;
        void take(EventDispatcher& o);
    };

    void setClock(double ms);
    // Refills the cached lists from the tree (a walk that runs no outside
    // code), taking the snapshot on the way when asked.
    void cacheDisplayLists(Snapshot* snapshot);
    double nextTimerDue() const;
    void broadcastEnterFrame();
    void advanceClips();
    void notifyFrameConstructed();
    void runFrameActions();

    Runtime& self;
    StagePtr _stage;
    ContentFiles _files;
    ClassRegistry _classes;
    RuntimeServices _services{[this](std::function<void()> fn) { self.post(std::move(fn)); }};
    Diagnostics _diagnostics;
    Session _session;
    LocalConnectionBus _localConnections{self};
    std::thread::id _loopThread;
    double _now = 0;
    double _nextFrameTime = 0;
    long long _frameCount = 0;

    std::mutex _queueMutex;
    std::deque<std::function<void()>> _queue;

    struct Scheduled {
        std::shared_ptr<Timer> timer;
        double due;
        unsigned long long sequence;
    };
    std::vector<Scheduled> _timers;
    unsigned long long _timerSequence = 0;

    struct EnterFrameEntry {
        std::weak_ptr<EventDispatcher> ref;
        const void* at; // where it lives, only to ask for its memory early: never followed
    };
    std::vector<EnterFrameEntry> _enterFrame;
    // Buffers the tick borrows so that a frame allocates nothing once warm
    // (a nested tick, should a handler run one, finds them taken and makes its own).
    std::vector<DisplayObjectPtr> _walkBuffer;
    std::vector<DisplayObject*> _pureWalkBuffer;
    // The clips on display and the objects on display that listen to
    // frame-constructed, in tree order; valid while the flags say so. Named
    // by plain pointer: each is held by its parent until a change to a child
    // list, and that change clears the flags first.
    std::vector<MovieClip*> _cachedClips;
    std::vector<DisplayObject*> _cachedTargets;
    bool _clipsCached = false;
    bool _targetsCached = false;
    AdvanceWalk* _advanceWalks = nullptr; // innermost first
    unsigned long long _advancePhase = 0;
    std::vector<MovieClip*> _advanceBuffer;
    std::vector<EventDispatcher*> _targetBuffer;
    HeldOnRemoval* _heldOnRemoval = nullptr; // innermost first (a handler may run a nested tick)
    std::vector<DisplayObjectPtr> _clipBuffer;
    std::vector<size_t> _endBuffer;
    std::vector<EventDispatcher::Listener*> _listenerBuffer;
    std::vector<std::pair<int, std::function<void(double)>>> _clockListeners;
    int _nextClockListener = 1;
    std::function<void()> _renderHook;
    std::function<double()> _clockSource;
};

Runtime::Runtime(RuntimeOptions options) : _impl(std::make_unique<Impl>(*this, options)) {
    if (currentSlot()) throw std::logic_error("a runtime is already running");
    _impl->_loopThread = std::this_thread::get_id();
    _impl->_stage->setFrameRate(options.frameRate);
    // The stage redraws through this runtime's device, whichever is wired.
    _impl->_stage->setRefreshHandler([this] { device().refresh(); });
    // The focused field's caret blinks on this runtime's clock.
    _impl->_stage->setClock([this] { return now(); });
    _impl->_nextFrameTime = frameInterval();
    currentSlot() = this;
}

Runtime::~Runtime() {
    // Objects torn down with the tree may still ask for the runtime. The tree
    // goes without removal events: their handlers may belong to objects that
    // are already gone.
    _impl->_timers.clear();
    _impl->_enterFrame.clear();
    _impl->_session.clear();
    _impl->_stage->setRefreshHandler(nullptr); // whoever still holds the stage
    _impl->_stage->setClock(nullptr);
    _impl->_stage.reset();
    // Then the services, sound first.
    _impl->_services.release();
    currentSlot() = nullptr;
}

Runtime* Runtime::current() { return currentSlot(); }

Runtime& Runtime::instance() {
    Runtime* rt = currentSlot();
    if (!rt) throw std::logic_error("no runtime is running");
    return *rt;
}

void Runtime::setDevice(std::shared_ptr<DeviceServices> d) {
    if (!d) throw std::invalid_argument("setDevice: null device");
    _impl->_services.setDevice(std::move(d));
}

const StagePtr& Runtime::stage() const { return _impl->_stage; }
ContentFiles& Runtime::files() { return _impl->_files; }
ClassRegistry& Runtime::classes() { return _impl->_classes; }
RuntimeServices& Runtime::services() { return _impl->_services; }
Session& Runtime::session() { return _impl->_session; }
Diagnostics& Runtime::diagnostics() { return _impl->_diagnostics; }
LocalConnectionBus& Runtime::localConnections() { return _impl->_localConnections; }
bool Runtime::isLoopThread() const { return std::this_thread::get_id() == _impl->_loopThread; }
DeviceServices& Runtime::device() { return _impl->_services.device(); }
const DeviceProfile& Runtime::deviceProfile() const { return _impl->_services.deviceProfile(); }
void Runtime::setDeviceProfile(DeviceProfile p) { _impl->_services.setDeviceProfile(std::move(p)); }
double Runtime::now() const { return _impl->_now; }
long long Runtime::frameCount() const { return _impl->_frameCount; }
unsigned long long Runtime::advancePhase() const { return _impl->_advancePhase; }
double Runtime::frameInterval() const { return 1000.0 / _impl->_stage->frameRate(); }
double Runtime::readClock() const { return _impl->_clockSource ? _impl->_clockSource() : _impl->_now; }
void Runtime::setClockSource(std::function<double()> source) { _impl->_clockSource = std::move(source); }
double Runtime::nextFrameTime() const { return _impl->_nextFrameTime; }
void Runtime::setRenderHook(std::function<void()> hook) { _impl->_renderHook = std::move(hook); }

void Runtime::noteChildRemoved() {
    for (auto* h = _impl->_heldOnRemoval; h; h = h->outer) h->holdAll();
}

void Runtime::noteFrameConstructedListeners() { _impl->_targetsCached = false; }

void Runtime::post(std::function<void()> completion) {
    std::lock_guard lock(_impl->_queueMutex);
    _impl->_queue.push_back(std::move(completion));
}

void Runtime::drainCompletions() {
    // Bounded: work queued while draining runs too, but a completion that
    // keeps queueing itself cannot hold the loop forever.
    for (int round = 0; round < 1000; ++round) {
        std::unique_lock lock(_impl->_queueMutex);
        if (_impl->_queue.empty()) return;
        std::deque<std::function<void()>> batch; // made only when there is work: a deque allocates
        batch.swap(_impl->_queue);
        lock.unlock();
        for (auto& fn : batch) guardedCall("completion", fn);
    }
}

void Runtime::Impl::setClock(double ms) {
    if (ms < _now) return;
    _now = ms;
    auto listeners = _clockListeners;
    // No structured binding here: clang 14 (the fuzz build) cannot capture one.
    for (auto& listener : listeners) guardedCall("clock", [&] { listener.second(ms); });
}

int Runtime::addClockListener(std::function<void(double)> listener) {
    int id = _impl->_nextClockListener++;
    _impl->_clockListeners.emplace_back(id, std::move(listener));
    return id;
}

void Runtime::removeClockListener(int id) {
    std::erase_if(_impl->_clockListeners, [id](const auto& p) { return p.first == id; });
}

void Runtime::scheduleTimer(const std::shared_ptr<Timer>& timer, double due) {
    unscheduleTimer(timer.get());
    timer->_due = due;
    timer->_sequence = ++_impl->_timerSequence;
    _impl->_timers.push_back({timer, due, timer->_sequence});
}

void Runtime::unscheduleTimer(const Timer* timer) {
    std::erase_if(_impl->_timers, [timer](const Impl::Scheduled& s) { return s.timer.get() == timer; });
}

double Runtime::Impl::nextTimerDue() const {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& s : _timers) best = std::min(best, s.due);
    return best;
}

void Runtime::fireTimer() {
    // The earliest due; ties go to the one scheduled first.
    auto it = std::min_element(_impl->_timers.begin(), _impl->_timers.end(), [](const Impl::Scheduled& a, const Impl::Scheduled& b) {
        return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
    });
    if (it == _impl->_timers.end()) return;
    Impl::Scheduled s = *it;
    _impl->_timers.erase(it);
    s.timer->fire();
    // Still running and not restarted by its own handler: the next repetition.
    bool rescheduled = std::any_of(_impl->_timers.begin(), _impl->_timers.end(),
                                   [&](const Impl::Scheduled& o) { return o.timer == s.timer; });
    if (s.timer->_running && !rescheduled) scheduleTimer(s.timer, s.due + s.timer->_delay);
}

void Runtime::advanceTo(double ms) {
    while (true) {
        drainCompletions();
        double timerDue = _impl->nextTimerDue();
        double next = std::min(timerDue, _impl->_nextFrameTime);
        if (next > ms) break;
        _impl->setClock(next);
        drainCompletions();
        if (timerDue <= _impl->_nextFrameTime) {
            fireTimer();
        } else {
            double frameTime = _impl->_nextFrameTime;
            tick();
            _impl->_nextFrameTime = frameTime + frameInterval();
        }
    }
    _impl->setClock(ms);
    drainCompletions();
}

void Runtime::runFrames(int n) {
    for (int i = 0; i < n; ++i) advanceTo(_impl->_nextFrameTime);
}

void Runtime::noteEnterFrameListener(const std::shared_ptr<EventDispatcher>& d) {
    for (const auto& e : _impl->_enterFrame)
        if (e.ref.lock() == d) return;
    _impl->_enterFrame.push_back({d, d.get()});
}

Runtime::Impl::HeldOnRemoval::HeldOnRemoval(Impl& runtime, EventDispatcher* const* begin, EventDispatcher* const* end)
    : rt(runtime), first(begin), last(end), outer(runtime._heldOnRemoval) {
    rt._heldOnRemoval = this;
}

Runtime::Impl::HeldOnRemoval::~HeldOnRemoval() { rt._heldOnRemoval = outer; }

void Runtime::Impl::HeldOnRemoval::holdAll() {
    if (holding) return; // once held, later removals cannot reach them
    holding = true;
    held.reserve(static_cast<size_t>(last - first));
    for (auto* p = first; p != last; ++p) held.push_back((*p)->shared_from_this());
}

void Runtime::aimAt(Event& event, EventDispatcher& target) {
    event._target = target.weak_from_this();
    event._currentIsTarget = true;
    event._phase = EventPhase::AtTarget;
    event._stopped = event._stoppedImmediate = event._prevented = false;
}

void Runtime::aimAt(Event& event, const std::shared_ptr<EventDispatcher>& target) {
    event._target = target;
    event._currentIsTarget = true;
    event._phase = EventPhase::AtTarget;
    event._stopped = event._stoppedImmediate = event._prevented = false;
}

void Runtime::Impl::broadcastEnterFrame() {
    // A broadcast: each listening dispatcher hears it at target, on display or
    // not; no capture or bubbling through ancestors. Dispatchers that start
    // listening during the phase are first reached at the next tick.
    Borrowed<EventDispatcher::Listener*> listeners(_listenerBuffer);
    Event e(Event::ENTER_FRAME);
    bool gaps = false;
    const size_t count = _enterFrame.size();
    for (size_t i = 0; i < count && i < _enterFrame.size(); ++i) {
        if (i + 4 < _enterFrame.size()) prefetch(_enterFrame[i + 4].at);
        std::shared_ptr<EventDispatcher> d = _enterFrame[i].ref.lock();
        listeners.v.clear();
        if (!d || !d->appendListeners(Event::ENTER_FRAME, false, listeners.v)) {
            if (!d || !d->hasEventListener(Event::ENTER_FRAME)) {
                _enterFrame[i].ref.reset();
                gaps = true;
            }
            continue;
        }
        aimAt(e, d);
        d->holdListeners();
        d->deliver(e, listeners.v.data(), listeners.v.data() + listeners.v.size());
        d->releaseListeners();
    }
    if (gaps) std::erase_if(_enterFrame, [](const EnterFrameEntry& entry) { return entry.ref.expired(); });
}

Runtime::Impl::AdvanceWalk::AdvanceWalk(Impl& runtime) : rt(runtime), outer(runtime._advanceWalks) {
    rt._advanceWalks = this;
}

Runtime::Impl::AdvanceWalk::~AdvanceWalk() { rt._advanceWalks = outer; }

void Runtime::Impl::AdvanceWalk::takeOver() {
    if (tookOver || !current) return;
    tookOver = true;
    // Nothing has changed yet: `current` is on display, and each container on
    // its path still has the children the walk over child lists read. That
    // walk would hold, bottom to top, the containers after the path at each
    // level, from the stage down.
    held = std::static_pointer_cast<DisplayObject>(current->shared_from_this());
    std::vector<DisplayObjectPtr> path; // from `current` up to just below the stage
    for (DisplayObjectPtr o = held; o && o.get() != rt._stage.get(); o = o->parent()) path.push_back(o);
    DisplayObjectContainer* level = rt._stage.get();
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const auto& kids = level->children();
        for (auto k = kids.rbegin(); k != kids.rend() && k->get() != it->get(); ++k)
            if ((*k)->asContainer()) stack.push_back(*k);
        level = (*it)->asContainer();
    }
}

void Runtime::noteChildListChanging(DisplayObject& child) {
    if (child.asContainer()) {
        // Clips may come, go or change order: the walk of the advance phase
        // leaves the cached list before anything changes.
        for (auto* w = _impl->_advanceWalks; w; w = w->outer) w->takeOver();
        _impl->_clipsCached = false;
        _impl->_targetsCached = false;
    } else if (child.hasEventListener(Event::FRAME_CONSTRUCTED)) {
        _impl->_targetsCached = false;
    }
}

void Runtime::Impl::cacheDisplayLists(Snapshot* snapshot) {
    _cachedClips.clear();
    _cachedTargets.clear();
    Borrowed<DisplayObject*> stack(_pureWalkBuffer);
    visitTreeWithoutChanges(_stage.get(), stack.v, [&](DisplayObject& o) {
        if (MovieClip* clip = o.asMovieClip()) _cachedClips.push_back(clip);
        if (!o.hasEventListener(Event::FRAME_CONSTRUCTED)) return;
        _cachedTargets.push_back(&o);
        if (snapshot) snapshot->take(o);
    });
    _clipsCached = _targetsCached = true;
}

void Runtime::Impl::Snapshot::take(EventDispatcher& o) {
    if (!o.appendListeners(Event::FRAME_CONSTRUCTED, false, listeners)) return;
    targets.push_back(&o);
    o.holdListeners(); // its part of the snapshot stays valid until it is delivered
    ends.push_back(listeners.size());
}

void Runtime::Impl::advanceClips() {
    // Parents go first and their children are read after the parent moved:
    // children it removed are not advanced, children it made are new (flagged
    // as moved) and stay on frame 1 for this tick.
    // Named by the tick's number, so that a tick a handler runs inside this
    // phase has a phase of its own.
    const auto phase = static_cast<unsigned long long>(_frameCount);
    struct Restore {
        unsigned long long& slot;
        unsigned long long outer;
        ~Restore() { slot = outer; }
    } restore{_advancePhase, std::exchange(_advancePhase, phase)};
    auto advance = [phase](MovieClip& clip) { clip.takeAdvanceStep(phase); };
    Borrowed<DisplayObjectPtr> stack(_walkBuffer);
    if (!_clipsCached) {
        visitContainers(_stage, stack.v, [&](const DisplayObjectPtr& o) {
            if (MovieClip* clip = o->asMovieClip()) advance(*clip);
        });
        return;
    }
    // While the tree stays as cached, its clips in tree order are the walk's
    // clips (the other containers it meets do nothing). A copy: a nested
    // tick may refill the cache.
    Borrowed<MovieClip*> clips(_advanceBuffer);
    clips.v.assign(_cachedClips.begin(), _cachedClips.end());
    AdvanceWalk walk(*this);
    const size_t n = clips.v.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + 4 < n) prefetch(clips.v[i + 4]);
        walk.current = clips.v[i];
        advance(*walk.current);
        if (walk.tookOver) break;
    }
    if (!walk.tookOver) return;
    stack.v = std::move(walk.stack);
    pushContainerChildren(*walk.held, stack.v);
    walk.held.reset();
    visitStackedContainers(stack.v, [&](const DisplayObjectPtr& o) {
        if (MovieClip* clip = o->asMovieClip()) advance(*clip);
    });
}

void Runtime::Impl::notifyFrameConstructed() {
    // One snapshot of targets and listeners for the whole phase.
    Borrowed<EventDispatcher*> targets(_targetBuffer);
    Borrowed<size_t> ends(_endBuffer);
    Borrowed<EventDispatcher::Listener*> listeners(_listenerBuffer);
    Snapshot snapshot{targets.v, ends.v, listeners.v};
    if (!_clipsCached || !_targetsCached) {
        cacheDisplayLists(&snapshot);
    } else {
        const size_t n = _cachedTargets.size();
        for (size_t i = 0; i < n; ++i) {
            if (i + 4 < n) _cachedTargets[i + 4]->prefetchLists();
            snapshot.take(*_cachedTargets[i]);
        }
    }
    // The targets are on display: held only once a handler takes an object off a child list.
    HeldOnRemoval hold(*this, targets.v.data(), targets.v.data() + targets.v.size());
    Event e(Event::FRAME_CONSTRUCTED);
    auto* const all = listeners.v.data();
    size_t begin = 0;
    for (size_t i = 0; i < targets.v.size(); ++i) {
        EventDispatcher& target = *targets.v[i];
        aimAt(e, target);
        target.deliver(e, all + begin, all + ends.v[i]);
        target.releaseListeners();
        begin = ends.v[i];
    }
}

void Runtime::Impl::runFrameActions() {
    // The clips on display as the phase begins. A clip with nothing written
    // on its frame is settled in a loop that runs no outside code; the
    // others are held and run after it.
    Borrowed<DisplayObjectPtr> clips(_clipBuffer);
    if (!_clipsCached) cacheDisplayLists(nullptr);
    for (MovieClip* clip : _cachedClips) {
        if (!clip->hasPendingActions()) continue;
        if (clip->hasActionsOnCurrentFrame())
            clips.v.push_back(std::static_pointer_cast<DisplayObject>(clip->shared_from_this()));
        else
            clip->runFrameActions();
    }
    for (const auto& o : clips.v) {
        MovieClip* clip = o->asMovieClip();
        if (clip->hasPendingActions()) guardedCall("frame action", [clip] { clip->runFrameActions(); });
    }
}

void Runtime::tick() {
    const StagePtr stage = _impl->_stage; // the root under which the phases name objects by plain pointer
    drainCompletions();
    ++_impl->_frameCount;
    _impl->broadcastEnterFrame();        // 1. enter-frame
    _impl->advanceClips();               // 2. playing clips advance
    _impl->notifyFrameConstructed();     // 3. frame-constructed
    _impl->runFrameActions();            // 4. frame actions
    guardedCall("pointer", [&stage] { stage->recheckPointer(); }); // 5. what lies under the pointer
    if (_impl->_renderHook) guardedCall("render", _impl->_renderHook); // 6. render
}

} // namespace platform
