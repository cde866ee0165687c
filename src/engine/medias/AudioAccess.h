#pragma once
#include "platform/audio/AudioEngine.h"

namespace engine {

// The audio engine of the running runtime: the one place the engine reaches it.
inline platform::AudioEngine& audioEngine() { return *platform::AudioEngine::current(); }

} // namespace engine
