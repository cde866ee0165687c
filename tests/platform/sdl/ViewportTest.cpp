/*
 * Checks where fitStory puts an 800 by 600 story in windows of several sizes, and that the
 * Viewport it returns maps the far corner of that place back to the story's own corner.
 */
#include "platform/core/display/Stage.h"
#include "platform/sdl/Viewport.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Viewport, ScaleModesAndAlignmentPlaceTheStoryArea) {
    struct Case {
        const char* mode;
        const char* align;
        double windowW, windowH;
        Rect expected; // the story area in the window
    };
    // For SHOW_ALL in 1600x900 the smaller of 1600/800 = 2 and 900/600 = 1.5 wins: the story is
    // 1200 wide and the 400 left over is halved, so x is 200. NO_BORDER takes the larger, 2: the
    // height is 1200, 300 too many, so y is -150.
    const Case cases[] = {
        {StageScaleMode::SHOW_ALL, "", 800, 600, {0, 0, 800, 600}},
        {StageScaleMode::SHOW_ALL, "", 1600, 900, {200, 0, 1200, 900}},   // pillarboxed
        {StageScaleMode::SHOW_ALL, "", 800, 800, {0, 100, 800, 600}},     // letterboxed
        {StageScaleMode::SHOW_ALL, "TL", 1600, 900, {0, 0, 1200, 900}},
        {StageScaleMode::SHOW_ALL, "r", 1600, 900, {400, 0, 1200, 900}},
        {StageScaleMode::SHOW_ALL, "B", 800, 800, {0, 200, 800, 600}},
        {StageScaleMode::NO_SCALE, "", 1000, 700, {100, 50, 800, 600}},
        {StageScaleMode::NO_SCALE, "TL", 1000, 700, {0, 0, 800, 600}},
        {StageScaleMode::NO_SCALE, "BR", 1000, 700, {200, 100, 800, 600}},
        {StageScaleMode::EXACT_FIT, "", 400, 600, {0, 0, 400, 600}},
        {StageScaleMode::NO_BORDER, "", 1600, 900, {0, -150, 1600, 1200}},
    };
    for (const auto& c : cases) {
        Viewport v = fitStory(800, 600, c.windowW, c.windowH, c.mode, c.align);
        Rect r = v.storyRect(800, 600);
        EXPECT_EQ(r, c.expected) << c.mode << " '" << c.align << "' in " << c.windowW << "x" << c.windowH;
        // Window points map back to the story point drawn there.
        Point corner = v.toStory({c.expected.x + c.expected.width, c.expected.y + c.expected.height});
        EXPECT_NEAR(corner.x, 800, 1e-9);
        EXPECT_NEAR(corner.y, 600, 1e-9);
    }
}
