#pragma once
#include "engine/config/Config.h"

namespace engine {

// The background music's volume rules, shared by the comments and the music
// switches: the music counts as on when the engine's `blockMusic` is false,
// the music setting is on and a music is kept (Config.MusiqueFond).
class MusicLevel {
public:
    MusicLevel(Config& config, const bool& blockMusic) : _config(config), _blockMusic(blockMusic) {}
    MusicLevel(const MusicLevel&) = delete;
    MusicLevel& operator=(const MusicLevel&) = delete;

    bool blocked() const { return _blockMusic; }
    bool isOn() const { return !_blockMusic && _config.musicOn && _config.MusiqueFond; }
    // The kept music's volume, when there is one.
    void set(double volume) const;
    // Turned off without remembering (a menu's pause), the music stays
    // silent through the comments that start and end, until turned on.
    void setSilenced(bool silenced) { _silenced = silenced; }
    bool silenced() const { return _silenced; }
    // The volume of the moment: 0 while silenced, 0.2 under a comment, else 1.
    double level(bool underComment) const { return _silenced ? 0 : underComment ? 0.2 : 1; }

private:
    Config& _config;
    const bool& _blockMusic;
    bool _silenced = false;
};

} // namespace engine
