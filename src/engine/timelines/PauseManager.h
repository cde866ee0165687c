#pragma once
#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/core/display/MovieClip.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Engine;
class TimelineManager;

// Freezes a module's clips and its sounds but the music, and restarts
// exactly what it froze. A clip is left alone when a timeline holds it
// stopped (the registry), another pause holds it (`paused`), or it carries
// roll-over, press-down or release handlers (buttons and drag pieces).
// Sounds already paused by an earlier pause are left to that one.
// With `holdPlayingOnly`, a clip that stands still is left alone too, so
// that the wake cannot set playing a clip stopped on purpose (a mascot, an
// idle button, an authored stop); by default standing clips are held and
// the wake plays them on.
class PauseManager {
public:
    PauseManager(std::shared_ptr<Engine> engine, std::shared_ptr<TimelineManager> timelineManager,
                 bool pauseSounds = true, bool holdPlayingOnly = false);

    // The clips this manager holds stopped, in the order met; none until the
    // first sleep. Weak: a clip that leaves the display meanwhile is not kept.
    std::optional<std::vector<std::weak_ptr<platform::MovieClip>>> nonStoppedMovies;

    // Stops the eligible clips of `container` (itself included), or of the
    // layers "content" and "menu" when none is given, and pauses the sounds.
    // A second sleep before the wake adds to what the first one holds.
    void sleepMovie(const platform::ContainerPtr& container = nullptr);
    // The walk of one object and everything under it, parents first.
    void recursivePauseMovie(const platform::DisplayObjectPtr& object);
    // Plays every clip of the list from where it stands and resumes the
    // sounds this manager paused; the argument is not used. The list is kept.
    void wakeMovie(const platform::ContainerPtr& container = nullptr);

private:
    std::shared_ptr<TimelineManager> _timelineManager;
    // Weak: the capsule owns the engine, the module logic this manager.
    std::weak_ptr<Engine> _engine;
    bool _pauseSounds;
    bool _holdPlayingOnly;
    bool _pausedSoundsThisTime = false;
    // Between a sleep and its wake.
    bool _sleeping = false;
};

} // namespace engine
