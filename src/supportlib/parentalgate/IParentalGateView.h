#pragma once
#include "platform/core/display/DisplayObjectContainer.h"

#include <memory>
#include <string>

namespace supportlib {

// What the parental gate draws: a dimmed screen, a panel with a message, an
// empty ring and a disc that grows inside it while the press is held.
class IParentalGateView {
public:
    virtual ~IParentalGateView() = default;
    virtual void dispose() = 0;
    virtual void init(const std::shared_ptr<platform::DisplayObjectContainer>& container, double scale = 1) = 0;
    virtual IParentalGateView& setContainer(const std::shared_ptr<platform::DisplayObjectContainer>& container) = 0;
    virtual void show() = 0;
    virtual IParentalGateView& updateLayout() = 0;
    virtual IParentalGateView& updateMessage(const std::string& text) = 0;
    virtual IParentalGateView& updateVisuals(int elapsedMs, int totalMs) = 0;
    virtual void hide() = 0;
};

using IParentalGateViewPtr = std::shared_ptr<IParentalGateView>;

} // namespace supportlib
