/*
 * Plays short interface sounds by index, loading them as soon as the player is constructed. Each
 * slot of _taps is either loading, when playSFX just counts the request, or loaded, when it starts
 * the sound, or failed, when it stays silent. The COMPLETE handler turns the counted requests into
 * a single play.
 */
#include "app/audio/SoundManager.h"

#include "platform/core/events/Event.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace app {

using namespace platform;

SoundManager& SoundManager::getInstance(Runtime& runtime) {
    return runtime.session().state<SoundManager>(
        [&runtime] { return std::make_shared<SoundManager>(Passkey{}, runtime); });
}

SoundManager::SoundManager(Passkey, Runtime& runtime) : _runtime(runtime) {
    // The handlers below capture a raw this, so each locks this weak pointer first. Once the
    // player and its _alive are gone, a late load event returns without touching _taps.
    std::weak_ptr<bool> alive = _alive;
    for (int i = 0; i < static_cast<int>(_taps.size()); ++i) {
        auto sound = std::make_shared<Sound>(runtime);
        _taps[static_cast<std::size_t>(i)].sound = sound;
        sound->on(Event::COMPLETE, [this, alive, i](Event&) {
            if (alive.lock()) loaded(i);
        });
        sound->on(ErrorEvent::IO_ERROR, [this, alive, i](Event& e) {
            if (!alive.lock()) return;
            auto& tap = _taps[static_cast<std::size_t>(i)];
            tap.failed = true;
            tap.waiting = 0;
            auto* error = dynamic_cast<ErrorEvent*>(&e);
            trace("SoundManager: interface sound", FILES[static_cast<std::size_t>(i)],
                  "could not be loaded:", error ? error->text() : std::string());
        });
        sound->load(FILES[static_cast<std::size_t>(i)]);
    }
}

void SoundManager::playSFX(int sound) {
    // Must come before the array access: -1 and 6 return here, 0 to 5 go on.
    if (sound < 0 || sound >= static_cast<int>(_taps.size())) return;
    auto& tap = _taps[static_cast<std::size_t>(sound)];
    if (tap.failed) return;
    if (!tap.sound->loaded()) {
        ++tap.waiting;
        return;
    }
    start(sound);
}

void SoundManager::loaded(int sound) {
    auto& tap = _taps[static_cast<std::size_t>(sound)];
    // Taps made while loading are heard once, not piled up.
    const bool heard = tap.waiting > 0;
    tap.waiting = 0;
    if (heard) start(sound);
}

void SoundManager::start(int sound) {
    // Counts starts, not requests: three taps during loading add 1.
    ++_plays;
    _taps[static_cast<std::size_t>(sound)].sound->play(0, 0, SoundTransform{_volume, 0});
}

} // namespace app
