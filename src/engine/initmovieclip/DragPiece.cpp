#include "engine/initmovieclip/DragPiece.h"

#include "engine/initmovieclip/ClipArming.h"
#include "engine/timelines/ClipAttachments.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/display/Stage.h"

namespace engine::arming {

using platform::Event;
using platform::MouseEvent;
using WeakClip = std::weak_ptr<platform::MovieClip>;

namespace {

// `changeDepth` and `changePos` count only as the boolean false.
bool isFalse(const platform::Value& v) { return v.isBool() && !v.asBool(); }

// The listeners of a holding go: the release listeners on the stage and the
// per-frame listener on the piece. `clicked` is the caller's.
void stopHolding(platform::MovieClip& piece, ClipAttachments& a) {
    if (!a.Actions) return;
    if (auto s = a.Actions->heldOn.lock()) {
        unlisten(s, MouseEvent::MOUSE_UP, a.Actions->captureMouseUp, true);
        unlisten(s, MouseEvent::MOUSE_UP, a.Actions->captureMouseUp, false);
    }
    a.Actions->heldOn.reset();
    piece.removeEventListener(Event::ENTER_FRAME, a.Actions->enterFrame);
}

void removeDragListeners(platform::MovieClip& piece, ClipAttachments& a) {
    if (!a.Actions) return;
    auto zone = a.Actions->detectZone.lock();
    unlisten(zone, MouseEvent::MOUSE_DOWN, a.Actions->onMouseDown);
    unlisten(zone, MouseEvent::ROLL_OVER, a.Actions->onRollOver);
    unlisten(zone, MouseEvent::ROLL_OUT, a.Actions->onRollOut);
    // Kill leaves `clicked` as it is.
    stopHolding(piece, a);
}

platform::EventHandler roll(const WeakClip& weak, std::optional<std::string> ClipAttachments::*frame,
                            ClipHandler ClipAttachments::*handler) {
    return platform::makeHandler([weak, frame, handler](Event&) {
        auto piece = weak.lock();
        if (!piece || !piece->enabled()) return;
        auto a = ClipAttachments::of(*piece);
        if (a->clicked) return;
        showState(*piece, *a, (*a).*frame);
        const ClipHandler h = (*a).*handler;
        ClipAttachments::call(h, piece);
    });
}

platform::EventHandler press(const WeakClip& weak, DragKind kind) {
    return platform::makeHandler([weak, kind](Event&) {
        auto piece = weak.lock();
        if (!piece || !piece->enabled()) return;
        auto a = ClipAttachments::of(*piece);
        if (!a->Actions) return;
        if (kind == DragKind::Hold || !a->clicked) {
            a->clicked = true;
            if (kind == DragKind::Hold)
                if (auto s = piece->stage()) {
                    a->Actions->heldOn = s;
                    listen(s, MouseEvent::MOUSE_UP, a->Actions->captureMouseUp, true);
                    listen(s, MouseEvent::MOUSE_UP, a->Actions->captureMouseUp, false);
                }
            piece->addEventListener(Event::ENTER_FRAME, a->Actions->enterFrame);
            if (auto parent = piece->parent(); parent && !isFalse(a->changeDepth))
                parent->setChildIndex(piece, parent->numChildren() - 1);
        }
        const ClipHandler h = a->onMouseDown;
        ClipAttachments::call(h, piece);
    });
}

// The piece's origin goes under the pointer, in its parent's coordinates.
platform::EventHandler follow(const WeakClip& weak) {
    return platform::makeHandler([weak](Event&) {
        auto piece = weak.lock();
        if (!piece) return;
        auto a = ClipAttachments::of(*piece);
        auto parent = piece->parent();
        if (auto s = piece->stage(); s && parent && !isFalse(a->changePos)) {
            const auto p = parent->globalToLocal({s->mouseX(), s->mouseY()});
            piece->setX(p.x);
            piece->setY(p.y);
        }
        const ClipHandler h = a->onEnterFrame;
        ClipAttachments::call(h, piece);
    });
}

// Heard on the stage in the capture phase and at the stage itself, so that
// every release counts once wherever it happens. A piece disabled while held
// is dropped too: it would otherwise stay stuck to the pointer.
platform::EventHandler release(const WeakClip& weak) {
    return platform::makeHandler([weak](Event& e) {
        if (e.eventPhase() == platform::EventPhase::Bubbling) return;
        auto piece = weak.lock();
        if (!piece) return;
        auto a = ClipAttachments::of(*piece);
        if (!a->clicked) return;
        stopHolding(*piece, *a);
        // The piece is free again.
        a->clicked = false;
        const ClipHandler h = a->onMouseUp;
        ClipAttachments::call(h, piece);
    });
}

} // namespace

void armDragPiece(const platform::Record& options, DragKind kind) {
    auto piece = clipOf(options);
    if (!piece) return;
    auto a = ClipAttachments::of(*piece);
    a->origPoint = platform::Point{piece->x(), piece->y()};
    auto parent = piece->parent();
    a->pDepth = parent ? parent->getChildIndex(piece) : -1;
    a->clicked = false;
    auto timeline = timelineOf(*piece);
    if (!timeline) return;

    a->clickMode = "onDown";
    writeFrameDefaults(*a, *piece);
    piece->setUseHandCursor(true);
    piece->setButtonMode(true);
    piece->setMouseChildren(true);
    a->assign(options);

    const WeakClip weak = piece;
    installGoFrameAndStop(*a, piece, timeline);
    installGoFrameAndPlayUntilTheEnd(*a, piece, timeline);
    if (a->rollOutFrame) a->goFrameAndStop(*a->rollOutFrame);
    installEnabling(*a, piece, false);
    a->returnOrigPoint = [weak] {
        auto held = weak.lock();
        if (!held) return;
        if (auto settings = ClipAttachments::find(*held); settings && settings->origPoint) {
            held->setX(settings->origPoint->x);
            held->setY(settings->origPoint->y);
        }
    };
    a->kill = [weak] {
        auto held = weak.lock();
        if (!held) return;
        removeDragListeners(*held, *ClipAttachments::of(*held));
        turnPointerLookOff(*held);
    };

    auto zone = hitZoneOf(piece);
    ClipAttachments::of(*zone)->mc = piece;
    // Every listener of an earlier arming goes, the release and per-frame
    // ones too: a piece armed again while held must not follow for good.
    removeDragListeners(*piece, *a);
    ClipActions actions;
    actions.onMouseDown = press(weak, kind);
    if (kind == DragKind::Hold) actions.captureMouseUp = release(weak);
    actions.onRollOver = roll(weak, &ClipAttachments::rollOverFrame, &ClipAttachments::onRollOver);
    actions.onRollOut = roll(weak, &ClipAttachments::rollOutFrame, &ClipAttachments::onRollOut);
    actions.enterFrame = follow(weak);
    actions.detectZone = zone;
    listen(zone, MouseEvent::MOUSE_DOWN, actions.onMouseDown);
    listen(zone, MouseEvent::ROLL_OVER, actions.onRollOver);
    listen(zone, MouseEvent::ROLL_OUT, actions.onRollOut);
    a->Actions = std::move(actions);
}

} // namespace engine::arming
