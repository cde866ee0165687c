/*
 * Passes the options on to the shared drag arming, with the Hold reactions.
 */
#include "engine/initmovieclip/InitDragAndDropMovieclip.h"

#include "engine/initmovieclip/DragPiece.h"

namespace engine {

void InitDragAndDropMovieclip::InitMc(const platform::Record& options) {
    arming::armDragPiece(options, arming::DragKind::Hold);
}

} // namespace engine
