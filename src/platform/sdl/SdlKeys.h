#pragma once
#include "platform/core/events/InputEvents.h"

#include <SDL.h>

namespace platform {

// The Keyboard code of an SDL key (Escape and the device's back key are
// Keyboard::BACK); 0 for keys that have none.
unsigned keyCodeOf(SDL_Keycode key);
// The character a key types, for the key event's char code (0 for none).
unsigned charCodeOf(SDL_Keycode key, Uint16 modifiers);
KeyModifiers modifiersOf(Uint16 modifiers);

} // namespace platform
