#pragma once
#include "platform/core/display/Bitmap.h"
#include "platform/core/values/Geometry.h"

#include <string>
#include <vector>

namespace engine {

// The pictures of the engine's eight bitmap cursors, drawn with cairo on a
// 17 by 17 transparent image, outlined so they show on light and dark
// backgrounds. Each covers its own hot spot.
struct CursorImage {
    std::string name;
    platform::BitmapDataPtr image;
    platform::Point hotSpot;
};

// The cursor of that name ("bouche", "doigtB", "doigtD", "doigtG", "doigtH",
// "hautParleur", "mainF", "oeil"); an unknown name raises std::invalid_argument.
CursorImage drawCursorImage(const std::string& name);
// All eight, in the order above.
std::vector<CursorImage> drawCursorImages();

} // namespace engine
