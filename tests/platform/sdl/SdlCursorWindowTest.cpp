// The cursors of the window backend as the X server shows them: a colour
// cursor with its hot spot, the hidden cursor and a system one. Needs an X
// display (scripts/with-x.sh gives one); skipped without.
#include "support/TestRuntime.h"
#include "platform/core/display/Bitmap.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlWindow.h"

#include <gtest/gtest.h>

// After gtest: X11's headers define macros (None) that clash with gtest's names.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdlib>
#include <memory>

using namespace platform;

namespace {

struct CursorImage {
    int width = 0, height = 0, xhot = 0, yhot = 0;
    std::vector<unsigned long> pixels; // ARGB
};

CursorImage currentCursor(Display* display) {
    CursorImage out;
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) return out;
    out.width = image->width;
    out.height = image->height;
    out.xhot = image->xhot;
    out.yhot = image->yhot;
    out.pixels.assign(image->pixels, image->pixels + std::size_t(image->width) * image->height);
    XFree(image);
    return out;
}

TEST(SdlCursorWindow, TheXServerShowsTheColourCursorTheHiddenOneAndTheSystemArrow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (scripts/with-x.sh gives one)";
    // The tests run on SDL's dummy video driver; this one needs the X display.
    unsetenv("SDL_VIDEODRIVER");
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(display);
    int eventBase = 0, errorBase = 0;
    if (!XFixesQueryExtension(display.get(), &eventBase, &errorBase)) GTEST_SKIP() << "no XFixes on this display";

    TestRuntime rt{{FIXTURES_DIR, 200, 200, 30}};
    SdlWindow window(rt, {"cursors", 200, 200});
    window.run(3);
    // The pointer over the window, where its cursor shows.
    SDL_WarpMouseInWindow(window.window(), 100, 100);
    window.run(3);
    XSync(display.get(), False);

    // A 12 by 10 cursor: red, with a blue dot at its hot spot (3, 4).
    auto bitmap = std::make_shared<BitmapData>(12, 10, true, 0xFFFF0000);
    bitmap->setPixel32(3, 4, 0xFF0000FF);
    DeviceServices& device = rt.device();
    ASSERT_NE(dynamic_cast<SdlDevice*>(&device), nullptr);
    device.registerCursor("pointer", {bitmap}, {3, 4});
    ASSERT_TRUE(device.setNamedCursor("pointer"));
    window.run(2);
    XSync(display.get(), False);
    CursorImage colour = currentCursor(display.get());
    ASSERT_EQ(colour.width, 12);
    ASSERT_EQ(colour.height, 10);
    EXPECT_EQ(colour.xhot, 3);
    EXPECT_EQ(colour.yhot, 4);
    EXPECT_EQ(colour.pixels[0] & 0xFFFFFFFF, 0xFFFF0000u);
    EXPECT_EQ(colour.pixels[4 * 12 + 3] & 0xFFFFFFFF, 0xFF0000FFu);

    device.setCursor(CursorKind::Hidden);
    window.run(2);
    XSync(display.get(), False);
    CursorImage hidden = currentCursor(display.get());
    bool anyShown = false;
    for (auto p : hidden.pixels) anyShown |= (p & 0xFF000000) != 0;
    EXPECT_FALSE(anyShown) << "the hidden cursor shows pixels";

    device.setCursor(CursorKind::Arrow);
    window.run(2);
    XSync(display.get(), False);
    CursorImage arrow = currentCursor(display.get());
    bool arrowShown = false;
    for (auto p : arrow.pixels) arrowShown |= (p & 0xFF000000) != 0;
    EXPECT_TRUE(arrowShown) << "the arrow shows nothing";
    EXPECT_FALSE(arrow.width == 12 && arrow.height == 10 && arrow.xhot == 3 && arrow.yhot == 4)
        << "the colour cursor is still shown";
}

} // namespace
