#pragma once
#include "platform/core/display/MovieClip.h"
#include "platform/core/values/Value.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;
class Timeline;
struct PlayUntilOptions;
class TimelineManager;

// The wrapper through which modules and the pad drive a clip and arm it as a
// button or a drag-and-drop piece. Making one binds a new Timeline to the
// clip (replacing its `timeline` attachment); it is never put on display.
// The clip is held weakly: modules keep wrappers on the clip itself (`mcI`).
class InteractiveMovie : public platform::Object {
public:
    InteractiveMovie(const platform::MovieClipPtr& clip, std::shared_ptr<TimelineManager> timelineManager);

    // The timeline's operations of the same names; the second argument of
    // the first two is accepted and ignored.
    void GotoAndPlay(const platform::FrameRef& frame, const platform::Value& ignored = {});
    void GotoAndStop(const platform::FrameRef& frame, const platform::Value& ignored = {});
    void Play();
    void Stop();
    void GotoAndPlayUntilTheEnd(const platform::FrameRef& frame, std::function<void()> callback = nullptr);
    void GotoAndPlayUntil(PlayUntilOptions options);
    void GotoAndPlayFrame1();
    void GotoAndPlayLoop(const platform::FrameRef& frame);

    // Arms the clip as a button, a drag-and-drop piece or a toggle piece.
    // Without options, or when they lack `mc` (or give null), the wrapped
    // clip is armed, and written into the caller's record as `mc`.
    void activeMC();
    void activeMC(platform::Record& options);
    void activeDragAndDropMC();
    void activeDragAndDropMC(platform::Record& options);
    void activeDragAndDropToggleMC();
    void activeDragAndDropToggleMC(platform::Record& options);

    // The clip's `kill`, then its play-until watchers removed (a play-until
    // in progress is cancelled; the clip is not stopped).
    void kill();
    // The clip's `active` / `desactive` when it was armed; otherwise nothing.
    void active();
    void desactive();

    platform::MovieClipPtr mc() const { return _movie.lock(); }
    bool hasLabel(const std::string& label) const;
    // Hands the engine to the timeline, which then shows the clip's legends.
    void setEngine(std::shared_ptr<Engine> engine);
    const std::shared_ptr<Engine>& engine() const { return _engine; }

    std::string toString() const override { return "[object InteractiveMovie]"; }

private:
    // Writes the wrapped clip as `mc` when the record has none, then arms.
    void arm(platform::Record& options, void (*initialiser)(const platform::Record&)) const;

    std::weak_ptr<platform::MovieClip> _movie;
    std::shared_ptr<TimelineManager> _timelineManager;
    std::shared_ptr<Timeline> _timeline;
    std::shared_ptr<Engine> _engine;
};

using InteractiveMoviePtr = std::shared_ptr<InteractiveMovie>;

} // namespace engine
