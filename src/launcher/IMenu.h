#pragma once
#include "capsule/CapsuleInitOptions.h"
#include "platform/core/values/Value.h"

namespace launcher {

// The shape of a menu movie's root capsule as the launcher uses it: init
// with the launcher's context and a callback, start, and its pad widget.
// The pad module's capsule offers these through its capsule base
// (`GameEngineCapsule`) and `engine::PadModule` rather than by this class.
class IMenu {
public:
    virtual ~IMenu() = default;
    virtual void init(const capsule::CapsuleInitOptions& options = {}) = 0;
    virtual void start(const platform::Value& options = platform::Value::null()) = 0;
    virtual platform::ObjectPtr pad() const = 0;
};

} // namespace launcher
