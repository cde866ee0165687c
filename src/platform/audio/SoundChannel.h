#pragma once
#include "platform/core/events/EventDispatcher.h"
#include "platform/audio/Mixer.h"

#include <memory>
#include <optional>

namespace platform {

class AudioEngine;

// One play of a sound (Sound::play makes a new channel each time). Sends
// Event::SOUND_COMPLETE ("soundComplete") on the frame loop thread after its
// last repetition; a stopped channel stays silent and sends nothing.
class SoundChannel : public EventDispatcher {
public:
    // Channels are made by the audio engine only.
    class Key {
        friend class AudioEngine;
        Key() = default;
    };
    SoundChannel(Key, std::weak_ptr<AudioEngine> engine, Mixer::VoiceId voice, SoundTransform transform);

    // Milliseconds into the sound, to the sample the mixer has reached (the
    // start offset included; back at the start offset on each repetition).
    // Frozen where the play stopped or ended.
    double position() const;

    SoundTransform soundTransform() const { return _transform; }
    // Applies at once to the playing voice.
    void setSoundTransform(SoundTransform transform);

    void stop();
    // True until the play has ended or been stopped (SoundMixer::stopAll too).
    bool playing() const { return _active; }

    std::string toString() const override { return "[object SoundChannel]"; }

private:
    friend class AudioEngine;
    std::shared_ptr<Mixer> mixer() const;
    // Keeps the position and detaches from the voice.
    void halt();
    // Same, with the position given (by an engine that is going away).
    void detach(std::optional<std::size_t> frame);
    // The voice has played out: release it and send the end.
    void finish();

    std::weak_ptr<AudioEngine> _engine;
    Mixer::VoiceId _voice;
    SoundTransform _transform;
    bool _active = true;
    std::size_t _lastFrame = 0;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

} // namespace platform
