#pragma once
#include "platform/core/values/Geometry.h"

#include <string>

namespace platform {

// Where the story area lands in a window: its origin and scale.
struct Viewport {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;

    Point toStory(Point window) const { return {(window.x - x) / scaleX, (window.y - y) / scaleY}; }
    Rect storyRect(double storyWidth, double storyHeight) const {
        return {x, y, storyWidth * scaleX, storyHeight * scaleY};
    }
};

// Fits the story area into a window by the stage's scale mode ("showAll":
// whole and in proportion, letterboxed; "noScale": 1:1; "exactFit":
// stretched; "noBorder": filled and cropped) and alignment (letters T, B, L,
// R; centred on an axis that names neither side).
Viewport fitStory(double storyWidth, double storyHeight, double windowWidth, double windowHeight,
                  const std::string& scaleMode, const std::string& align);

} // namespace platform
