#pragma once
#include "platform/core/display/DisplayObjectContainer.h"

namespace app {

// A screen of the shell: a display container whose name() is its id (set
// when it is made), and which drops its listeners and media in destroy(),
// called by the shell just before it removes the screen.
class IScreen : public platform::DisplayObjectContainer {
public:
    virtual void destroy() = 0;
};

} // namespace app
