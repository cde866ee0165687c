#pragma once
#include "platform/render/StageCanvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Compares a canvas with a reference PNG of tests/fixtures/render. With
// RENDER_UPDATE_REFERENCES=1 in the environment the reference is written
// instead (then look at it before committing it).
::testing::AssertionResult matchesReference(const platform::StageCanvas& canvas, const std::string& name);

// Writes the canvas to $SCREENSHOT_DIR/<name> when that is set, to look at
// or to remake the pictures of docs/screenshots (README.md).
inline void saveScreenshot(const platform::StageCanvas& canvas, const std::string& name) {
    if (const char* dir = std::getenv("SCREENSHOT_DIR")) canvas.writePng(std::string(dir) + "/" + name);
}

// Distance between two 0xAARRGGBB colours: the largest channel difference.
int colorDistance(std::uint32_t a, std::uint32_t b);
