/*
 * Compares a rendered canvas with a stored PNG, or rewrites that PNG when the environment asks for
 * it. A pixel counts as different only past a channel tolerance, and the comparison fails only
 * when too many pixels do. The failure text gives the count and the worst position so that the
 * spot can be found.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"

#include <cairo.h>

#include <cstdlib>
#include <filesystem>

using namespace platform;

// Goes through the four channels a byte at a time. The casts to int keep the subtraction from
// wrapping when b is the larger: 0x10 against 0x18 gives 8.
int colorDistance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift = 0; shift < 32; shift += 8)
        d = std::max(d, std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)));
    return d;
}

::testing::AssertionResult matchesReference(const StageCanvas& canvas, const std::string& name) {
    std::filesystem::path path = std::filesystem::path(FIXTURES_DIR) / "render" / name;
    // Only the value 1 switches to writing, and nothing is compared in that mode.
    if (const char* update = std::getenv("RENDER_UPDATE_REFERENCES"); update && std::string(update) == "1") {
        canvas.writePng(path);
        return ::testing::AssertionSuccess() << "reference written: " << path;
    }
    SurfacePtr ref(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(ref.get()) != CAIRO_STATUS_SUCCESS)
        return ::testing::AssertionFailure() << "cannot read the reference " << path;
    int w = cairo_image_surface_get_width(ref.get()), h = cairo_image_surface_get_height(ref.get());
    // Has to come before the loop, which uses the same x and y for both images.
    if (w != canvas.width() || h != canvas.height())
        return ::testing::AssertionFailure() << "size " << canvas.width() << "x" << canvas.height()
                                             << " differs from the reference's " << w << "x" << h;
    // A small tolerance per pixel, and a few pixels may differ more (glyph
    // edges move by a fraction between library builds).
    const unsigned char* data = cairo_image_surface_get_data(ref.get());
    // Rows may be padded, so they are stepped by stride and not by w * 4.
    int stride = cairo_image_surface_get_stride(ref.get());
    int off = 0, worst = 0, wx = 0, wy = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t r = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            // Both are opaque: premultiplied equals plain colour.
            int d = colorDistance(r | 0xFF000000u, canvas.pixel(x, y) | 0xFF000000u);
            if (d > 24) ++off;
            // Also records differences within the tolerance; among equal ones the first position
            // is kept.
            if (d > worst) { worst = d; wx = x; wy = y; }
        }
    // Allows one pixel in 500: a 200 x 150 canvas has 30000 pixels, so 60 may differ and the 61st
    // fails. Below 500 pixels the division gives 0 and none may.
    if (off > w * h / 500)
        return ::testing::AssertionFailure() << off << " pixels differ from " << path << " (worst " << worst
                                             << " at " << wx << "," << wy << ")";
    return ::testing::AssertionSuccess();
}
