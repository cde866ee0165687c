/*
 * Passes type and flags to the platform event and keeps tool type and data itself. A copy is
 * rebuilt through the constructor, so a new field must be passed in clone too.
 */
#include "engine/events/EcranEvent.h"

namespace engine {

EcranEvent::EcranEvent(std::string type, std::string toolType, platform::Value data, bool bubbles, bool cancelable)
    : platform::Event(std::move(type), bubbles, cancelable), _toolType(std::move(toolType)), _data(std::move(data)) {}

std::shared_ptr<platform::Event> EcranEvent::clone() const {
    return std::make_shared<EcranEvent>(type(), _toolType, _data, bubbles(), cancelable());
}

std::string EcranEvent::toString() const { return formatFields("EcranEvent", "toolType=\"" + _toolType + "\""); }

} // namespace engine
