/*
 * Wraps one clip for playing and arming. Playback calls go straight to the timeline made in the
 * constructor, while the arming calls go through one helper that fills in the clip and hands the
 * record to a static initialiser. What arming installs lies in the clip's attachments, and kill,
 * active and desactive read it back from there, so they work whichever wrapper armed the clip.
 */
#include "engine/initmovieclip/InteractiveMovie.h"

#include "engine/initmovieclip/InitDragAndDropMovieclip.h"
#include "engine/initmovieclip/InitDragAndDropMovieclipToggle.h"
#include "engine/initmovieclip/InitMovieclip.h"
#include "engine/timelines/ClipAttachments.h"
#include "engine/timelines/Timeline.h"

namespace engine {

// The timeline is built from the _timelineManager member, since the parameter has been moved from
// by then; this relies on that member being declared before _timeline.
InteractiveMovie::InteractiveMovie(const platform::MovieClipPtr& clip, std::shared_ptr<TimelineManager> timelineManager)
    : _movie(clip), _timelineManager(std::move(timelineManager)),
      _timeline(Timeline::create(clip, _timelineManager)) {}

void InteractiveMovie::GotoAndPlay(const platform::FrameRef& frame, const platform::Value&) {
    _timeline->GotoAndPlay(frame);
}
void InteractiveMovie::GotoAndStop(const platform::FrameRef& frame, const platform::Value&) {
    _timeline->GotoAndStop(frame);
}
void InteractiveMovie::Play() { _timeline->Play(); }
void InteractiveMovie::Stop() { _timeline->Stop(); }
void InteractiveMovie::GotoAndPlayUntilTheEnd(const platform::FrameRef& frame, std::function<void()> callback) {
    _timeline->GotoAndPlayUntilTheEnd(frame, std::move(callback));
}
void InteractiveMovie::GotoAndPlayUntil(PlayUntilOptions options) { _timeline->GotoAndPlayUntil(std::move(options)); }
void InteractiveMovie::GotoAndPlayFrame1() { _timeline->GotoAndPlayFrame1(); }
void InteractiveMovie::GotoAndPlayLoop(const platform::FrameRef& frame) { _timeline->GotoAndPlayLoop(frame); }

void InteractiveMovie::arm(platform::Record& options, void (*initialiser)(const platform::Record&)) const {
    // A clip the caller names is kept, so a wrapper can arm a clip other than its own.
    if (options.get("mc").isNothing()) options.set("mc", platform::Value(mc()));
    initialiser(options);
}

void InteractiveMovie::activeMC() {
    platform::Record options;
    activeMC(options);
}
void InteractiveMovie::activeMC(platform::Record& options) { arm(options, &InitMovieclip::InitMc); }
void InteractiveMovie::activeDragAndDropMC() {
    platform::Record options;
    activeDragAndDropMC(options);
}
void InteractiveMovie::activeDragAndDropMC(platform::Record& options) {
    arm(options, &InitDragAndDropMovieclip::InitMc);
}
void InteractiveMovie::activeDragAndDropToggleMC() {
    platform::Record options;
    activeDragAndDropToggleMC(options);
}
void InteractiveMovie::activeDragAndDropToggleMC(platform::Record& options) {
    arm(options, &InitDragAndDropMovieclipToggle::InitMc);
}

namespace {
// The clip's installed operation of that slot, copied: it may re-arm the clip.
void callOperation(const platform::MovieClipPtr& clip, ClipOperation ClipAttachments::*slot) {
    if (!clip) return;
    auto a = ClipAttachments::find(*clip);
    if (!a) return;
    if (const ClipOperation op = (*a).*slot) op();
}
} // namespace

void InteractiveMovie::kill() {
    // One lock keeps the clip alive through both steps, even if its kill operation drops the last
    // outside reference.
    auto clip = mc();
    callOperation(clip, &ClipAttachments::kill);
    if (clip) _timeline->removeListeners(clip);
}
void InteractiveMovie::active() { callOperation(mc(), &ClipAttachments::active); }
void InteractiveMovie::desactive() { callOperation(mc(), &ClipAttachments::desactive); }

bool InteractiveMovie::hasLabel(const std::string& label) const {
    // A clip already gone counts as having no label.
    auto clip = mc();
    return clip && Timeline::hasLabel(clip, label);
}

void InteractiveMovie::setEngine(std::shared_ptr<Engine> engine) {
    // The parameter is empty after this move, so the timeline is given the member.
    _engine = std::move(engine);
    _timeline->setEngine(_engine);
}

} // namespace engine
