#pragma once
// The window backend for programs. This header (unlike the others of this
// folder) does not bring in SDL.
#include "platform/driver/Backend.h"

#include <memory>
#include <string>

namespace platform {

class Runtime;

// Opens a window on the runtime and the audio device for its sound: the
// window backend (SDL2, real clock). Throws std::runtime_error with the
// reason when no window can be opened. When no audio device opens, the
// sound goes on to the null sink, silent, and silentBecause() says why.
std::unique_ptr<Backend> openWindowBackend(Runtime& runtime, const std::string& title);

} // namespace platform
