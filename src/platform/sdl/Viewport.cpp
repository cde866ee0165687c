/*
 * Computes the scale first and the origin second, because alignment depends on the space the
 * scaled story leaves.
 */
#include "platform/sdl/Viewport.h"

#include "platform/core/display/Stage.h"

#include <algorithm>
#include <cctype>

namespace platform {

Viewport fitStory(double storyWidth, double storyHeight, double windowWidth, double windowHeight,
                  const std::string& scaleMode, const std::string& align) {
    Viewport v;
    // An empty story or window gets the default viewport, whose scale of 1 keeps toStory from
    // dividing by zero.
    if (storyWidth <= 0 || storyHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return v;
    double fx = windowWidth / storyWidth, fy = windowHeight / storyHeight;
    if (scaleMode == StageScaleMode::NO_SCALE) {
        v.scaleX = v.scaleY = 1;
    } else if (scaleMode == StageScaleMode::EXACT_FIT) {
        v.scaleX = fx;
        v.scaleY = fy;
    } else if (scaleMode == StageScaleMode::NO_BORDER) {
        v.scaleX = v.scaleY = std::max(fx, fy);
    } else {
        v.scaleX = v.scaleY = std::min(fx, fy);
    }
    std::string a;
    for (char c : align) a += char(std::toupper(static_cast<unsigned char>(c)));
    // Room minus size goes negative when the story overflows. An 800x600 story under noBorder in a
    // 1000x600 window scales by 1.25 to 750 high, so centring gives y = -75.
    auto place = [](double room, double size, bool start, bool end) {
        if (start && !end) return 0.0;
        if (end && !start) return room - size;
        return (room - size) / 2;
    };
    v.x = place(windowWidth, storyWidth * v.scaleX, a.find('L') != std::string::npos, a.find('R') != std::string::npos);
    v.y = place(windowHeight, storyHeight * v.scaleY, a.find('T') != std::string::npos,
                a.find('B') != std::string::npos);
    return v;
}

} // namespace platform
