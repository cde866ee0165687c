#pragma once
#include "engine/typeargument/ModuleCallerParameter.h"
#include "platform/core/events/Event.h"

#include <memory>
#include <string>

namespace hostforapp {

// The host's module-change event; its data is the completed change record.
class HostEvent : public platform::Event {
public:
    static constexpr const char* ON_MODULE_CHANGE = "ON_MODULE_CHANGE";
    static constexpr const char* ON_MODULE_EXIT = "ON_MODULE_EXIT";

    HostEvent(std::string type, engine::ModuleCallerParameterPtr data = nullptr, bool bubbles = false,
              bool cancelable = false);

    // Shared with the host and every listener, not copied.
    const engine::ModuleCallerParameterPtr& data() const { return _data; }

    std::shared_ptr<platform::Event> clone() const override;
    std::string toString() const override;

private:
    engine::ModuleCallerParameterPtr _data;
};

} // namespace hostforapp
