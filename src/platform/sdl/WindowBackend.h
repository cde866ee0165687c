#pragma once
// The window backend for programs. This header (unlike the others of this
// folder) does not bring in SDL.
#include "platform/driver/Backend.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Runtime;

// Opens a window on the runtime and the audio device for its sound: the
// window backend (SDL2, real clock). Throws std::runtime_error with the
// reason when no window can be opened. When no audio device opens, the
// sound goes on to the null sink, silent, and silentBecause() says why.
// The window's web views trust `caFile` too (a test's authority). With
// `openNothing` the device hands no address to the system (tests).
std::unique_ptr<Backend> openWindowBackend(Runtime& runtime, const std::string& title,
                                           const std::optional<std::filesystem::path>& caFile = {},
                                           bool openNothing = false);

} // namespace platform
