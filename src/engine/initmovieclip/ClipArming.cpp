/*
 * Supplies the building blocks for making a clip react to the pointer. An initialiser finds the
 * clip and its timeline, fills the frame labels, installs the frame operations on the clip's
 * ClipAttachments, then picks a hit zone and listens on it. The reactions read labels and handlers
 * from those attachments when an event arrives, so later changes there take effect without arming
 * again. The clip's enabled flag is the shared gate: reactions ignore events while it is off.
 */
#include "engine/initmovieclip/ClipArming.h"

#include "engine/timelines/Timeline.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/display/Stage.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/runtime/Trace.h"

namespace engine::arming {

// A missing "mc" and one that is not a movie clip end the same way, in the trace and null, so
// callers must test the result.
platform::MovieClipPtr clipOf(const platform::Record& options) {
    auto clip = options.get("mc").objectAs<platform::MovieClip>();
    if (!clip) platform::trace(NO_CLIP_TRACE);
    return clip;
}

std::shared_ptr<Timeline> timelineOf(const platform::MovieClip& clip) {
    auto a = ClipAttachments::find(clip);
    std::shared_ptr<Timeline> timeline = a ? a->timeline : nullptr;
    if (!timeline) platform::trace(NO_TIMELINE_TRACE);
    return timeline;
}

// armDragPiece calls this before it assigns the options, so labels given there override the
// defaults. A clip without "E3" gets "E2" as its press label.
void writeFrameDefaults(ClipAttachments& a, const platform::MovieClip& clip, bool always) {
    if (always || !a.pressFrame)
        a.pressFrame = clip.frameOfLabel(ClipStates::PRESSED) ? ClipStates::PRESSED : ClipStates::OVER;
    if (always || !a.rollOverFrame) a.rollOverFrame = ClipStates::OVER;
    if (always || !a.rollOutFrame) a.rollOutFrame = ClipStates::REST;
}

// The installed operations hold the clip weakly (they live on it) and the
// timeline of the arming, also once another timeline has replaced it.
void installGoFrameAndStop(ClipAttachments& a, const platform::MovieClipPtr& clip,
                           const std::shared_ptr<Timeline>& timeline) {
    a.goFrameAndStop = [weak = std::weak_ptr<platform::MovieClip>(clip), timeline](const std::string& label) {
        auto c = weak.lock();
        // An unknown label leaves the clip on its current frame.
        if (c && c->frameOfLabel(label)) timeline->GotoAndStop(label);
    };
}

void installGoFrameAndPlayUntilTheEnd(ClipAttachments& a, const platform::MovieClipPtr& clip,
                                      const std::shared_ptr<Timeline>& timeline) {
    a.goFrameAndPlay = [weak = std::weak_ptr<platform::MovieClip>(clip), timeline](const std::string& label) {
        auto c = weak.lock();
        if (!c || !c->frameOfLabel(label)) return;
        PlayUntilOptions until;
        until.labelPlay = label;
        // On a 20-frame clip, a label at frame 5 plays from 5 and stops at 20.
        until.labelStop = c->totalFrames();
        timeline->GotoAndPlayUntil(std::move(until));
    };
}

std::shared_ptr<platform::Sprite> btnOf(const platform::MovieClip& clip) {
    return platform::as<platform::Sprite>(clip.getChildByName(ClipStates::HIT_ZONE));
}

// Has a side effect: a "BTN" that is found has its alpha set to 0 and is not restored here.
platform::DisplayObjectPtr hitZoneOf(const platform::MovieClipPtr& clip) {
    if (auto btn = btnOf(*clip)) {
        btn->setAlpha(0);
        return btn;
    }
    return clip;
}

void setHandCursor(const platform::DisplayObjectPtr& o, bool on) {
    if (auto s = platform::as<platform::Sprite>(o)) s->setUseHandCursor(on);
}

void setButtonMode(const platform::DisplayObjectPtr& o, bool on) {
    if (auto s = platform::as<platform::Sprite>(o)) s->setButtonMode(on);
}

void setMouseChildren(const platform::DisplayObjectPtr& o, bool on) {
    if (auto c = platform::as<platform::DisplayObjectContainer>(o)) c->setMouseChildren(on);
}

// A null zone or an unset handler is skipped, so callers can pass a locked weak pointer or an
// unused slot directly.
void listen(const platform::DisplayObjectPtr& zone, const char* type, const platform::EventHandler& h,
            bool capture) {
    if (zone && h) zone->addEventListener(type, h, capture);
}

// Removal needs the same handler object, type and capture flag as the listen call, which is why
// armings keep their handlers in ClipActions.
void unlisten(const platform::DisplayObjectPtr& zone, const char* type, const platform::EventHandler& h,
              bool capture) {
    if (zone && h) zone->removeEventListener(type, h, capture);
}

namespace {
// One body serves both directions, so active undoes exactly what desactive sets. The weak pointer
// keeps the operation, stored on the clip, from keeping that clip alive.
ClipOperation enabling(const std::weak_ptr<platform::MovieClip>& weak, bool on, bool btnButtonMode) {
    return [weak, on, btnButtonMode] {
        auto clip = weak.lock();
        if (!clip) return;
        clip->setEnabled(on);
        if (auto btn = btnOf(*clip)) {
            btn->setUseHandCursor(on);
            if (btnButtonMode) btn->setButtonMode(on);
        }
        clip->setUseHandCursor(on);
        clip->setButtonMode(on);
    };
}
} // namespace

void installEnabling(ClipAttachments& a, const platform::MovieClipPtr& clip, bool btnButtonMode) {
    a.desactive = enabling(clip, false, btnButtonMode);
    a.active = enabling(clip, true, btnButtonMode);
}

// Leaves the enabled flag and the button mode of "BTN" as they are.
void turnPointerLookOff(platform::MovieClip& clip) {
    if (auto btn = btnOf(clip)) btn->setUseHandCursor(false);
    clip.setUseHandCursor(false);
    clip.setButtonMode(false);
}

namespace {
using FrameSlot = std::optional<std::string> ClipAttachments::*;
using HandlerSlot = ClipHandler ClipAttachments::*;

// Takes pointers to members rather than values, so each event reads the label and handler set at
// that moment.
platform::EventHandler buttonReaction(const std::weak_ptr<platform::MovieClip>& weak, FrameSlot frame,
                                      HandlerSlot handler, ButtonKind kind) {
    return platform::makeHandler([weak, frame, handler, kind](platform::Event&) {
        auto clip = weak.lock();
        // The lock also keeps the clip alive until the reaction ends, even if the handler drops
        // other references to it.
        if (!clip || !clip->enabled()) return;
        auto a = ClipAttachments::of(*clip);
        const ClipHandler h = (*a).*handler; // the handler may re-arm the clip
        if (kind == ButtonKind::Button) {
            // showState sets the flag again before the handler runs, so a handler that disables
            // the clip has the last word.
            if (a->preventRoll.isNothing()) showState(*clip, *a, (*a).*frame);
            ClipAttachments::call(h, clip);
            return;
        }
        // While the flag is off, a reaction triggered from inside the handler returns at once. The
        // flag is set again afterwards, so disabling the clip within a toggle handler does not
        // last.
        clip->setEnabled(false);
        if (const auto& f = (*a).*frame; f && a->goFrameAndStop) a->goFrameAndStop(*f);
        ClipAttachments::call(h, clip);
        clip->setEnabled(true);
    });
}
} // namespace

// Builds the handlers without listening yet; listenButton does that. The zone is held weakly, and
// once it is gone adding and removing do nothing.
ClipActions buttonActions(const platform::MovieClipPtr& clip, const platform::DisplayObjectPtr& zone,
                          ButtonKind kind) {
    const std::weak_ptr<platform::MovieClip> weak = clip;
    ClipActions actions;
    actions.onClick = buttonReaction(weak, &ClipAttachments::pressFrame, &ClipAttachments::onPress, kind);
    actions.onRollOver = buttonReaction(weak, &ClipAttachments::rollOverFrame, &ClipAttachments::onRollOver, kind);
    actions.onRollOut = buttonReaction(weak, &ClipAttachments::rollOutFrame, &ClipAttachments::onRollOut, kind);
    actions.detectZone = zone;
    return actions;
}

// The press type should be MOUSE_DOWN or CLICK, the two that removeButtonListeners takes off
// again.
void listenButton(const ClipActions& actions, const char* pressType) {
    auto zone = actions.detectZone.lock();
    listen(zone, pressType, actions.onClick);
    listen(zone, platform::MouseEvent::ROLL_OVER, actions.onRollOver);
    listen(zone, platform::MouseEvent::ROLL_OUT, actions.onRollOut);
}

void removeButtonListeners(const ClipActions& actions) {
    auto zone = actions.detectZone.lock();
    // The actions do not record which press type was used, so both are removed.
    unlisten(zone, platform::MouseEvent::MOUSE_DOWN, actions.onClick);
    unlisten(zone, platform::MouseEvent::CLICK, actions.onClick);
    unlisten(zone, platform::MouseEvent::ROLL_OVER, actions.onRollOver);
    unlisten(zone, platform::MouseEvent::ROLL_OUT, actions.onRollOut);
}

// Ends with the clip enabled whatever it was before, so callers check the flag first, as
// buttonReaction does. Without a frame label the screen is still redrawn.
void showState(platform::MovieClip& clip, ClipAttachments& a, const std::optional<std::string>& frame) {
    clip.setEnabled(false);
    if (frame && a.goFrameAndStop) a.goFrameAndStop(*frame);
    // Redrawn while the flag is still off, so button reactions arriving during the redraw are
    // ignored.
    refreshScreen(clip);
    clip.setEnabled(true);
}

void refreshScreen(const platform::DisplayObject& shown) {
    if (auto stage = shown.stage()) stage->refresh();
}

} // namespace engine::arming
