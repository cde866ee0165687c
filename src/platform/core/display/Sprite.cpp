/*
 * Both hit tests try the drawn shape with shapeFlag set, else its bounding box; a Sprite's
 * children play no part.
 */
#include "platform/core/display/Sprite.h"

namespace platform {

bool Shape::hitContent(Point local, bool shapeFlag) const {
    return shapeFlag ? _graphics.hitTest(local) : _graphics.bounds().contains(local.x, local.y);
}

bool Sprite::hitContent(Point local, bool shapeFlag) const {
    return shapeFlag ? _graphics.hitTest(local) : _graphics.bounds().contains(local.x, local.y);
}

} // namespace platform
