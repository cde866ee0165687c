/*
 * Makes coloured boxes at known places and compares the box found on a printed page with the
 * expected one.
 */
#pragma once
// Drawn things to print and the check of where they landed on a page.
#include "platform/core/display/Sprite.h"
#include "platform/core/values/Geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace printtest {

// The rectangle is drawn from 0, 0 and the sprite is then moved, so x() and y() give its place and
// tests can check that it was restored.
inline std::shared_ptr<platform::Sprite> box(double x, double y, double w, double h, std::uint32_t color = 0xFF0000) {
    auto s = std::make_shared<platform::Sprite>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

// The tolerance of 1.5 applies to each edge and size separately. An empty got ends this helper but
// not the calling test, so a caller that goes on to dereference the box must check it again.
inline void expectBox(const std::optional<platform::Rect>& got, const platform::Rect& want, const char* what) {
    ASSERT_TRUE(got.has_value()) << what << ": nothing drawn";
    EXPECT_NEAR(got->x, want.x, 1.5) << what;
    EXPECT_NEAR(got->y, want.y, 1.5) << what;
    EXPECT_NEAR(got->width, want.width, 1.5) << what;
    EXPECT_NEAR(got->height, want.height, 1.5) << what;
}

} // namespace printtest
