#pragma once
#include "platform/core/events/Event.h"
#include "platform/core/values/Value.h"

#include <memory>
#include <string>

namespace engine {

// A screen event: the shape of GenericEvent, whose text leaves out the data.
class EcranEvent : public platform::Event {
public:
    static constexpr const char* SELECT = "select";

    EcranEvent(std::string type, std::string toolType, platform::Value data = platform::Value::null(),
               bool bubbles = false, bool cancelable = false);

    const std::string& toolType() const { return _toolType; }
    const platform::Value& data() const { return _data; }

    std::shared_ptr<platform::Event> clone() const override;
    std::string toString() const override;

private:
    std::string _toolType;
    platform::Value _data;
};

} // namespace engine
