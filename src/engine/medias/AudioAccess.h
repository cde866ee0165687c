#pragma once
#include "platform/core/runtime/Runtime.h"
#include "platform/audio/AudioEngine.h"

namespace engine {

// The audio engine of the running runtime: the one place the engine reaches it.
inline platform::AudioEngine& audioEngine() { return platform::AudioEngine::in(platform::Runtime::instance()); }

} // namespace engine
