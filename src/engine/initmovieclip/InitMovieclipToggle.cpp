/*
 * Arms a clip in the constructor: frame defaults, then the options over them, then the operations
 * on frames and enabling, and finally the click listeners. The operations written out here hold
 * the clip weakly, so they can stay installed after this object is gone and do nothing once the
 * clip is.
 */
#include "engine/initmovieclip/InitMovieclipToggle.h"

#include "engine/initmovieclip/ClipArming.h"
#include "engine/timelines/ClipAttachments.h"
#include "engine/timelines/Timeline.h"
#include "platform/core/events/InputEvents.h"

namespace engine {

using platform::MouseEvent;

InitMovieclipToggle::InitMovieclipToggle(const platform::Record& options, const std::shared_ptr<TimelineManager>&) {
    auto clip = arming::clipOf(options);
    if (!clip) return;
    auto timeline = arming::timelineOf(*clip);
    if (!timeline) return;

    auto a = ClipAttachments::of(*clip);
    arming::writeFrameDefaults(*a, *clip, true);
    clip->setUseHandCursor(true);
    clip->setButtonMode(true);
    a->assign(options);

    const std::weak_ptr<platform::MovieClip> weak = clip;
    arming::installGoFrameAndStop(*a, clip, timeline);
    a->goFrameAndPlay = [weak, timeline](const std::string& label) {
        auto c = weak.lock();
        // A label the clip lacks leaves the playhead where it is.
        if (c && c->frameOfLabel(label)) timeline->GotoAndPlay(label);
    };
    if (a->rollOutFrame) a->goFrameAndStop(*a->rollOutFrame);
    a->desactive = [weak] {
        if (auto c = weak.lock()) c->setEnabled(false);
    };
    a->active = [weak] {
        if (auto c = weak.lock()) c->setEnabled(true);
    };

    auto zone = arming::hitZoneOf(clip);
    // Drops the listeners of an earlier arming before new ones are attached.
    if (a->Actions) arming::removeButtonListeners(*a->Actions);
    auto actions = arming::buttonActions(clip, zone, arming::ButtonKind::Toggle);
    arming::listenButton(actions, MouseEvent::CLICK);
    a->Actions = std::move(actions);
}

} // namespace engine
