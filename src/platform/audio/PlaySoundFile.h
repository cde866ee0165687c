#pragma once
#include "platform/audio/Sound.h"

#include <string>

namespace platform {

// Loads a content sound file and plays it from the start as soon as it has
// loaded (`loops` as in Sound::play). Fire and forget: the result need not
// be kept, and a failure is traced with its message. Returns the sound for
// callers that want to play it again.
SoundPtr playSoundFile(Runtime& runtime, const std::string& contentPath, int loops = 0);

} // namespace platform
