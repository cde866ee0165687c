#pragma once
#include "platform/core/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Config;

// Base of the start-up load commands. An event source: commands that report
// their end by notification send Event::COMPLETE ("complete").
class AbstractCommand : public platform::EventDispatcher {
public:
    using Callback = std::function<void()>;

    std::string label;

    // Runs the command; every command overrides it (the base throws
    // std::logic_error).
    virtual void execute(Callback callback = nullptr, const std::shared_ptr<Config>& config = nullptr);
    virtual void destroy() {}

    std::string toString() const override { return "[object " + label + "]"; }

protected:
    Callback _callback;
};

using AbstractCommandPtr = std::shared_ptr<AbstractCommand>;

} // namespace engine
