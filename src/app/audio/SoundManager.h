#pragma once
#include "platform/audio/Sound.h"

#include <array>
#include <memory>

namespace platform {
class Runtime;
}

namespace app {

// The shell's six tap sounds, one player for the run (the runtime's session
// holds it). The six files start loading when the player is made, which the
// app does at start-up, so that the first tap is heard; a tap whose file is
// still loading plays once the file has loaded (a tap of a file that fails
// plays nothing: the failure is traced naming the file).
class SoundManager {
    struct Passkey {};

public:
    static constexpr int TAP_SFX1 = 0;
    static constexpr int TAP_SFX2 = 1;
    static constexpr int TAP_SFX3 = 2;
    static constexpr int TAP_SFX4 = 3;
    static constexpr int TAP_SFX5 = 4;
    static constexpr int TAP_SFX6 = 5;
    static constexpr std::array<const char*, 6> FILES = {
        "sfx/B_BT_CREDITS.mp3", "sfx/B_BT_FW.mp3",    "sfx/B_BT_LIVRE.mp3",
        "sfx/B_BT_NOSAPPS.mp3", "sfx/B_BT_PAUSE.mp3", "sfx/B_BT_RW.mp3"};

    static SoundManager& getInstance(platform::Runtime& runtime);
    SoundManager(Passkey, platform::Runtime& runtime);

    // Plays the sound once from its start at volume 0.5, centred; every call
    // starts a new play. Any other value plays nothing.
    void playSFX(int sound);

    double volume() const { return _volume; }
    // How many plays have started (tests).
    int playsStarted() const { return _plays; }

private:
    struct Tap {
        platform::SoundPtr sound;
        int waiting = 0; // taps made before the file had loaded
        bool failed = false;
    };
    void loaded(int sound);
    void start(int sound);

    platform::Runtime& _runtime;
    double _volume = 0.5;
    int _plays = 0;
    std::array<Tap, 6> _taps;
    // The sounds' callbacks reach this player only while it lives.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace app
