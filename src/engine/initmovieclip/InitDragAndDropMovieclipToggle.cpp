/*
 * Passes the options to the same shared arming, choosing the Toggle reactions instead.
 */
#include "engine/initmovieclip/InitDragAndDropMovieclipToggle.h"

#include "engine/initmovieclip/DragPiece.h"

namespace engine {

void InitDragAndDropMovieclipToggle::InitMc(const platform::Record& options) {
    arming::armDragPiece(options, arming::DragKind::Toggle);
}

} // namespace engine
