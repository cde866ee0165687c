#pragma once
#include "engine/facade/Comments.h"
#include "engine/facade/EnginePart.h"
#include "engine/facade/MediaLookup.h"
#include "engine/facade/MusicLevel.h"
#include "platform/core/values/Value.h"

#include <memory>
#include <vector>

namespace engine {

class CommentObject;
class MediaSon;
class NoiseObject;

// The engine's sound playback: the one entry for every sound (a noise, or a
// comment handed to Comments), noises and overdub clones, the background
// music and its switches, the stops, the pause of every sound but the music,
// and the general volume. A sound whose id begins with "B" is a noise (the
// music included); any other is a spoken comment. A sound missing from the
// store is traced and its callback runs at once.
class Sounds : EnginePart {
public:
    Sounds(platform::Object& owner, Config& config, const MediaLookup& media, Comments& comments,
           MusicLevel& music)
        : EnginePart(owner, config), _media(media), _comments(comments), _music(music) {}

    // The operations of the same names on Engine.
    std::shared_ptr<MediaSon> playComment(CommentObject& request);
    std::shared_ptr<MediaSon> playNoise(NoiseObject& request);
    std::shared_ptr<MediaSon> stopNoise(platform::Record& request);
    std::shared_ptr<MediaSon> playSound(platform::Record& request);
    std::shared_ptr<MediaSon> stopSound(const platform::Record& request);

    void playMusic(platform::Record& request);
    void playMusic(NoiseObject& request);
    void playMusic();
    void stopMusic();
    void changeMusic(platform::Record& request);
    void musicBackgroundTurnOn(bool remember);
    void musicBackgroundTurnOff(bool remember);

    void stopAllSounds();
    void stopAllNoise();
    void stopAllNoiseExceptMusic();
    void pauseAllSoundsExceptMusic();
    void wakeAllSoundsExceptMusic();
    bool pausedAllSoundsExceptMusic() const { return _pausedAllSoundsExceptMusic; }
    void setPausedAllSoundsExceptMusic(bool paused) { _pausedAllSoundsExceptMusic = paused; }
    void changeGeneralVolume(double volume) const;

private:
    std::shared_ptr<MediaSon> startNoise(const std::shared_ptr<MediaSon>& sound, const platform::Record& request);
    // A clone of the noise beside it, in the store until its end.
    std::shared_ptr<MediaSon> startOverdub(const std::shared_ptr<MediaSon>& sound, int loops,
                                           const platform::Value& callback);
    // An overdub clone leaves the store at its end; one stopped before
    // (not paused) never reaches it, so the stops let it go here.
    void releaseStoppedOverdubs();
    // Takes an overdub clone out of the store and off the list, and destroys it.
    void releaseOverdub(const std::shared_ptr<MediaSon>& clone);

    const MediaLookup& _media;
    Comments& _comments;
    MusicLevel& _music;
    bool _pausedAllSoundsExceptMusic = false;
    std::vector<std::shared_ptr<MediaSon>> listeNoisePlaying;
    std::vector<std::weak_ptr<MediaSon>> _overdubs;
};

} // namespace engine
