#pragma once
// Where the engine's text code reaches the font registry and the render
// service. The one place to change when they move into the runtime.
#include "platform/core/services/FontService.h"

#include <memory>

namespace engine {

platform::FontService& fontRegistry();

} // namespace engine
