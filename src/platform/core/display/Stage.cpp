/*
 * Turns pointer, key and text input into events on the display tree, and keeps what links one
 * input to the next: the chain of objects under the pointer, the pressed object and the focus.
 * Pointer calls first settle that chain, sending the out and over events, and only then send their
 * own event to the object found. Key calls go to the focused object, or to the stage when that
 * object is gone or off display. All three links are weak, so the stage keeps no removed object
 * alive.
 */
#include "platform/core/display/Stage.h"

#include "platform/core/display/TextField.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {
// The chain from an object up to the stage, the object first.
std::vector<DisplayObjectPtr> chainOf(const DisplayObjectPtr& o) {
    std::vector<DisplayObjectPtr> out;
    for (DisplayObjectPtr p = o; p; p = p->parent()) out.push_back(p);
    return out;
}
} // namespace

Stage::Stage(int width, int height) : _width(width), _height(height) {}

void Stage::setFrameRate(double fps) {
    // Written as a negated test so that NaN is refused along with zero and negatives. Accepted
    // rates are then clamped: 5000 becomes 1000.
    if (!(fps > 0)) throw std::invalid_argument("frame rate must be positive");
    _frameRate = std::clamp(fps, 0.01, 1000.0);
}

void Stage::setStageSize(int w, int h) {
    if (w == _width && h == _height) return;
    _width = w;
    _height = h;
    dispatchResize();
}

void Stage::dispatchResize() {
    // A stage that no shared_ptr owns takes its new size without sending an event.
    if (weak_from_this().expired()) return;
    Event e(Event::RESIZE);
    dispatchEvent(e);
}

void Stage::setQuality(const std::string& q) {
    std::string lower = q;
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower != StageQuality::LOW && lower != StageQuality::MEDIUM && lower != StageQuality::HIGH &&
        lower != StageQuality::BEST)
        throw std::invalid_argument("unknown stage quality \"" + q + "\"");
    _quality = lower;
}

void Stage::setDisplayState(const std::string& state) {
    if (state != StageDisplayState::NORMAL && state != StageDisplayState::FULL_SCREEN &&
        state != StageDisplayState::FULL_SCREEN_INTERACTIVE)
        throw std::invalid_argument("unknown display state \"" + state + "\"");
    if (state == _displayState) return;
    // The handler is asked before anything is stored, so a refusal leaves the old state and sends
    // no event. With no handler set, the change is accepted.
    if (_displayStateHandler && !_displayStateHandler(state))
        throw std::runtime_error("display state \"" + state + "\" refused");
    _displayState = state;
    Event e(Event::FULLSCREEN);
    dispatchEvent(e);
}

std::shared_ptr<DisplayObject> Stage::pointerTarget(double x, double y) {
    auto t = pointerTargetAt({x, y});
    return t ? t : std::static_pointer_cast<DisplayObject>(shared_from_this());
}

// Returns true when the chain under the pointer changed and events were sent. Moving from child A
// to its sibling B sends out and roll-out to A, then over and roll-over to B; their shared parent
// is in both chains and gets no roll event.
bool Stage::updateOver(double x, double y, KeyModifiers mods) {
    _mouseX = x;
    _mouseY = y;
    _mods = mods;
    DisplayObjectPtr now = pointerTarget(x, y);
    auto newChain = chainOf(now);
    auto sameAsEntered = [&] {
        if (newChain.size() != _entered.size()) return false;
        // An entered object destroyed since then locks to null, which matches nothing in the new
        // chain and so counts as a change.
        for (size_t i = 0; i < newChain.size(); ++i)
            if (_entered[i].lock() != newChain[i]) return false;
        return true;
    };
    if (sameAsEntered()) return false;
    // Left and entered are told apart by the chain as it was entered, not as
    // it stands now: a child replaced under the pointer has no parent left,
    // but its ancestors were entered and are still.
    std::vector<DisplayObjectPtr> oldChain;
    for (const auto& w : _entered)
        if (auto o = w.lock()) oldChain.push_back(o);
    DisplayObjectPtr old = objectUnderPointer();
    // Stored before any event goes out, so a handler that leads back here compares with the new
    // chain and does not repeat these events.
    _entered.assign(newChain.begin(), newChain.end());
    auto inChain = [](const std::vector<DisplayObjectPtr>& chain, const DisplayObjectPtr& o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };

    if (old && old != now) {
        MouseEvent out(MouseEvent::MOUSE_OUT, true, x, y, _buttonDown, mods, now);
        old->dispatchEvent(out);
    }
    // Roll-out for every object left, innermost first; moving among an
    // object's own children leaves it still entered.
    for (const auto& o : oldChain) {
        if (inChain(newChain, o)) continue;
        MouseEvent e(MouseEvent::ROLL_OUT, false, x, y, _buttonDown, mods, now);
        o->dispatchEvent(e);
    }
    if (old != now) {
        MouseEvent over(MouseEvent::MOUSE_OVER, true, x, y, _buttonDown, mods, old);
        now->dispatchEvent(over);
    }
    // Roll-over for every object entered, outermost first.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (inChain(oldChain, *it)) continue;
        MouseEvent e(MouseEvent::ROLL_OVER, false, x, y, _buttonDown, mods, old);
        (*it)->dispatchEvent(e);
    }
    return true;
}

// Repeats because a handler may change what lies under the pointer. If a roll-over handler adds a
// child there, round one enters the parent, round two the child, and round three finds no change
// and ends the loop.
DisplayObjectPtr Stage::settleOver(double x, double y, KeyModifiers mods) {
    // Bounded: roll handlers that change the tree at every roll cannot hold the input.
    for (int round = 0; round < 4 && updateOver(x, y, mods); ++round) {
    }
    return objectUnderPointer();
}

void Stage::recheckPointer() {
    // Nothing entered yet: the pointer's place is not known.
    if (!_entered.empty()) settleOver(_mouseX, _mouseY, _mods);
}

void Stage::pointerMove(double x, double y, KeyModifiers mods) {
    if (auto t = settleOver(x, y, mods)) {
        MouseEvent e(MouseEvent::MOUSE_MOVE, true, x, y, _buttonDown, mods);
        t->dispatchEvent(e);
    }
}

void Stage::pointerPress(double x, double y, KeyModifiers mods) {
    DisplayObjectPtr t = settleOver(x, y, mods);
    // Set after settling, so the out and over events sent on the way still carry the earlier
    // button state.
    _buttonDown = true;
    if (!t) return;
    _pressed = t;
    // Focus moves before MOUSE_DOWN is sent, so its listeners already see the new focus. Pressing
    // anything but an input field clears it.
    if (auto tf = std::dynamic_pointer_cast<TextField>(t); tf && tf->type() == TextField::Type::Input)
        setFocus(tf);
    else
        setFocus(nullptr);
    MouseEvent e(MouseEvent::MOUSE_DOWN, true, x, y, true, mods);
    t->dispatchEvent(e);
}

void Stage::pointerRelease(double x, double y, KeyModifiers mods) {
    DisplayObjectPtr t = settleOver(x, y, mods);
    _buttonDown = false;
    DisplayObjectPtr pressed = _pressed.lock();
    _pressed.reset();
    if (!t) return;
    MouseEvent up(MouseEvent::MOUSE_UP, true, x, y, false, mods);
    t->dispatchEvent(up);
    // A click needs the press and the release on the same object, still on display.
    if (pressed && pressed == t && t->onStage()) {
        MouseEvent click(MouseEvent::CLICK, true, x, y, false, mods);
        t->dispatchEvent(click);
    }
}

void Stage::noteLeavingStage(const DisplayObject& o) {
    auto f = _focus.lock();
    // Climbs from the focused object, so focus is also dropped when one of its ancestors leaves.
    // No FOCUS_OUT is sent here.
    for (DisplayObjectPtr p = f; p; p = p->parent())
        if (p.get() == &o) {
            _focus.reset();
            return;
        }
}

void Stage::setFocus(const std::shared_ptr<DisplayObject>& f) {
    DisplayObjectPtr old = _focus.lock();
    if (old == f) return;
    // Stored before FOCUS_OUT, so listeners see the new focus and a nested setFocus from them is
    // not overwritten afterwards.
    _focus = f;
    if (old && old->onStage()) {
        Event out(FocusEvent::FOCUS_OUT, true);
        old->dispatchEvent(out);
    }
    // A focus-out listener may have moved the focus on.
    if (f && _focus.lock() == f) {
        restartCaret();
        Event in(FocusEvent::FOCUS_IN, true);
        f->dispatchEvent(in);
    }
}

namespace {

// What an input field does with a key that no listener prevented.
void editField(TextField& field, unsigned keyCode, KeyModifiers mods, const std::function<std::string()>& clipboard) {
    switch (keyCode) {
    case Keyboard::BACKSPACE: field.typeBackspace(); break;
    case Keyboard::DELETE: field.typeDelete(); break;
    case Keyboard::LEFT: field.moveCaret(-1); break;
    case Keyboard::RIGHT: field.moveCaret(1); break;
    case Keyboard::HOME: field.setCaretIndex(0); break;
    case Keyboard::END: field.setCaretIndex(field.length()); break;
    // The key code of V, 21 after A. Without ctrl the key inserts nothing here; typed characters
    // arrive through textInput.
    case Keyboard::A + ('V' - 'A'):
        if (mods.ctrl && clipboard) field.typeText(clipboard());
        break;
    default: break;
    }
}

} // namespace

bool Stage::keyPress(unsigned keyCode, unsigned charCode, KeyModifiers mods) {
    DisplayObjectPtr target = _focus.lock();
    if (!target || !target->onStage()) target = std::static_pointer_cast<DisplayObject>(shared_from_this());
    KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode, charCode, mods, true);
    bool notPrevented = target->dispatchEvent(e);
    if (!notPrevented) return false;
    if (auto tf = std::dynamic_pointer_cast<TextField>(target); tf && tf->type() == TextField::Type::Input) {
        // Edits the field that received the key, even if a listener has moved the focus meanwhile.
        // A prevented key never gets this far, nor does it reach the back default.
        editField(*tf, keyCode, mods, _clipboard);
        restartCaret();
    }
    if (keyCode == Keyboard::BACK && _backDefault) guardedCall("back key", _backDefault);
    return true;
}

void Stage::keyRelease(unsigned keyCode, unsigned charCode, KeyModifiers mods) {
    DisplayObjectPtr target = _focus.lock();
    if (!target || !target->onStage()) target = std::static_pointer_cast<DisplayObject>(shared_from_this());
    KeyboardEvent e(KeyboardEvent::KEY_UP, keyCode, charCode, mods, false);
    target->dispatchEvent(e);
}

void Stage::textInput(const std::string& utf8) {
    if (auto tf = std::dynamic_pointer_cast<TextField>(_focus.lock()); tf && tf->onStage()) {
        tf->typeText(utf8);
        restartCaret();
    }
}

std::shared_ptr<TextField> Stage::caretShown() const {
    auto tf = std::dynamic_pointer_cast<TextField>(_focus.lock());
    if (!tf || tf->type() != TextField::Type::Input || !tf->onStage()) return nullptr;
    if (!_clock) return tf;
    const double since = _clock() - _caretSince;
    // The caret shows in the first half of each period of twice CARET_BLINK_MS and hides in the
    // second. A clock that went backwards gives a negative time, and the caret then shows.
    return since < 0 || std::fmod(since, 2 * CARET_BLINK_MS) < CARET_BLINK_MS ? tf : nullptr;
}

void Stage::activate(bool active) {
    Event e(active ? Event::ACTIVATE : Event::DEACTIVATE);
    dispatchEvent(e);
}

bool Stage::wantsHandCursor() const {
    for (auto o = objectUnderPointer(); o; o = o->parent()) {
        // The nearest enabled button-mode sprite decides alone: if its useHandCursor is off, an
        // outer one cannot bring the hand back.
        if (auto s = std::dynamic_pointer_cast<Sprite>(o); s && s->buttonMode() && s->mouseEnabled())
            return s->useHandCursor();
    }
    return false;
}

} // namespace platform
