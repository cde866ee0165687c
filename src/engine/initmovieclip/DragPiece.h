#pragma once
// The arming and reactions shared by the two drag-and-drop initialisers.
#include "platform/core/values/Value.h"

namespace engine::arming {

enum class DragKind {
    // Press picks the piece up, the next release anywhere drops it.
    Hold,
    // The first press picks it up for good; every press is reported.
    Toggle,
};

// Arms the options' `mc` as a piece that follows the pointer once per frame
// in its parent's coordinates while held. Handlers: `onMouseDown`,
// `onEnterFrame`, `onMouseUp` (hold only), `onRollOver`, `onRollOut`.
void armDragPiece(const platform::Record& options, DragKind kind);

} // namespace engine::arming
