#include "platform/audio/SoundMixer.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/audio/AudioEngine.h"

namespace platform {

SoundTransform SoundMixer::soundTransform() { return AudioEngine::of(Runtime::instance())->mixer().globalTransform(); }

void SoundMixer::setSoundTransform(SoundTransform transform) {
    AudioEngine::of(Runtime::instance())->mixer().setGlobalTransform(transform);
}

void SoundMixer::stopAll() { AudioEngine::of(Runtime::instance())->stopAll(); }

} // namespace platform
