#pragma once
#include "platform/Sprite.h"
#include "platform/TimelineDef.h"

#include <variant>

namespace platform {

// A frame given by number (1-based) or by label.
using FrameRef = std::variant<int, std::string>;

// A sprite with a timeline: numbered frames, labels, children placed per frame
// and a playhead. A new clip stands on frame 1 and plays.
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
    // The label written exactly on the current frame, or "".
    std::string currentFrameLabel() const;
    // The last label at or before the current frame, or "".
    std::string currentLabel() const;
    std::optional<int> frameOfLabel(const std::string& label) const;
    bool isPlaying() const { return _playing; }

    // The clip's own enabled flag: the platform itself does not consult it;
    // the interactive clips of the engine react only while it is set.
    bool enabled() const { return _enabled; }
    void setEnabled(bool v) { _enabled = v; }

    void play() { _playing = true; }
    void stop() { _playing = false; }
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
    void clearMovedByGoto() { _movedByGoto = false; }
    bool hasPendingActions() const { return _actionsPending; }
    // Whether the timeline has an action written on the current frame.
    bool hasActionsOnCurrentFrame() const;

private:
    int resolveFrame(const FrameRef& frame) const;
    void enterFrame(int frame);
    void constructFrame();
    struct PlacedChild {
        std::shared_ptr<DisplayObject> child;
        int appliedKey = -1;
    };
    void applyKey(PlacedChild& pc, const Placement& p, int frame);

    TimelineDefPtr _def;
    int _currentFrame = 1;
    bool _playing = true;
    bool _enabled = true;
    bool _movedByGoto = false;
    bool _actionsPending = false;
    bool _constructed = false;
    std::vector<PlacedChild> _placed; // one per placement
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

} // namespace platform
