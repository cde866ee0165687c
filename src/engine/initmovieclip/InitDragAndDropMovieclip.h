#pragma once
#include "platform/core/values/Value.h"

namespace engine {

// Arms a timeline clip as a drag-and-drop piece: a press picks it up, it
// follows the pointer once per frame, and the next pointer release anywhere
// drops it and calls `onMouseUp` once. The module decides what a drop means
// and may send the piece home with `returnOrigPoint`.
class InitDragAndDropMovieclip {
public:
    static void InitMc(const platform::Record& options);
};

} // namespace engine
