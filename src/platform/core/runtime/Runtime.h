#pragma once
#include "platform/core/runtime/ClassRegistry.h"
#include "platform/core/runtime/ContentFiles.h"
#include "platform/core/runtime/Diagnostics.h"
#include "platform/core/runtime/Session.h"
#include "platform/core/services/DeviceServices.h"
#include "platform/core/runtime/RuntimeServices.h"
#include "platform/core/display/Stage.h"

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class MovieClip;
class Timer;

struct RuntimeOptions {
    std::filesystem::path contentRoot = ".";
    int width = 800;
    int height = 600;
    double frameRate = 24;
};

// The running player: stage, clock, frame loop, timers, completion queue,
// class registry, content files and the services around them (renderer,
// fonts, sound, device, trace; see RuntimeServices). One runs at a time per
// process; the objects of the display tree and the timers reach it through
// current(). Everything else is handed the runtime, and nothing of one
// runtime outlives it or reaches the next.
//
// Everything runs on one thread. The clock only moves through advanceTo():
// the headless backend moves it by virtual milliseconds, the window backend
// by real ones. Between frames the runtime delivers queued completions and
// due timers in time order; each frame runs the tick (see tick()).
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The running instance, or null.
    static Runtime* current();
    // The running instance; throws std::logic_error when there is none.
    static Runtime& instance();

    const StagePtr& stage() const { return _stage; }
    ContentFiles& files() { return _files; }
    ClassRegistry& classes() { return _classes; }
    RuntimeServices& services() { return _services; }
    // What this run keeps while it plays (see Session); it ends with the
    // runtime, before the display tree.
    Session& session() { return _session; }
    // Where this runtime's errors are reported to be shown (see Diagnostics).
    Diagnostics& diagnostics() { return _diagnostics; }
    // True on the thread that made the runtime, the frame loop's.
    bool isLoopThread() const { return std::this_thread::get_id() == _loopThread; }
    DeviceServices& device() { return *_services.device; }
    void setDevice(std::shared_ptr<DeviceServices> d);
    // What the app reads of the device (OS, screen, language, application id).
    const DeviceProfile& deviceProfile() const { return _services.deviceProfile; }
    void setDeviceProfile(DeviceProfile p) { _services.deviceProfile = std::move(p); }

    // Milliseconds since the runtime started.
    double now() const { return _now; }
    int getTimer() const { return static_cast<int>(_now); }
    long long frameCount() const { return _frameCount; }
    // The advance phase under way (a number no other phase had), or 0.
    unsigned long long advancePhase() const { return _advancePhase; }
    double frameInterval() const { return 1000.0 / _stage->frameRate(); }

    // The clock that time budgets read (milliseconds, on the scale of now()).
    // Headless it is now(): virtual, standing still while a frame runs, so a
    // headless run does the same work per frame on any machine. The window
    // backend sets a source that reads real time at each call.
    double readClock() const { return _clockSource ? _clockSource() : _now; }
    // Null: back to now().
    void setClockSource(std::function<double()> source) { _clockSource = std::move(source); }

    // Queues work to run on the frame loop's thread before the next timer or
    // frame. Safe to call from any thread (the audio thread posts sound ends).
    void post(std::function<void()> completion);
    // Runs everything queued so far (and what that queues in turn).
    void drainCompletions();

    // Moves the clock to `ms`, delivering completions, timers and frames that
    // fall due on the way, in time order.
    void advanceTo(double ms);
    void advanceBy(double ms) { advanceTo(_now + ms); }
    // Runs until `n` more frames have been played.
    void runFrames(int n);
    // The time of the next frame.
    double nextFrameTime() const { return _nextFrameTime; }

    // One frame, in this order:
    //  1. enter-frame to every dispatcher that listens to it;
    //  2. every playing clip on display advances one frame (a clip moved by a
    //     go-to since the last tick does not advance);
    //  3. frame-constructed to every object on display, in tree order, with
    //     the listener lists taken as one snapshot before the phase;
    //  4. the frame actions written in movies (a stop, a go-to);
    //  5. the object under a pointer that did not move is found again, with
    //     the roll-outs and roll-overs due (the tree may have changed under it);
    //  6. the render hook.
    void tick();

    // Called after every tick to draw (the window backend, or screenshots).
    void setRenderHook(std::function<void()> hook) { _renderHook = std::move(hook); }
    // Called whenever the clock moves, before what falls due at that time
    // (the headless audio sink mixes up to the new time here).
    int addClockListener(std::function<void(double nowMs)> listener);
    void removeClockListener(int id);

    // Timer and enter-frame bookkeeping (used by Timer and EventDispatcher).
    void scheduleTimer(const std::shared_ptr<Timer>& timer, double due);
    void unscheduleTimer(const Timer* timer);
    void noteEnterFrameListener(const std::shared_ptr<EventDispatcher>& d);
    // Called just before a child list changes (an insertion, removal or
    // move of `child`), while the tree still shows the old order.
    void noteChildListChanging(DisplayObject& child);
    // Called when an object leaves a child list, while it is still alive.
    void noteChildRemoved() {
        for (auto* h = _heldOnRemoval; h; h = h->outer) h->holdAll();
    }
    // Called when a frame-constructed listener is added or removed anywhere.
    void noteFrameConstructedListeners() { _targetsCached = false; }

private:
    // Dispatchers a phase names by plain pointer. When named they are all on
    // display under the held stage, so they stay alive until an object leaves
    // a child list: the first such removal takes references to them all.
    struct HeldOnRemoval {
        HeldOnRemoval(Runtime& rt, EventDispatcher* const* first, EventDispatcher* const* last);
        ~HeldOnRemoval();
        HeldOnRemoval(const HeldOnRemoval&) = delete;
        HeldOnRemoval& operator=(const HeldOnRemoval&) = delete;
        void holdAll();
        Runtime& rt;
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
        explicit AdvanceWalk(Runtime& rt);
        ~AdvanceWalk();
        AdvanceWalk(const AdvanceWalk&) = delete;
        AdvanceWalk& operator=(const AdvanceWalk&) = delete;
        void takeOver();
        Runtime& rt;
        MovieClip* current = nullptr; // the clip advancing, on display until the first change
        bool tookOver = false;
        DisplayObjectPtr held;                // `current` from the first change on
        std::vector<DisplayObjectPtr> stack; // the containers still to visit
        AdvanceWalk* outer;
    };

    void setClock(double ms);
    // The frame-constructed targets and their listeners, taken before any is called.
    struct Snapshot {
        std::vector<EventDispatcher*>& targets;
        std::vector<size_t>& ends;
        std::vector<EventDispatcher::Listener*>& listeners;
        void take(EventDispatcher& o);
    };
    // Refills the cached lists from the tree (a walk that runs no outside
    // code), taking the snapshot on the way when asked.
    void cacheDisplayLists(Snapshot* snapshot);
    double nextTimerDue() const;
    void fireTimer();
    void broadcastEnterFrame();
    void advanceClips();
    void notifyFrameConstructed();
    void runFrameActions();
    // Readies one event object for delivery at `target` (the frame events
    // reuse one event for all their targets).
    static void aimAt(Event& event, const std::shared_ptr<EventDispatcher>& target);
    static void aimAt(Event& event, EventDispatcher& target);

    StagePtr _stage;
    ContentFiles _files;
    ClassRegistry _classes;
    RuntimeServices _services;
    Diagnostics _diagnostics;
    Session _session;
    std::thread::id _loopThread;
    double _now = 0;
    double _nextFrameTime;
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
    Runtime* _previous = nullptr;
};

} // namespace platform
