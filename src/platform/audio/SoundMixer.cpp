#include "platform/audio/SoundMixer.h"

#include "platform/audio/AudioEngine.h"

namespace platform {

SoundTransform SoundMixer::soundTransform() { return AudioEngine::current()->mixer().globalTransform(); }

void SoundMixer::setSoundTransform(SoundTransform transform) {
    AudioEngine::current()->mixer().setGlobalTransform(transform);
}

void SoundMixer::stopAll() { AudioEngine::current()->stopAll(); }

} // namespace platform
