/*
 * Defines the event objects that travel through EventDispatcher: a type name, two flags fixed at
 * construction, and the changing state of one delivery. Listeners get the event by reference and
 * steer it with stopPropagation(), stopImmediatePropagation() and preventDefault(), which merely
 * set flags that the dispatcher reads between calls. Phase, targets and the clearing of the stop
 * flags belong to the dispatcher, which is a friend for that purpose. Subclasses add their own
 * data and override clone() and toString().
 */
#pragma once
#include "platform/core/values/Object.h"

#include <memory>
#include <string>

namespace platform {

class EventDispatcher;

// None applies outside a dispatch. dispatchEvent() goes through the others in numeric order and
// skips Bubbling for an event that does not bubble.
enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// Base event. Subclasses override clone() and toString().
class Event {
public:
    // Common type names.
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* FRAME_CONSTRUCTED = "frameConstructed";
    static constexpr const char* INIT = "init";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* OPEN = "open";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    // Sent by the stage when the pointer leaves the window.
    static constexpr const char* MOUSE_LEAVE = "mouseLeave";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* FULLSCREEN = "fullScreen";
    static constexpr const char* UNLOAD = "unload";
    static constexpr const char* SELECT = "select";
    static constexpr const char* CANCEL = "cancel";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }
    EventPhase eventPhase() const { return _phase; }
    std::shared_ptr<EventDispatcher> target() const;
    std::shared_ptr<EventDispatcher> currentTarget() const;

    // Ends the walk after the current object: its remaining listeners still run, because the flag
    // is tested between objects.
    void stopPropagation() { _stopped = true; }
    // Sets both flags: one breaks the loop over the current object's listeners, the other keeps
    // the walk from reaching further objects.
    void stopImmediatePropagation() { _stopped = _stoppedImmediate = true; }
    // Only a cancelable event can be prevented.
    void preventDefault() { if (_cancelable) _prevented = true; }
    bool isDefaultPrevented() const { return _prevented; }

    // Virtual so that copying through an Event reference keeps the subclass and its data, as
    // MouseEvent::clone() does by building a new object of its own type.
    virtual std::shared_ptr<Event> clone() const;
    virtual std::string toString() const;

protected:
    // "[Event type="x" bubbles=false ...]" with the extra fields appended.
    std::string formatFields(const std::string& className, const std::string& extra = "") const;

private:
    friend class EventDispatcher;
    friend class Runtime;
    std::string _type;
    bool _bubbles;
    bool _cancelable;
    EventPhase _phase = EventPhase::None;
    // Kept as objects: a dispatcher can be named from its own weak self
    // without taking a reference to it.
    std::weak_ptr<Object> _target;
    // deliverAt() sets this for each object whose listeners are about to run, and dispatchEvent()
    // resets it after the walk.
    std::weak_ptr<Object> _currentTarget;
    bool _currentIsTarget = false; // a delivery at the target alone: one pointer serves both
    bool _stopped = false;
    bool _stoppedImmediate = false;
    // dispatchEvent() clears the two stop flags at its start but not this one, so it carries over
    // when the same object is sent again.
    bool _prevented = false;
};

using EventPtr = std::shared_ptr<Event>;

// An input/output or security error with its message text.
class ErrorEvent : public Event {
public:
    static constexpr const char* IO_ERROR = "ioError";
    static constexpr const char* ERROR = "error";
    ErrorEvent(std::string type, std::string text, bool bubbles = false, bool cancelable = false);
    const std::string& text() const { return _text; }
    std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::string _text;
};

class ProgressEvent : public Event {
public:
    static constexpr const char* PROGRESS = "progress";
    ProgressEvent(std::string type, double bytesLoaded, double bytesTotal);
    double bytesLoaded() const { return _loaded; }
    double bytesTotal() const { return _total; }
    std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    // Held as doubles, which represent whole byte counts exactly up to 2^53.
    double _loaded;
    double _total;
};

class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
    using Event::Event;
    std::shared_ptr<Event> clone() const override;
    std::string toString() const override;
};

} // namespace platform
