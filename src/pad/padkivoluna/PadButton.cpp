/*
 * Turns a clip into a button by putting three listeners on it and passing click, roll-over and
 * roll-out to the callbacks of its parameters. install first clears what an earlier wrapper left
 * on the clip, then records its own handlers in the clip's extension slot; destroy compares that
 * slot before removing anything. The stored state is the rest label, and hovering only changes the
 * frame shown.
 */
#include "pad/padkivoluna/PadButton.h"

#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Trace.h"

namespace pad::padkivoluna {

namespace {
using platform::MouseEvent;

// The handlers one wrapper put on a clip, kept on the clip so that the next
// wrapper of the same clip takes exactly those off.
struct Handlers : platform::Object {
    platform::EventHandler click, over, out;
};

void removeHandlers(platform::MovieClip& clip) {
    auto old = std::dynamic_pointer_cast<Handlers>(clip.extension(PadButton::HANDLERS_KEY));
    if (!old) return;
    clip.removeEventListener(MouseEvent::CLICK, old->click);
    clip.removeEventListener(MouseEvent::ROLL_OVER, old->over);
    clip.removeEventListener(MouseEvent::ROLL_OUT, old->out);
    clip.setExtension(PadButton::HANDLERS_KEY, nullptr);
}
} // namespace

std::shared_ptr<PadButton> PadButton::create(const platform::MovieClipPtr& mc, ButtonInitParams params,
                                             bool toFrame1) {
    auto button = std::make_shared<PadButton>(Passkey{}, mc, std::move(params));
    platform::trace("PadButton", mc ? mc->name() : std::string("null"));
    // Without a clip the caller still gets a button: it keeps its state and parameters but shows
    // and hears nothing.
    if (!mc) return button;
    button->install();
    if (toFrame1) mc->gotoAndStop(platform::FrameRef(1));
    return button;
}

PadButton::PadButton(Passkey, const platform::MovieClipPtr& mc, ButtonInitParams params)
    : _mc(mc), _initObject(std::move(params)) {}

PadButton::~PadButton() = default;

void PadButton::install() {
    auto clip = mc();
    removeHandlers(*clip);
    std::weak_ptr<PadButton> weak = self<PadButton>();
    auto handlers = std::make_shared<Handlers>();
    handlers->click = platform::makeHandler([weak](platform::Event&) {
        // The lock keeps the wrapper alive for the whole call. A click on the credits button can
        // close the pad, which drops the panel's own reference to that button while its click is
        // still running.
        if (auto b = weak.lock()) b->click();
    });
    handlers->over = platform::makeHandler([weak](platform::Event&) {
        // The enabled test is here and not in onRollOver, so a direct call to onRollOver replays
        // the hover whatever the flag.
        if (auto b = weak.lock(); b && b->_enabled) b->onRollOver();
    });
    handlers->out = platform::makeHandler([weak](platform::Event&) {
        if (auto b = weak.lock()) b->rollOut();
    });
    clip->addEventListener(MouseEvent::CLICK, handlers->click);
    clip->addEventListener(MouseEvent::ROLL_OVER, handlers->over);
    clip->addEventListener(MouseEvent::ROLL_OUT, handlers->out);
    clip->setExtension(HANDLERS_KEY, handlers);
    _handlers = handlers;
    clip->setButtonMode(true);
    clip->setUseHandCursor(true);
    clip->setMouseChildren(false);
}

void PadButton::destroy() {
    auto clip = mc();
    // Only while the clip still names this wrapper's handlers: a newer
    // wrapper of the clip keeps its own.
    if (clip && _handlers && clip->extension(HANDLERS_KEY) == _handlers) removeHandlers(*clip);
    _handlers.reset();
}

engine::GenericEvent PadButton::event() const {
    return engine::GenericEvent(engine::GenericEvent::SELECT, _initObject.toolType.value_or(""), _initObject.data);
}

void PadButton::show(const std::string& label) {
    // A label the clip does not have leaves it on its current frame.
    if (auto clip = mc(); clip && clip->frameOfLabel(label)) clip->gotoAndStop(platform::FrameRef(label));
}

void PadButton::setState(const std::string& label) {
    _state = label;
    show(label);
}

void PadButton::setEnabled(bool on) {
    _enabled = on;
    if (auto clip = mc()) {
        clip->setEnabled(on);
        clip->setMouseEnabled(on);
    }
}

void PadButton::onRollOver() {
    // show leaves _state alone, which is how roll-out finds its way back: from "E3", hovering
    // shows "E4" while _state stays "E3", and rollOut shows "E3" again. "E0" has no hover frame,
    // but the callback still runs.
    if (_state == "E1") show("E2");
    else if (_state == "E3") show("E4");
    if (_initObject.onRollOver) _initObject.onRollOver(event());
}

void PadButton::rollOut() {
    if (!_enabled) return;
    if (_state == "E1") show("E1");
    else if (_state == "E3") show("E3");
    if (_initObject.onRollOut) _initObject.onRollOut(event());
}

void PadButton::click() {
    if (!_enabled) return;
    if (_initObject.onClick) _initObject.onClick(event());
}

} // namespace pad::padkivoluna
