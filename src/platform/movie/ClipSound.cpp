#include "platform/movie/ClipSound.h"

#include "platform/audio/AudioEngine.h"
#include "platform/core/runtime/Runtime.h"

namespace platform {

ClipSound::ClipSound(std::weak_ptr<MovieClip> clip, bool stream, double volume)
    : _clip(std::move(clip)), _stream(stream), _volume(volume) {}

std::shared_ptr<ClipSound> ClipSound::start(Runtime& rt, const SoundPtr& sound,
                                            const std::shared_ptr<MovieClip>& clip, bool stream, double fromMs) {
    if (fromMs >= sound->length()) return nullptr;
    auto playing = std::make_shared<ClipSound>(clip, stream, clip->effectiveVolume());
    playing->_channel = sound->play(AudioEngine::in(rt), fromMs, 0, SoundTransform{playing->_volume, 0});
    // The listener holds the sound until it is over; it goes with the
    // runtime, so a sound never outlives the clock that drives it.
    auto id = std::make_shared<int>(0);
    *id = rt.addClockListener([playing, id, rt = &rt](double) {
        if (!playing->follow()) rt->removeClockListener(*id);
    });
    return playing;
}

bool ClipSound::follow() {
    if (!_channel->playing()) _done = true; // played out, or stopped by others
    if (_done) return false;
    auto clip = _clip.lock();
    if (_stream && (!clip || !clip->onStage())) {
        _cut = true;
        stop();
        return false;
    }
    if (!clip) return true;
    const double volume = clip->effectiveVolume();
    if (volume != _volume) {
        _volume = volume;
        _channel->setSoundTransform(SoundTransform{volume, 0});
    }
    return true;
}

void ClipSound::stop() {
    if (_done) return;
    _done = true;
    _channel->stop();
}

} // namespace platform
