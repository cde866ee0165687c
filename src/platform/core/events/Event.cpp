/*
 * Implements the events' accessors, copies and text forms. Targets are held weakly, so the
 * accessors return null once the dispatcher is gone. Each subclass overrides clone() to keep its
 * own type and data, and builds its text through formatFields, which writes the common fields
 * first.
 */
#include "platform/core/events/Event.h"

#include "platform/core/events/EventDispatcher.h"
#include "platform/core/values/Value.h"

namespace platform {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : _type(std::move(type)), _bubbles(bubbles), _cancelable(cancelable) {}

// Only dispatchers are ever set as targets.
std::shared_ptr<EventDispatcher> Event::target() const {
    return std::static_pointer_cast<EventDispatcher>(_target.lock());
}

// When the flag says that the current target is the target itself, _target is read and
// _currentTarget is ignored.
std::shared_ptr<EventDispatcher> Event::currentTarget() const {
    return std::static_pointer_cast<EventDispatcher>((_currentIsTarget ? _target : _currentTarget).lock());
}

// Copies only what the constructor takes; the target and phase are not carried over.
std::shared_ptr<Event> Event::clone() const { return std::make_shared<Event>(_type, _bubbles, _cancelable); }

// Event("change", true, false) begins `[Event type="change" bubbles=true cancelable=false`,
// followed by the phase as a number. A non-empty `extra` goes last, before the bracket.
std::string Event::formatFields(const std::string& className, const std::string& extra) const {
    std::string out = "[" + className + " type=\"" + _type + "\" bubbles=" + (_bubbles ? "true" : "false") +
                      " cancelable=" + (_cancelable ? "true" : "false") +
                      " eventPhase=" + std::to_string(static_cast<int>(_phase));
    if (!extra.empty()) out += " " + extra;
    return out + "]";
}

std::string Event::toString() const { return formatFields("Event"); }

ErrorEvent::ErrorEvent(std::string type, std::string text, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), _text(std::move(text)) {}
std::shared_ptr<Event> ErrorEvent::clone() const {
    return std::make_shared<ErrorEvent>(type(), _text, bubbles(), cancelable());
}
std::string ErrorEvent::toString() const { return formatFields("ErrorEvent", "text=\"" + _text + "\""); }

// Takes no flags, so bubbles and cancelable are the base class's defaults, and clone() has only
// the type and the two counts to pass on.
ProgressEvent::ProgressEvent(std::string type, double bytesLoaded, double bytesTotal)
    : Event(std::move(type)), _loaded(bytesLoaded), _total(bytesTotal) {}
std::shared_ptr<Event> ProgressEvent::clone() const { return std::make_shared<ProgressEvent>(type(), _loaded, _total); }
std::string ProgressEvent::toString() const {
    // The counts are doubles; they are formatted by Value, not by std::to_string, which would
    // always add six decimals.
    return formatFields("ProgressEvent",
                        "bytesLoaded=" + Value(_loaded).toText() + " bytesTotal=" + Value(_total).toText());
}

std::shared_ptr<Event> TimerEvent::clone() const { return std::make_shared<TimerEvent>(type(), bubbles(), cancelable()); }
std::string TimerEvent::toString() const { return formatFields("TimerEvent"); }

} // namespace platform
