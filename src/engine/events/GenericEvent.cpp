/*
 * Passes type and flags to the platform event and keeps tool type and data itself. A copy is
 * rebuilt through the constructor, and the text form also writes out the data.
 */
#include "engine/events/GenericEvent.h"

namespace engine {

GenericEvent::GenericEvent(std::string type, std::string toolType, platform::Value data, bool bubbles, bool cancelable)
    : platform::Event(std::move(type), bubbles, cancelable), _toolType(std::move(toolType)), _data(std::move(data)) {}

std::shared_ptr<platform::Event> GenericEvent::clone() const {
    return std::make_shared<GenericEvent>(type(), _toolType, _data, bubbles(), cancelable());
}

std::string GenericEvent::toString() const {
    return formatFields("GenericEvent", "toolType=\"" + _toolType + "\" data=" + _data.toText());
}

} // namespace engine
