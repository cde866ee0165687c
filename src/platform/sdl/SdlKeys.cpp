/*
 * Translates SDL key events into the codes the stage takes. SdlWindow::handle asks for the key
 * code first and drops the event when it is 0; otherwise it adds a character code and the modifier
 * flags. The functions keep no state, so each answer depends on the arguments alone.
 */
#include "platform/sdl/SdlKeys.h"

#include <cctype>

namespace platform {

unsigned keyCodeOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return Keyboard::A + unsigned(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Keyboard::NUMBER_0 + unsigned(key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Keyboard::F1 + unsigned(key - SDLK_F1);
    // SDL numbers keypad 1 to 9 in a row with 0 after 9, so keypad 0 needs its own case below.
    // Keypad 5 gives 97 + 4 = 101.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + unsigned(key - SDLK_KP_1);
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Keyboard::BACK;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Keyboard::MENU;
    case SDLK_BACKSPACE: return Keyboard::BACKSPACE;
    case SDLK_TAB: return Keyboard::TAB;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return Keyboard::ENTER;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Keyboard::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Keyboard::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return Keyboard::ALTERNATE;
    case SDLK_SPACE: return Keyboard::SPACE;
    case SDLK_PAGEUP: return Keyboard::PAGE_UP;
    case SDLK_PAGEDOWN: return Keyboard::PAGE_DOWN;
    case SDLK_END: return Keyboard::END;
    case SDLK_HOME: return Keyboard::HOME;
    case SDLK_LEFT: return Keyboard::LEFT;
    case SDLK_UP: return Keyboard::UP;
    case SDLK_RIGHT: return Keyboard::RIGHT;
    case SDLK_DOWN: return Keyboard::DOWN;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return Keyboard::DELETE;
    case SDLK_KP_0: return 96;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default: return 0;
    }
}

unsigned charCodeOf(SDL_Keycode key, Uint16 modifiers) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_ESCAPE: return 27;
    default: break;
    }
    // Keys without a printable character carry SDL's scancode bit and lie far above 126, so arrows
    // and keypad digits give 0, as does Delete (127).
    if (key < 32 || key > 126) return 0;
    // Shift and Caps Lock cancel out: either alone gives 'A' (65), both give 'a' (97). Only
    // letters change, so Shift+1 still gives '1' (49).
    bool upper = ((modifiers & KMOD_SHIFT) != 0) != ((modifiers & KMOD_CAPS) != 0);
    if (key >= SDLK_a && key <= SDLK_z && upper) return unsigned(std::toupper(int(key)));
    return unsigned(key);
}

KeyModifiers modifiersOf(Uint16 modifiers) {
    KeyModifiers m;
    m.ctrl = (modifiers & KMOD_CTRL) != 0;
    m.shift = (modifiers & KMOD_SHIFT) != 0;
    m.alt = (modifiers & KMOD_ALT) != 0;
    return m;
}

} // namespace platform
