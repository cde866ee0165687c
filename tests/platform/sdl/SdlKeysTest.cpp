/*
 * Checks how SDL keys and modifiers become keyboard and character codes, which addresses may be
 * opened, and what an attempt to open one writes to the trace. The first two are tables of cases
 * run through plain functions; the last calls a device that is set to open nothing. No window loop
 * runs here.
 */
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(SdlKeys, KeysMapToKeyboardCodes) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        unsigned code, charCode;
    };
    // The code names the key whatever the modifiers, while the character follows shift and caps
    // lock: z with shift is A + 25 and 'Z'. Both Enter keys share a code, and so do Escape and the
    // back key, though only Escape has a character. A key without a mapping gives 0 for both.
    const Case cases[] = {
        {SDLK_a, KMOD_NONE, Keyboard::A, 'a'},
        {SDLK_z, KMOD_LSHIFT, Keyboard::A + 25, 'Z'},
        {SDLK_q, KMOD_CAPS, Keyboard::A + 16, 'Q'},
        {SDLK_7, KMOD_NONE, Keyboard::NUMBER_0 + 7, '7'},
        {SDLK_F5, KMOD_NONE, Keyboard::F1 + 4, 0},
        {SDLK_RETURN, KMOD_NONE, Keyboard::ENTER, 13},
        {SDLK_KP_ENTER, KMOD_NONE, Keyboard::ENTER, 13},
        {SDLK_BACKSPACE, KMOD_NONE, Keyboard::BACKSPACE, 8},
        {SDLK_ESCAPE, KMOD_NONE, Keyboard::BACK, 27},
        {SDLK_AC_BACK, KMOD_NONE, Keyboard::BACK, 0},
        {SDLK_SPACE, KMOD_NONE, Keyboard::SPACE, ' '},
        {SDLK_LEFT, KMOD_NONE, Keyboard::LEFT, 0},
        {SDLK_DELETE, KMOD_NONE, Keyboard::DELETE, 0},
        {SDLK_LCTRL, KMOD_LCTRL, Keyboard::CONTROL, 0},
        {SDLK_COMMA, KMOD_NONE, 188, ','},
        {SDLK_VOLUMEUP, KMOD_NONE, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(keyCodeOf(c.key), c.code) << SDL_GetKeyName(c.key);
        EXPECT_EQ(charCodeOf(c.key, c.mod), c.charCode) << SDL_GetKeyName(c.key);
    }
    // One modifier from the left and one from the right: either side sets the same flag.
    KeyModifiers m = modifiersOf(KMOD_LCTRL | KMOD_RSHIFT);
    EXPECT_TRUE(m.ctrl);
    EXPECT_TRUE(m.shift);
    EXPECT_FALSE(m.alt);
}

TEST(SdlDevice, OnlyAddressesWithASchemeAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme is judged without regard to case, so FILE is refused like file. A missing or
    // empty scheme is refused, and so is a space or line break anywhere in the address.
    const Case cases[] = {
        {"https://example.org/page?a=1", true},
        {"HTTP://example.org", true},
        {"mailto:someone@example.org", true},
        {"itms-appss://apps.example.org/app/id1", true},
        {"market://details?id=org.example", true},
        {"file:///etc/passwd", false},
        {"FILE:/etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"-option", false},
        {":nothing", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--option", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isOpenableAddress(c.url), c.openable) << c.url;
}

TEST(SdlDevice, TheTraceNamesTheSchemeOfWhatIsOpenedAndATestsDeviceOpensNothing) {
    SdlDevice device(nullptr, {}, {});
    // The device still judges and traces each address and returns true for an accepted one; it
    // just does not hand it on.
    device.setOpensNothing(true);
    TraceCapture traces;
    EXPECT_TRUE(device.openURL("ITMS-APPSS://apps.example.org/app/id1?from=lila@example.org"));
    EXPECT_FALSE(device.openURL("file:///etc/passwd"));
    EXPECT_FALSE(device.openURL("lila@example.org"));
    // A scheme of 100 letters is accepted, but the trace does not spell it out.
    EXPECT_TRUE(device.openURL(std::string(100, 'a') + "://x"));
    // Compares the whole list: one line for each call, in order, with the scheme in lower case and
    // nothing else of the address.
    EXPECT_EQ(traces.lines(),
              (std::vector<std::string>{"openURL: itms-appss (not opened)", "openURL refused: file",
                                        "openURL refused: (no scheme)", "openURL: (no scheme) (not opened)"}));
}
