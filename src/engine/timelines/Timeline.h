#pragma once
#include "engine/timelines/TimelineManager.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/display/MovieClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class TextBloc;

// Options of GotoAndPlayUntil; every key may be absent.
struct PlayUntilOptions {
    // The clip to drive instead of the bound one.
    platform::MovieClipPtr mc;
    // Start frame; absent: jump straight to the stop frame.
    std::optional<platform::FrameRef> labelPlay;
    std::optional<platform::FrameRef> labelStop;
    // Read only without `labelStop`.
    std::optional<std::string> beforeLabelStop;
    // Where to go and stop once the stop frame is reached (plain timelines).
    std::optional<platform::FrameRef> afterLabelStop;
    std::function<void()> callback;
    // The story sequencer's: the label whose step ends the walk, and what
    // runs then instead of moving on.
    std::optional<platform::FrameRef> labelLast;
    std::function<void()> labelLastCallback;
};

// Drives one timeline clip by frame watching: goes to frames and labels,
// plays stretches and calls back at their stop frame, and tells the module's
// TimelineManager which clips it stopped. With an engine it also shows and
// hides the clip's "texte_" legends. Made with `create`, which binds it to
// the clip's `timeline` attachment.
class Timeline : public platform::Object {
protected:
    struct Passkey {};

public:
    static std::shared_ptr<Timeline> create(const platform::MovieClipPtr& clip, TimelineManagerPtr manager,
                                            const std::shared_ptr<Engine>& engine = nullptr);
    Timeline(Passkey, const platform::MovieClipPtr& clip, TimelineManagerPtr manager,
             const std::shared_ptr<Engine>& engine);
    ~Timeline() override;

    // Removes the recorded watchers of the clip and of its named child clips.
    void kilListeners();
    // Calls the clip's `removeListeners` attachment when the clip has watchers.
    void removeListeners(const platform::MovieClipPtr& clip);

    void GotoAndStop(const platform::FrameRef& frame);
    void Stop();
    void Play();
    void GotoAndPlay(const platform::FrameRef& frame);
    void GotoAndPlayFrame1();
    void GotoAndPlayLoop(const platform::FrameRef& frame);
    void GotoAndPlayUntilTheEnd(const platform::FrameRef& frame, std::function<void()> callback = nullptr);
    virtual void GotoAndPlayUntil(PlayUntilOptions p);

    static bool hasLabel(const platform::MovieClipPtr& clip, const std::string& name);
    static std::optional<platform::FrameLabel> getFrameLabelByName(const platform::MovieClipPtr& clip,
                                                                   const std::string& name);
    static std::optional<platform::FrameLabel> getFrameLabel(const platform::MovieClipPtr& clip, int frame);
    // The label's frame, or -1 (traced) when the clip lacks it.
    static std::int32_t turnLabelIntoFrame(const platform::MovieClipPtr& clip, const std::string& name);
    // Position of the first label of that name; the number of labels when none.
    static std::int32_t getPosFrameLabelByName(const platform::MovieClipPtr& clip, const std::string& name);

    // The text id of a legend placeholder "texte_" + id + "$" + style suffix
    // ("" when the name holds none).
    static std::string legendTextId(const std::string& placeholderName);
    void legendesMediasShow();
    void legendesMediasHide();

    platform::MovieClipPtr movie() const { return _movie.lock(); }
    void setEngine(const std::shared_ptr<Engine>& engine) { _engine = engine; }
    const TimelineManagerPtr& timelineManager() const { return _timelineManager; }
    const std::vector<std::shared_ptr<TextBloc>>& legendesMedias() const { return _legendesMedias; }

    // Unbinds the timeline from its clip for good.
    virtual void destroy();

    std::string toString() const override { return "[object Timeline]"; }

protected:
    // One play-until, resolved: the watchers, the clip's `removeListeners`
    // operation, the go-to and the registry. The hooks let the story
    // sequencer run its own steps at the start and stop frames.
    struct PlayUntilPlan {
        platform::MovieClipPtr target;
        bool played = false;
        std::int32_t start = 0;
        std::int32_t stop = 0;
        bool hideLegends = false;
        // The legends are shown at the stop frame also when there was a start.
        bool legendsAtStop = false;
        // Whether the clip's `removeListeners` attachment is written, so
        // that Stop, Play and the go-tos cancel this play.
        bool cancellable = true;
        // How the clip stops at the stop frame (default: where it is).
        std::function<void(const platform::MovieClipPtr&)> stopClip;
        // After the clip stopped and was registered.
        std::function<void()> atStop;
        // At the start frame: before the legends are shown, and before the
        // stop watcher is installed.
        std::function<void()> atStartFirst;
        std::function<void()> atStartHook;
        // Right after the jump of a step without start frame.
        std::function<void()> afterJump;
    };
    // The plan's target (`mc`, else the bound clip, whose watchers go
    // first), `played` and start frame; no target when there is no clip.
    PlayUntilPlan basePlan(const PlayUntilOptions& p);
    void runPlayUntil(PlayUntilPlan plan);
    // Binds the new timeline to its clip (the clip's `timeline` attachment).
    void bind();
    // A frame given by number, or a label's frame (-1, traced, when missing).
    static std::int32_t frameOf(const platform::MovieClipPtr& clip, const platform::FrameRef& frame);
    // Goes to the frame and plays or stops; a frame below 1 (a missing
    // label) leaves the clip as it is, playing or not.
    static void goTo(const platform::MovieClipPtr& clip, const platform::FrameRef& frame, bool play);
    // A frame-constructed listener on `clip` that calls `act` with itself at
    // every notification.
    using WatchAction = std::function<void(const platform::EventHandler& self)>;
    static platform::EventHandler makeWatcher(WatchAction act);
    static void install(const platform::MovieClipPtr& clip, const platform::EventHandler& watcher);
    static void uninstall(const platform::MovieClipPtr& clip, const platform::EventHandler& watcher);
    static void record(const platform::MovieClipPtr& clip, const platform::EventHandler& watcher);
    static bool hasWatchers(const platform::MovieClipPtr& clip);
    std::shared_ptr<Timeline> selfPtr() { return self<Timeline>(); }
    std::shared_ptr<Engine> engine() const { return _engine.lock(); }

    // Held weakly: the display tree owns the clip, and the clip owns its
    // newest timeline through its attachment.
    std::weak_ptr<platform::MovieClip> _movie;
    TimelineManagerPtr _timelineManager;
    std::weak_ptr<Engine> _engine;
    std::vector<std::shared_ptr<TextBloc>> _legendesMedias;
};

using TimelinePtr = std::shared_ptr<Timeline>;

} // namespace engine
