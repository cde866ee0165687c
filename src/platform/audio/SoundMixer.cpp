/*
 * Forwards to the audio engine of the runtime passed in and keeps no state here; the transform
 * lives in that engine's mixer, while stopping goes to the engine itself.
 */
#include "platform/audio/SoundMixer.h"

#include "platform/audio/AudioEngine.h"
#include "platform/core/runtime/Runtime.h"

namespace platform {

SoundTransform SoundMixer::soundTransform(Runtime& rt) { return AudioEngine::in(rt).mixer().globalTransform(); }

void SoundMixer::setSoundTransform(Runtime& rt, SoundTransform transform) {
    AudioEngine::in(rt).mixer().setGlobalTransform(transform);
}

void SoundMixer::stopAll(Runtime& rt) { AudioEngine::in(rt).stopAll(); }

} // namespace platform
