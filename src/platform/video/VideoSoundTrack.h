#pragma once
#include "platform/audio/SoundDecoder.h"

#include <string>

namespace platform {

class ContentFiles;

// The sound track of a video content file, decoded whole into the mixer's
// format through the same SoundConverter as sound files: the rate and the
// channels its stream declares are bounded first, and the track is refused
// as soon as it passes kMaxVideoSoundSeconds (so is a video whose container
// says it lasts longer). Safe on any thread (the sound decoding workers run
// it); the file is read through its own VideoInput. The result holds no data
// when the file has no sound track. Throws ContentFileError, VideoError or
// SoundDecodeError, each naming the file.
DecodedSound decodeVideoSound(const ContentFiles& files, const std::string& contentPath);

} // namespace platform
