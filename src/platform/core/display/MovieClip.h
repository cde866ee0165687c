#pragma once
#include "platform/core/display/Sprite.h"
#include "platform/core/display/TimelineDef.h"

#include <variant>

namespace platform {

// A frame given by number (1-based) or by label.
using FrameRef = std::variant<int, std::string>;

// A sprite with a timeline: numbered frames, labels, children placed per frame
// and a playhead. A new clip stands on frame 1 and plays.
//
// Sounds written on a frame start with that frame's actions (so only on
// display): an event sound plays to its end. A stream plays while the clip
// plays over the stream's frames: it starts from its beginning on its first
// frame, and from the time of the frame when the clip plays on (or goes) to
// a later one of its frames; it ends when the clip stops, when the playhead
// leaves those frames, or (through the layer that plays it) when the clip
// leaves the display.
class MovieClip : public Sprite {
public:
    explicit MovieClip(TimelineDefPtr timeline = nullptr);
    // Makes a clip and builds its frame 1 at once (children exist on return).
    static std::shared_ptr<MovieClip> create(TimelineDefPtr timeline);
    // Builds frame 1 if that has not happened yet (clips made with make_shared).
    void ensureConstructed();

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const { return _def ? _def->totalFrames : 1; }
    const std::vector<FrameLabel>& currentLabels() const;
    // The label written exactly on the current frame, or "" (of two, the first).
    std::string currentFrameLabel() const;
    // The label of the last labelled frame at or before the current one, or ""
    // (of two on that frame, the first).
    std::string currentLabel() const;
    std::optional<int> frameOfLabel(const std::string& label) const;
    bool isPlaying() const { return _playing; }

    // The clip's own enabled flag: the platform itself does not consult it;
    // the interactive clips of the engine react only while it is set.
    bool enabled() const { return _enabled; }
    void setEnabled(bool v) { _enabled = v; }

    void play() { _playing = true; }
    // Stops the playhead and the streams the clip plays.
    void stop();
    // Ends every sound the timeline started, event sounds too (for an
    // unload that stops the movie).
    void stopSounds();
    // Go-to moves the playhead and rebuilds the children at once; the clip
    // does not advance on the next tick. An unknown label throws
    // std::invalid_argument naming it; frame numbers are clamped.
    void gotoAndStop(const FrameRef& frame);
    void gotoAndPlay(const FrameRef& frame);
    void nextFrame();
    void prevFrame();

    const TimelineDefPtr& timelineDef() const { return _def; }
    const char* className() const override { return "MovieClip"; }
    MovieClip* asMovieClip() override { return this; }

    // Runtime hooks (the tick): one frame forward, looping after the last;
    // and the actions written on the frame last entered. A clip just built
    // counts as moved by a go-to (to frame 1) until the next tick.
    void advanceFrame();
    void runFrameActions();
    bool movedByGoto() const { return _movedByGoto; }
    // The clip's step in the advance phase `phase` (see Runtime::advancePhase):
    // one frame forward, unless a go-to moved it since the last tick.
    void takeAdvanceStep(unsigned long long phase) {
        _advancedIn = phase;
        if (_movedByGoto)
            _movedByGoto = false;
        else
            guardedCall("advance", [this] { advanceFrame(); });
    }
    bool hasPendingActions() const { return _actionsPending; }
    // Whether the timeline has an action or a sound written on the current frame.
    bool hasActionsOnCurrentFrame() const;

private:
    int resolveFrame(const FrameRef& frame) const;
    void goTo(int frame, bool play);
    void enterFrame(int frame);
    void constructFrame();
    struct PlacedChild {
        std::shared_ptr<DisplayObject> child;
        int appliedKey = -1;
        std::weak_ptr<DisplayObject> appliedMask; // the mask the timeline set last
    };
    void applyMasks(const std::vector<std::size_t>& masked);
    void startFrameSounds();
    // Ends the streams that do not play over `frame` (all of them for 0).
    void endStreams(int frame);
    void applyKey(PlacedChild& pc, const Placement& p, int frame);
    // Both stop, answering false, when a handler they run sends the clip to
    // another frame (`entries` is the frame count when the construction began).
    bool removeLeaving(std::vector<DisplayObjectPtr>& leaving, unsigned entries);
    bool addEntering(std::vector<std::size_t>& entering, int frame, unsigned entries);
    // The index of a child, looked for from `from` on first; -1 when it is none.
    int indexFrom(const DisplayObject* child, int from) const;

    TimelineDefPtr _def;
    int _currentFrame = 1;
    bool _playing = true;
    bool _enabled = true;
    bool _movedByGoto = false;
    bool _actionsPending = false;
    bool _constructed = false;
    unsigned _frameEntries = 0;          // frames entered so far, to tell a go-to made meanwhile
    unsigned long long _advancedIn = 0; // the advance phase that last reached the clip
    std::vector<PlacedChild> _placed; // one per placement
    std::vector<std::pair<std::size_t, std::shared_ptr<TimelineSound>>> _streams; // by index of their FrameSound
    std::vector<std::weak_ptr<TimelineSound>> _eventSounds; // held by the layer that plays them, until they end
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

} // namespace platform
