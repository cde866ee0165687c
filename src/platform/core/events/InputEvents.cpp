/*
 * Implements the mouse and keyboard events: their construction, copying and text form, and the
 * conversion of a mouse position from stage coordinates into the space of the object being
 * notified.
 */
#include "platform/core/events/InputEvents.h"

#include "platform/core/display/DisplayObject.h"
#include "platform/core/values/Value.h"

namespace platform {

MouseEvent::MouseEvent(std::string type, bool bubbles, double stageX, double stageY, bool buttonDown,
                       KeyModifiers mods, std::shared_ptr<DisplayObject> related)
    : Event(std::move(type), bubbles, false), _stageX(stageX), _stageY(stageY), _buttonDown(buttonDown),
      _mods(mods), _related(related) {}

double MouseEvent::localX() const {
    // The current target comes first, so one event gives each listener the point in its own
    // object's space. Without a display object the stage coordinate is returned unchanged.
    auto t = std::dynamic_pointer_cast<DisplayObject>(currentTarget() ? currentTarget() : target());
    return t ? t->globalToLocal({_stageX, _stageY}).x : _stageX;
}
double MouseEvent::localY() const {
    auto t = std::dynamic_pointer_cast<DisplayObject>(currentTarget() ? currentTarget() : target());
    return t ? t->globalToLocal({_stageX, _stageY}).y : _stageY;
}

std::shared_ptr<Event> MouseEvent::clone() const {
    // A related object that has since been destroyed locks to null, and the copy then has none.
    return std::make_shared<MouseEvent>(type(), bubbles(), _stageX, _stageY, _buttonDown, _mods, _related.lock());
}
std::string MouseEvent::toString() const {
    return formatFields("MouseEvent", "stageX=" + Value(_stageX).toText() + " stageY=" + Value(_stageY).toText() +
                                          " buttonDown=" + (_buttonDown ? "true" : "false"));
}

KeyboardEvent::KeyboardEvent(std::string type, unsigned keyCode, unsigned charCode, KeyModifiers mods,
                             bool cancelable)
    : Event(std::move(type), true, cancelable), _keyCode(keyCode), _charCode(charCode), _mods(mods) {}

std::shared_ptr<Event> KeyboardEvent::clone() const {
    // The bubbling flag is not passed on because the constructor fixes it to true.
    return std::make_shared<KeyboardEvent>(type(), _keyCode, _charCode, _mods, cancelable());
}
std::string KeyboardEvent::toString() const {
    return formatFields("KeyboardEvent",
                        "keyCode=" + std::to_string(_keyCode) + " charCode=" + std::to_string(_charCode));
}

} // namespace platform
