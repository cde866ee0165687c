#pragma once
#include "platform/core/display/TimelineDef.h"
#include "platform/audio/Sound.h"

#include <map>
#include <string>

namespace platform {

class ContentFiles;

// The sound files of one movie, each read and decoded once however many
// frames play it, with a bound on their decoded length together.
class MovieSounds {
public:
    explicit MovieSounds(const ContentFiles& files) : _files(files) {}

    // The decoded sound of a content path; throws std::runtime_error naming
    // the file when it cannot be read or decoded, or is one too many.
    SoundPtr get(const std::string& contentPath);

    // How a frame plays `sound` (see ClipSound).
    static decltype(FrameSound::start) starter(SoundPtr sound, FrameSound::Sync sync);

private:
    const ContentFiles& _files;
    std::map<std::string, SoundPtr, std::less<>> _decoded;
    double _totalMs = 0;
};

} // namespace platform
