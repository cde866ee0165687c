#include "platform/movie/MovieSounds.h"

#include "platform/core/runtime/ContentFiles.h"
#include "platform/core/runtime/Trace.h"
#include "platform/audio/SoundDecoder.h"
#include "platform/movie/ClipSound.h"

#include <stdexcept>

namespace platform {

namespace {
// The decoded sound one movie may hold: half an hour, about 318 MB of 16-bit
// stereo (half that in mono).
constexpr double kMaxTotalMs = 30 * 60 * 1000;
} // namespace

SoundPtr MovieSounds::get(const std::string& contentPath) {
    // By the file it is, however the movie spells its path.
    const std::string key = _files.resolve(contentPath).string();
    if (auto it = _decoded.find(key); it != _decoded.end()) return it->second;
    const std::string name = "\"" + contentPath + "\"";
    DecodedSound decoded = decodeSound(readSoundFile(_files, contentPath), name);
    if (!decoded.warning.empty()) trace("Sound:", decoded.warning);
    _totalMs += decoded.data->lengthMs();
    if (_totalMs > kMaxTotalMs)
        throw std::runtime_error("the sound " + name + " makes the movie's sounds longer than " +
                                 std::to_string(int(kMaxTotalMs / 60000)) + " minutes together");
    auto sound = std::make_shared<Sound>(decoded.data, contentPath);
    _decoded.emplace(key, sound);
    return sound;
}

decltype(FrameSound::start) MovieSounds::starter(SoundPtr sound, FrameSound::Sync sync) {
    const bool stream = sync == FrameSound::Sync::Stream;
    return [sound = std::move(sound), stream](Runtime& rt, const std::shared_ptr<MovieClip>& clip,
                                              double fromMs) -> std::shared_ptr<TimelineSound> {
        return ClipSound::start(rt, sound, clip, stream, fromMs);
    };
}

} // namespace platform
