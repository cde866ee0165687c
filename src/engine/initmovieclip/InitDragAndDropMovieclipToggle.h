#pragma once
#include "platform/core/values/Value.h"

namespace engine {

// Arms a timeline clip as a drag-and-drop piece that the first press picks up
// for good: it follows the pointer until `kill`, and every press calls
// `onMouseDown`.
class InitDragAndDropMovieclipToggle {
public:
    static void InitMc(const platform::Record& options);
};

} // namespace engine
