#pragma once
#include "platform/core/events/Event.h"
#include "platform/core/values/Value.h"

#include <memory>
#include <string>

namespace engine {

// An event with a tool type (such as a button's name) and a data value.
class GenericEvent : public platform::Event {
public:
    static constexpr const char* SELECT = "select";
    static constexpr const char* TIMER = "timer";

    GenericEvent(std::string type, std::string toolType, platform::Value data = platform::Value::null(),
                 bool bubbles = false, bool cancelable = false);

    const std::string& toolType() const { return _toolType; }
    // Lists, records and objects are shared with the sender, not copied.
    const platform::Value& data() const { return _data; }

    std::shared_ptr<platform::Event> clone() const override;
    std::string toString() const override;

private:
    std::string _toolType;
    platform::Value _data;
};

} // namespace engine
