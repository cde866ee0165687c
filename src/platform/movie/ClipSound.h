#pragma once
#include "platform/core/display/MovieClip.h"
#include "platform/audio/Sound.h"

#include <memory>

namespace platform {

// A sound that a clip's timeline started. It plays at the clip's volume (its
// sound transform times every ancestor's), followed each time the clock
// moves; a stream also ends when the clip leaves the display or goes away,
// while an event sound plays out (at the last volume it had). Nothing plays
// from a time at or past the sound's end.
class ClipSound : public TimelineSound {
public:
    static std::shared_ptr<ClipSound> start(Runtime& runtime, const SoundPtr& sound,
                                            const std::shared_ptr<MovieClip>& clip, bool stream, double fromMs);

    void stop() override;
    bool cutShort() const override { return _cut; }

    // Made by start().
    ClipSound(std::weak_ptr<MovieClip> clip, bool stream, double volume);

private:
    // Brings the volume up to date; false once the sound is over.
    bool follow();

    std::weak_ptr<MovieClip> _clip;
    const bool _stream;
    double _volume;
    SoundChannelPtr _channel;
    bool _done = false;
    bool _cut = false;
};

} // namespace platform
