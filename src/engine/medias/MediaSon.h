#pragma once
#include "engine/medias/Media.h"
#include "engine/medias/SoundPlayer.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// A sound medium (resource type "mp3"): a spoken comment, a noise or the
// background music. init() loads its file through its SoundPlayer; once the
// file has loaded the medium is ready, and a load that fails sends an
// "ioError" naming the file (its init callback then never comes).
//
// Each play may have an end callback; at the end of a play the medium sends
// Event::SOUND_COMPLETE to its listeners first, then calls the callback.
// Clones share the loaded sound and play on channels of their own; so do the
// media of one store that name the same file (decoded once, SoundFiles).
class MediaSon : public Media {
public:
    explicit MediaSon(platform::Runtime& runtime) : Media(runtime) {}

    std::string path;
    // The sound files of the store the medium is in (null: a sound of its own).
    SoundFilesPtr soundFiles;

    // Loads the file, then calls back. A medium loaded already calls back at
    // once; a call while the file loads waits for that same load.
    void init(MediaCallback callback = nullptr) override;
    // A new medium with this one's id, type, readiness, data (shared), size
    // and path, playing the same loaded sound. It is in no store.
    std::shared_ptr<MediaSon> clone() const;

    // Plays from `start` ms (a fraction cut), going back to it `loops` times
    // after the end. A play that was running stops without its end: its end
    // callback, now replaced, never comes. A medium that was never loaded
    // ends the play at once.
    void play(double start = 0, int loops = 0, MediaCallback endCallback = nullptr);
    // Stops the play: no end notification, no end callback. A medium stopped
    // before its file has loaded never calls its init callback.
    void stop();
    // Keeps the position and stops, like stop().
    void pause();
    // Plays again after a pause: a looping sound from the start position of
    // its last play with its loop count, a sound played once from the kept
    // position. The end callback of the last play stays.
    void resume();

    // The volume of the current play, 0 to 1; every play starts at 1.
    double volume() const;
    void setVolume(double volume);
    // Milliseconds into the sound, read from the current or last play.
    double position() const;
    bool isPlaying() const { return _isPlaying; }
    bool wasPlaying() const { return _wasPlaying; }
    void setWasPlaying(bool was) { _wasPlaying = was; }

    // Stops and releases the player; a clone playing the same sound plays on.
    void destroy() override;

    std::string toString() const override { return "[object MediaSon]"; }

private:
    void listenToEnd(bool on);
    void onPlayEnd();
    void onLoaded();

    SoundPlayerPtr _soundPlayer;
    bool _isPlaying = false;
    bool _wasPlaying = false;
    std::vector<MediaCallback> _callbacks;
    std::optional<std::string> _loadError; // the text of a load that failed
    MediaCallback _callbackPlay;
    std::int32_t _loops = 0;
    std::int32_t _startTime = 0;
    double _position = 0;
    platform::EventHandler _endHandler;
};

using MediaSonPtr = std::shared_ptr<MediaSon>;

} // namespace engine
