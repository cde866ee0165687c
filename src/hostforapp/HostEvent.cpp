/*
 * Ties a change record to an event by shared pointer, so listeners read the host's own record.
 */
#include "hostforapp/HostEvent.h"

namespace hostforapp {

HostEvent::HostEvent(std::string type, engine::ModuleCallerParameterPtr data, bool bubbles, bool cancelable)
    : platform::Event(std::move(type), bubbles, cancelable), _data(std::move(data)) {}

// The clone points to the same record; a cancel set on it still reaches the host.
std::shared_ptr<platform::Event> HostEvent::clone() const {
    return std::make_shared<HostEvent>(type(), _data, bubbles(), cancelable());
}

std::string HostEvent::toString() const {
    return formatFields("HostEvent", "data=" + (_data ? _data->toString() : std::string("null")));
}

} // namespace hostforapp
