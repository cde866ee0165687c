#pragma once
#include "platform/core/runtime/ClassRegistry.h"
#include "platform/core/runtime/ContentFiles.h"
#include "platform/core/runtime/Diagnostics.h"
#include "platform/core/runtime/Session.h"
#include "platform/core/services/DeviceServices.h"
#include "platform/core/runtime/RuntimeServices.h"
#include "platform/core/display/Stage.h"

#include <functional>
#include <memory>

namespace platform {

class MovieClip;
class Timer;
class LocalConnectionBus;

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

    const StagePtr& stage() const;
    ContentFiles& files();
    ClassRegistry& classes();
    RuntimeServices& services();
    // What this run keeps while it plays (see Session); it ends with the
    // runtime, before the display tree.
    Session& session();
    // Where this runtime's errors are reported to be shown (see Diagnostics).
    Diagnostics& diagnostics();
    // The named local connections of this runtime's movies.
    LocalConnectionBus& localConnections();
    // True on the thread that made the runtime, the frame loop's.
    bool isLoopThread() const;
    DeviceServices& device();
    // Throws std::invalid_argument for null.
    void setDevice(std::shared_ptr<DeviceServices> d);
    // What the app reads of the device (OS, screen, language, application id).
    const DeviceProfile& deviceProfile() const;
    void setDeviceProfile(DeviceProfile p);

    // Milliseconds since the runtime started.
    double now() const;
    int getTimer() const { return static_cast<int>(now()); }
    long long frameCount() const;
    // The advance phase under way (a number no other phase had), or 0.
    unsigned long long advancePhase() const;
    double frameInterval() const;

    // The clock that time budgets read (milliseconds, on the scale of now()).
    // Headless it is now(): virtual, standing still while a frame runs, so a
    // headless run does the same work per frame on any machine. The window
    // backend sets a source that reads real time at each call.
    double readClock() const;
    // Null: back to now().
    void setClockSource(std::function<double()> source);

    // Queues work to run on the frame loop's thread before the next timer or
    // frame. Safe to call from any thread (the audio thread posts sound ends).
    void post(std::function<void()> completion);
    // Runs everything queued so far (and what that queues in turn).
    void drainCompletions();

    // Moves the clock to `ms`, delivering completions, timers and frames that
    // fall due on the way, in time order.
    void advanceTo(double ms);
    void advanceBy(double ms) { advanceTo(now() + ms); }
    // Runs until `n` more frames have been played.
    void runFrames(int n);
    // The time of the next frame.
    double nextFrameTime() const;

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
    void setRenderHook(std::function<void()> hook);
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
    void noteChildRemoved();
    // Called when a frame-constructed listener is added or removed anywhere.
    void noteFrameConstructedListeners();

private:
    // The clock, the queues, the timers and what the tick keeps between
    // frames (Runtime.cpp): work on them recompiles that file only.
    struct Impl;
    // Readies one event object for delivery at `target` (the frame events
    // reuse one event for all their targets).
    static void aimAt(Event& event, const std::shared_ptr<EventDispatcher>& target);
    static void aimAt(Event& event, EventDispatcher& target);
    void fireTimer();

    std::unique_ptr<Impl> _impl;
};

} // namespace platform
