#pragma once
#include "platform/core/display/Stage.h"
#include "supportlib/parentalgate/IParentalGateView.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Runtime;
}

namespace supportlib {

// Makes the view a gate shows (the view "class" of the parameter set), in the
// runtime the gate was handed.
using ParentalGateViewFactory = std::function<IParentalGateViewPtr(platform::Runtime&)>;

class IParentalGateParams {
public:
    virtual ~IParentalGateParams() = default;
    // Seconds the press must be held.
    virtual double duration() const = 0;
    virtual void setDuration(double seconds) = 0;
    // The message; a ${duration} token in it becomes the duration.
    virtual const std::optional<std::string>& text() const = 0;
    virtual void setText(const std::optional<std::string>& text) = 0;
    virtual platform::StagePtr stage() const = 0;
    virtual void setStage(const platform::StagePtr& stage) = 0;
    virtual const ParentalGateViewFactory& viewClass() const = 0;
    virtual void setViewClass(const ParentalGateViewFactory& factory) = 0;
    // When false the gate is never shown on Android and succeeds at once.
    virtual bool enabledOnAndroid() const = 0;
    virtual void setEnabledOnAndroid(bool enabled) = 0;
};

using IParentalGateParamsPtr = std::shared_ptr<IParentalGateParams>;

} // namespace supportlib
