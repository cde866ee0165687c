#include "engine/medias/MediaSon.h"

#include "platform/core/runtime/Trace.h"

#include <cmath>

namespace engine {

using platform::Event;

void MediaSon::init(MediaCallback callback) {
    platform::trace("initMediaSon", id);
    if (_soundPlayer && _soundPlayer->loaded()) {
        isReady = true;
        if (callback) callback();
        return;
    }
    // A file that failed once fails again: the waiting caller hears it anew.
    if (_loadError) {
        postLoadError(*_loadError);
        return;
    }
    if (callback) _callbacks.push_back(std::move(callback));
    if (_soundPlayer && !_soundPlayer->soundUrl().empty()) return; // the running load calls every waiting callback
    // A play before any load left a player without a file: it loads now.
    if (_soundPlayer) _soundPlayer->loadFile(path, soundFiles);
    else _soundPlayer = SoundPlayer::load(runtime(), path, soundFiles);
    std::weak_ptr<MediaSon> weak = self<MediaSon>();
    _soundPlayer->on(Event::COMPLETE, [weak](Event&) {
        if (auto media = weak.lock()) media->onLoaded();
    });
    _soundPlayer->on(platform::ErrorEvent::IO_ERROR, [weak](Event& e) {
        auto media = weak.lock();
        if (!media) return;
        media->_callbacks.clear();
        auto* error = dynamic_cast<platform::ErrorEvent*>(&e);
        media->_loadError = error ? error->text() : media->path;
        media->reportLoadError(*media->_loadError);
    });
    // Another medium of the store had loaded the same file already, or failed to.
    if (_soundPlayer->loaded()) {
        onLoaded();
    } else if (const auto& failure = _soundPlayer->loadFailure()) {
        _callbacks.clear();
        _loadError = *failure;
        postLoadError(*failure);
    }
}

void MediaSon::onLoaded() {
    platform::trace("soundPlayerInitialized", id);
    isReady = true;
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& cb : callbacks) cb();
}

std::shared_ptr<MediaSon> MediaSon::clone() const {
    auto copy = std::make_shared<MediaSon>(runtime());
    copy->id = id;
    copy->type = type;
    copy->isReady = isReady;
    copy->data = data;
    copy->sizeEstimated = sizeEstimated;
    copy->path = path;
    copy->soundFiles = soundFiles;
    // A player still loading would never tell the clone of its end; the
    // clone then loads the file itself when it is asked to.
    if (_soundPlayer && _soundPlayer->loaded()) copy->_soundPlayer = _soundPlayer->clone();
    copy->_loadError = _loadError;
    return copy;
}

void MediaSon::listenToEnd(bool on) {
    if (_endHandler) _soundPlayer->removeEventListener(Event::SOUND_COMPLETE, _endHandler);
    _endHandler = nullptr;
    if (!on) return;
    std::weak_ptr<MediaSon> weak = self<MediaSon>();
    _endHandler = _soundPlayer->on(Event::SOUND_COMPLETE, [weak](Event&) {
        if (auto media = weak.lock()) media->onPlayEnd();
    });
}

void MediaSon::play(double start, int loops, MediaCallback endCallback) {
    _callbackPlay = std::move(endCallback);
    _loops = loops;
    _startTime = static_cast<std::int32_t>(std::trunc(start));
    if (!_soundPlayer) {
        platform::trace("MediaSon.play:", id, "was never loaded; the play ends at once");
        _soundPlayer = std::make_shared<SoundPlayer>(runtime());
    }
    listenToEnd(true);
    _soundPlayer->play(_startTime, _loops);
    _isPlaying = true;
}

void MediaSon::onPlayEnd() {
    auto keep = self<MediaSon>(); // a listener or the callback may let go of this medium
    listenToEnd(false);
    _wasPlaying = false;
    _isPlaying = false;
    Event end(Event::SOUND_COMPLETE);
    dispatchEvent(end);
    // Kept: a play paused and resumed calls it at its end.
    if (auto callback = _callbackPlay) callback();
}

void MediaSon::stop() {
    if (!_soundPlayer) return;
    listenToEnd(false);
    _callbacks.clear();
    _soundPlayer->stop();
    _isPlaying = false;
}

void MediaSon::pause() {
    if (!_soundPlayer) return;
    _position = _soundPlayer->positionTime();
    stop();
    _wasPlaying = true;
}

void MediaSon::resume() {
    if (!_soundPlayer) return;
    if (_loops != 0) _soundPlayer->play(_startTime, _loops);
    else _soundPlayer->play(_position, 0);
    _isPlaying = true;
    listenToEnd(true);
}

double MediaSon::volume() const { return _soundPlayer ? _soundPlayer->volume() : 1; }

void MediaSon::setVolume(double volume) {
    if (_soundPlayer) _soundPlayer->setVolume(volume);
}

double MediaSon::position() const { return _soundPlayer ? _soundPlayer->positionTime() : 0; }

void MediaSon::destroy() {
    stop();
    if (_soundPlayer) {
        _soundPlayer->destroy();
        _soundPlayer.reset();
    }
    isReady = false;
}

} // namespace engine
