#pragma once
#include "platform/core/events/EventDispatcher.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "engine/medias/SoundFiles.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

// Plays one sound file on the platform's sound channels; the player of a
// sound medium. Notifications: Event::COMPLETE when the whole file has
// loaded, Event::SOUND_COMPLETE when the current play reaches its end, and
// ErrorEvent::IO_ERROR (its text naming the file) when the file cannot be
// read or decoded.
//
// The position is read from the channel when asked, so it is exact, starts
// at the play's start position and stays where a stopped play stopped.
class SoundPlayer : public platform::EventDispatcher {
public:
    // A player that keeps `file` and starts loading it at once (or shares
    // the sound of `files`, which loads it once for all its players).
    static std::shared_ptr<SoundPlayer> load(platform::Runtime& runtime, const std::string& file,
                                             const SoundFilesPtr& files = nullptr);
    // A player without a file (as a clone is made): its plays end at once.
    explicit SoundPlayer(platform::Runtime& runtime);
    // Starts loading `file` into a player made without a file. A play that
    // runs goes on to its end, so whoever waits for that end still hears it.
    // A sound of `files` that has loaded already is loaded() at once; one
    // that failed gives its loadFailure() at once (no event is sent for
    // either).
    void loadFile(const std::string& file, const SoundFilesPtr& files = nullptr);
    // The text of the load that failed, once it has.
    const std::optional<std::string>& loadFailure() const { return _failure; }

    // A new player without a file of its own that shares this one's loaded sound.
    std::shared_ptr<SoundPlayer> clone() const;

    // Stops the current play, then plays from `startMs`, going back to it
    // `loops` times after the end, at volume 1.
    void play(double startMs = 0, int loops = 0);
    // Stops the current play; no end notification.
    void stop();

    // The volume of the current play (1 for every new play); writing applies at once.
    double volume() const { return _volume; }
    void setVolume(double volume);

    // Milliseconds into the sound of the current or last play (0 before any).
    double positionTime() const;
    bool loaded() const { return _snd && _snd->loaded(); }
    const std::string& soundUrl() const { return _soundUrl; }

    // Stops and releases everything; the player cannot play afterwards.
    void destroy();

    std::string toString() const override { return "[object SoundPlayer]"; }

private:
    void watchLoad();
    void unwatchLoad();
    void onChannelEnd();

    // Not owned: the runtime outlives every engine and player in it.
    platform::Runtime& _runtime;
    std::string _soundUrl;
    platform::SoundChannelPtr _channel;
    double _volume = 1;
    platform::SoundPtr _snd;
    // On the sound, which other players may share.
    platform::EventHandler _loadedHandler, _failedHandler;
    std::optional<std::string> _failure;
    platform::EventHandler _endHandler;
};

using SoundPlayerPtr = std::shared_ptr<SoundPlayer>;

} // namespace engine
