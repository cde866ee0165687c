#pragma once
#include "platform/core/events/Event.h"

#include <memory>

namespace platform {

class DisplayObject;

struct KeyModifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";

    MouseEvent(std::string type, bool bubbles, double stageX, double stageY, bool buttonDown = false,
               KeyModifiers mods = {}, std::shared_ptr<DisplayObject> related = nullptr);

    double stageX() const { return _stageX; }
    double stageY() const { return _stageY; }
    // The point in the current target's space.
    double localX() const;
    double localY() const;
    bool buttonDown() const { return _buttonDown; }
    const KeyModifiers& modifiers() const { return _mods; }
    std::shared_ptr<DisplayObject> relatedObject() const { return _related.lock(); }

    std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    double _stageX, _stageY;
    bool _buttonDown;
    KeyModifiers _mods;
    std::weak_ptr<DisplayObject> _related;
};

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, unsigned keyCode, unsigned charCode = 0, KeyModifiers mods = {},
                  bool cancelable = true);

    unsigned keyCode() const { return _keyCode; }
    unsigned charCode() const { return _charCode; }
    const KeyModifiers& modifiers() const { return _mods; }

    std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    unsigned _keyCode;
    unsigned _charCode;
    KeyModifiers _mods;
};

// Focus moving onto or off an input text field (the stage's focus), sent
// to that field; both bubble. On the desktop the field losing its focus is
// what the closing of a phone's on-screen keyboard is.
namespace FocusEvent {
constexpr const char* FOCUS_IN = "focusIn";
constexpr const char* FOCUS_OUT = "focusOut";
} // namespace FocusEvent

// Key codes.
namespace Keyboard {
constexpr unsigned BACKSPACE = 8;
constexpr unsigned TAB = 9;
constexpr unsigned ENTER = 13;
constexpr unsigned SHIFT = 16;
constexpr unsigned CONTROL = 17;
constexpr unsigned ALTERNATE = 18;
constexpr unsigned ESCAPE = 27;
constexpr unsigned SPACE = 32;
constexpr unsigned PAGE_UP = 33;
constexpr unsigned PAGE_DOWN = 34;
constexpr unsigned END = 35;
constexpr unsigned HOME = 36;
constexpr unsigned LEFT = 37;
constexpr unsigned UP = 38;
constexpr unsigned RIGHT = 39;
constexpr unsigned DOWN = 40;
constexpr unsigned DELETE = 46;
constexpr unsigned NUMBER_0 = 48; // to NUMBER_9 = 57
constexpr unsigned A = 65;        // to Z = 90
constexpr unsigned F1 = 112;      // to F12 = 123
// The device's back key (Android); Escape is mapped to it on the desktop.
constexpr unsigned BACK = 0x01000016;
constexpr unsigned MENU = 0x01000012;
} // namespace Keyboard

} // namespace platform
