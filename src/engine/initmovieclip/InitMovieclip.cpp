/*
 * Turns a clip into a button by filling its attachments and then wiring pointer listeners for its
 * hit zone. Defaults come first, the options are laid over them, the operations are installed, and
 * the listeners come last because their choice depends on the merged clickMode.
 */
#include "engine/initmovieclip/InitMovieclip.h"

#include "engine/initmovieclip/ClipArming.h"
#include "engine/timelines/ClipAttachments.h"
#include "platform/core/events/InputEvents.h"

namespace engine {

using platform::MouseEvent;

void InitMovieclip::InitMc(const platform::Record& options) {
    auto clip = arming::clipOf(options);
    if (!clip) return;
    auto timeline = arming::timelineOf(*clip);
    if (!timeline) return;

    auto a = ClipAttachments::of(*clip);
    a->clickMode = "onRelease";
    clip->setButtonMode(true);
    arming::writeFrameDefaults(*a, *clip);
    // Runs after the defaults so that the caller's values win: clickMode "onDown" in the options
    // replaces the "onRelease" above.
    a->assign(options);

    const std::weak_ptr<platform::MovieClip> weak = clip;
    arming::installGoFrameAndStop(*a, clip, timeline);
    arming::installGoFrameAndPlayUntilTheEnd(*a, clip, timeline);
    arming::installEnabling(*a, clip, true);
    a->kill = [weak] {
        auto armed = weak.lock();
        if (!armed) return;
        auto settings = ClipAttachments::of(*armed);
        if (settings->Actions) arming::removeButtonListeners(*settings->Actions);
        arming::turnPointerLookOff(*armed);
    };
    if (a->rollOutFrame) a->goFrameAndStop(*a->rollOutFrame);

    auto zone = arming::hitZoneOf(clip);
    arming::setHandCursor(zone, true);
    arming::setButtonMode(zone, true);
    arming::setMouseChildren(zone, true);

    // Arming a clip twice would otherwise leave the earlier listeners beside the new ones, and one
    // click could be reported twice.
    if (a->Actions) arming::removeButtonListeners(*a->Actions);
    auto actions = arming::buttonActions(clip, zone, arming::ButtonKind::Button);
    const bool onDown = a->clickMode == std::optional<std::string>("onDown");
    arming::listenButton(actions, onDown ? MouseEvent::MOUSE_DOWN : MouseEvent::CLICK);
    a->Actions = std::move(actions);
}

} // namespace engine
