#pragma once

namespace platform {

// The sound of one runtime, as the runtime sees it: something that plays
// and can be silenced. The runtime holds one (RuntimeServices::audio): the
// null sound until the driver wires the audio library's engine, which the
// sound classes reach through it.
class AudioService {
public:
    virtual ~AudioService() = default;
    // Stops every playing sound; none of them reports its end.
    virtual void stopAll() = 0;
};

// No sound: nothing plays.
class NullAudioService : public AudioService {
public:
    void stopAll() override {}
};

} // namespace platform
