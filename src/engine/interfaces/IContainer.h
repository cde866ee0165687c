#pragma once
#include "platform/core/values/Value.h"

#include <string>

namespace engine {

// A container of modules as the engine sees it: asked for another module or
// capsule, and for the active module.
class IContainer {
public:
    virtual ~IContainer() = default;
    virtual void changeModule(const platform::Record& options) = 0;
    virtual void getActiveModule(const platform::Record& options) = 0;
    virtual void changeCapsule(const std::string& name) = 0;
};

} // namespace engine
