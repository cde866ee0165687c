/*
 * Plays one sound on one channel at a time and passes on the events of both as the player's own.
 * loadFile picks the sound, private or shared through SoundFiles, and listens to it; play opens a
 * channel on it and listens for the end. The handlers hold the player weakly, because a shared
 * sound can outlive it. They are taken off before the sound or channel they sit on is replaced, so
 * a dropped load or play sends nothing more.
 */
#include "engine/medias/SoundPlayer.h"
#include "platform/core/runtime/Runtime.h"

#include "platform/core/runtime/Trace.h"

namespace engine {

using platform::Event;

SoundPlayer::SoundPlayer(platform::Runtime& runtime)
    : _runtime(runtime), _snd(std::make_shared<platform::Sound>(runtime)) {}

std::shared_ptr<SoundPlayer> SoundPlayer::load(platform::Runtime& runtime, const std::string& file,
                                              const SoundFilesPtr& files) {
    auto player = std::make_shared<SoundPlayer>(runtime);
    player->loadFile(file, files);
    return player;
}

void SoundPlayer::loadFile(const std::string& file, const SoundFilesPtr& files) {
    // Must come before `_snd` changes, since the handlers can only be removed from the sound they
    // were put on.
    unwatchLoad();
    _soundUrl = file;
    _failure.reset();
    if (files) {
        _snd = files->sound(file);
        _failure = files->failure(file);
        watchLoad();
        return;
    }
    // A sound of its own: the player may have been cloned, sharing its sound.
    _snd = std::make_shared<platform::Sound>(_runtime);
    // Listening before load() means that an event sent during the call is heard too.
    watchLoad();
    _snd->load(file);
}

void SoundPlayer::unwatchLoad() {
    if (_snd && _loadedHandler) _snd->removeEventListener(Event::COMPLETE, _loadedHandler);
    if (_snd && _failedHandler) _snd->removeEventListener(platform::ErrorEvent::IO_ERROR, _failedHandler);
    _loadedHandler = _failedHandler = nullptr;
}

void SoundPlayer::watchLoad() {
    std::weak_ptr<SoundPlayer> weak = self<SoundPlayer>();
    _loadedHandler = _snd->on(Event::COMPLETE, [weak](Event&) {
        if (auto player = weak.lock()) {
            Event loaded(Event::COMPLETE);
            player->dispatchEvent(loaded);
        }
    });
    _failedHandler = _snd->on(platform::ErrorEvent::IO_ERROR, [weak](Event& e) {
        auto player = weak.lock();
        if (!player) return;
        auto* error = dynamic_cast<platform::ErrorEvent*>(&e);
        const std::string message = error ? error->text() : e.type();
        // Set before the event goes out, so a listener that asks loadFailure() finds the text.
        player->_failure = message;
        platform::trace("The sound could not be loaded: " + message, player->_soundUrl);
        player->_runtime.diagnostics().show({"The sound could not be loaded", message, {}, {}});
        // Passed on so that whoever waits for the load is not left hanging.
        platform::ErrorEvent failed(platform::ErrorEvent::IO_ERROR, message);
        player->dispatchEvent(failed);
    });
}

std::shared_ptr<SoundPlayer> SoundPlayer::clone() const {
    // The copy gets no load handlers: it shares the sound but sends no COMPLETE or IO_ERROR for
    // it.
    auto copy = std::make_shared<SoundPlayer>(_runtime);
    copy->_soundUrl = _soundUrl;
    copy->_snd = _snd;
    return copy;
}

void SoundPlayer::play(double startMs, int loops) {
    stop();
    if (!_snd) return; // destroyed
    _volume = 1;
    _channel = _snd->play(startMs, loops, platform::SoundTransform{_volume, 0});
    std::weak_ptr<SoundPlayer> weak = self<SoundPlayer>();
    _endHandler = _channel->on(Event::SOUND_COMPLETE, [weak](Event&) {
        if (auto player = weak.lock()) player->onChannelEnd();
    });
}

void SoundPlayer::onChannelEnd() {
    // The handler is dropped before the event is sent. A listener may call play() at once, which
    // sets a new channel and handler that a later cleanup would wipe out.
    if (_channel && _endHandler) _channel->removeEventListener(Event::SOUND_COMPLETE, _endHandler);
    _endHandler = nullptr;
    Event end(Event::SOUND_COMPLETE);
    dispatchEvent(end);
}

void SoundPlayer::stop() {
    // The channel is kept after the stop, since positionTime() still reads it.
    if (!_channel) return;
    if (_endHandler) _channel->removeEventListener(Event::SOUND_COMPLETE, _endHandler);
    _endHandler = nullptr;
    _channel->stop();
}

void SoundPlayer::setVolume(double volume) {
    _volume = volume;
    if (_channel) _channel->setSoundTransform(platform::SoundTransform{volume, 0});
}

double SoundPlayer::positionTime() const { return _channel ? _channel->position() : 0; }

void SoundPlayer::destroy() {
    // Both calls need `_channel` and `_snd`, so the resets come last.
    stop();
    unwatchLoad();
    _channel.reset();
    _snd.reset();
}

} // namespace engine
