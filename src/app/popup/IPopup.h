#pragma once
#include "platform/core/events/EventDispatcher.h"

namespace app {

// The controller of a popup: an event sender that drives a popup clip and is
// not itself displayed.
class IPopup : public platform::EventDispatcher {
public:
    virtual void destroy() = 0;
};

} // namespace app
