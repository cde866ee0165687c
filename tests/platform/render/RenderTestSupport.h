#pragma once
#include "platform/render/StageCanvas.h"

#include <gtest/gtest.h>

#include <string>

// Compares a canvas with a reference PNG of tests/fixtures/render. With
// RENDER_UPDATE_REFERENCES=1 in the environment the reference is written
// instead (then look at it before committing it).
::testing::AssertionResult matchesReference(const platform::StageCanvas& canvas, const std::string& name);

// Distance between two 0xAARRGGBB colours: the largest channel difference.
int colorDistance(std::uint32_t a, std::uint32_t b);
