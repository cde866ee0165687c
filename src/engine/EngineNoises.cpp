// The Engine's noises, background music, volumes, and the pause of every
// sound but the music.
#include "engine/Engine.h"

#include "engine/HostContainer.h"
#include "engine/config/Members.h"
#include "engine/managers/MediasManager.h"
#include "engine/medias/AudioAccess.h"
#include "engine/medias/MediaSon.h"
#include "engine/typeargument/NoiseObject.h"
#include "platform/core/runtime/Trace.h"

#include <algorithm>

namespace engine {

using platform::Record;
using platform::Value;

namespace {

constexpr int kMusicLoops = 99999;
// A restart without request loops one digit more.
constexpr int kMusicRestartLoops = 999999;

// True only when the id begins with "B_"; the same letters further on do not count.
bool isNoiseId(const std::string& id) { return id.rfind("B_", 0) == 0; }

// A key's value as a Boolean when present, else the default.
bool flag(const Record& request, const char* key, bool otherwise) {
    // A key that is present is converted whatever its value; the default serves only for an absent
    // key.
    return request.has(key) ? toBooleanMember(request.get(key)) : otherwise;
}

void callIfFunction(const Value& callback) {
    if (callback.isFunction()) callback.call();
}

} // namespace

// Returns a list of its own, so the stop methods can walk it while clones leave the store.
std::vector<std::shared_ptr<MediaSon>> Engine::soundsOfStore() const {
    std::vector<std::shared_ptr<MediaSon>> sounds;
    if (!_config->mediasManager) return sounds;
    for (const auto& media : _config->mediasManager->medias())
        if (media->type == "mp3")
            if (auto sound = std::dynamic_pointer_cast<MediaSon>(media)) sounds.push_back(sound);
    return sounds;
}

// Sends the request on by its id: one that does not start with "B" is played as a comment, unless
// autoDetectType is false; the rest go to startNoise().
std::shared_ptr<MediaSon> Engine::playSound(Record& request) {
    const std::string id = request.get("id").toText();
    auto sound = stored<MediaSon>(id);
    if (!sound) {
        platform::trace("ERREUR son inexistant : " + id);
        // Called for a missing sound too, so a sequence waiting for its end still goes on.
        callIfFunction(request.get("callback"));
        return nullptr;
    }
    if (id.rfind('B', 0) != 0 && flag(request, "autoDetectType", true)) {
        startComment(sound, request);
        return sound;
    }
    return startNoise(sound, request);
}

std::shared_ptr<MediaSon> Engine::startNoise(const std::shared_ptr<MediaSon>& sound, const Record& request) {
    const int loops = toInt32Member(request.get("loops"));
    const Value callback = request.get("callback");
    // Without "overdub" the stored sound itself plays. With it a clone plays beside the stored
    // one, so the same noise can overlap itself.
    if (!flag(request, "overdub", false)) {
        sound->play(0, loops, callback.isFunction() ? MediaCallback([callback] { callback.call(); }) : nullptr);
        return sound;
    }
    // A clone beside the stored sound, named by the store's count; a number
    // that a live clone holds already is passed over, so no two share an id.
    auto& store = *_config->mediasManager;
    auto clone = sound->clone();
    // With 12 medias in the store, a clone of B_x is named B_x12, or B_x13 if that id is taken.
    for (size_t n = store.medias().size();; ++n) {
        clone->id = sound->id + std::to_string(n);
        if (!store.getMedias(clone->id)) break;
    }
    // The store holds the clone by a shared pointer and keeps it alive; _overdubs only watches it.
    store.medias().push_back(clone);
    _overdubs.push_back(clone);
    // The end callback belongs to the clone's own play, so a shared pointer in it could keep the
    // clone alive by itself.
    std::weak_ptr<Engine> weakEngine = self<Engine>();
    std::weak_ptr<MediaSon> weakClone = clone;
    clone->play(0, loops, [weakEngine, weakClone, callback] {
        // The clone leaves the store at its end, even when the callback fails.
        struct Leave {
            std::weak_ptr<Engine> engine;
            std::weak_ptr<MediaSon> clone;
            ~Leave() {
                // Locked for the whole release, so the clone outlives its removal from the store.
                // With the engine gone, it is destroyed directly.
                auto c = clone.lock();
                if (!c) return;
                if (auto e = engine.lock()) e->releaseOverdub(c);
                else c->destroy();
            }
        } leave{weakEngine, weakClone};
        callIfFunction(callback);
    });
    return clone;
}

// Called after sounds have been stopped: clones that no longer play are taken out of the store and
// destroyed.
void Engine::releaseStoppedOverdubs() {
    const auto overdubs = _overdubs; // each release takes its clone off the list
    for (const auto& weak : overdubs) {
        auto clone = weak.lock();
        if (!clone || clone->isPlaying()) continue;
        if (_pausedAllSoundsExceptMusic && clone->wasPlaying()) continue; // the wake plays it on
        releaseOverdub(clone);
    }
}

// Pass a pointer held outside the store: the argument is a reference, and the erase would
// otherwise change it before destroy().
void Engine::releaseOverdub(const std::shared_ptr<MediaSon>& clone) {
    if (_config->mediasManager) std::erase(_config->mediasManager->medias(), clone);
    clone->destroy();
    // Clones gone by other ways (a store emptied) leave the list here too.
    std::erase_if(_overdubs, [&clone](const auto& weak) {
        auto live = weak.lock();
        return !live || live == clone;
    });
}

// The id is rebuilt from noiseName() and the code, over one already in the request; stopNoise()
// builds it the same way, so both reach the same sound.
std::shared_ptr<MediaSon> Engine::playNoise(NoiseObject& request) {
    platform::trace("playNoise " + request.code.value_or(""));
    request.id = _config->noiseName() + request.code.value_or("");
    Record record = request.toRecord();
    return playSound(record);
}

std::shared_ptr<MediaSon> Engine::stopNoise(Record& request) {
    const std::string code = request.get("code").toText();
    platform::trace("stopNoise " + code);
    request.set("id", _config->noiseName() + code);
    return stopSound(request);
}

// Stops the sound stored under that id. Playing clones have ids of their own and go on.
std::shared_ptr<MediaSon> Engine::stopSound(const Record& request) {
    const std::string id = request.get("id").toText();
    platform::trace("stopSon", id);
    auto sound = stored<MediaSon>(id);
    if (sound) sound->stop();
    releaseStoppedOverdubs();
    return sound;
}

void Engine::playMusic(Record& request) {
    // An id given by the caller keeps its own "loops"; only a music named by code gets the long
    // loop count.
    if (request.get("id").isNothing() && !request.get("code").isNothing()) {
        request.set("id", _config->noiseName() + request.get("code").toText());
        request.set("loops", kMusicLoops);
    }
    auto h = host();
    // The host's setting, when there is a host, takes the place of this engine's.
    const bool hostMusicOn = h ? h->musicOn() : _config->musicOn;
    platform::trace("playMusic id: " + request.get("id").toText() + " code: " + request.get("code").toText(),
                    _config->musicOn, hostMusicOn);
    // Stored before the volume is dealt with, because the calls below act on MusiqueFond.
    _config->MusiqueFond = playSound(request);
    if (hostMusicOn) {
        musicBackgroundTurnOn();
    } else {
        musicBackgroundTurnOff();
        // Off already in this engine, turning off changes nothing: a music
        // started while the setting is off must still be silent.
        if (!blockMusic) setMusicVolume(0);
    }
}

// Copies the id and loops that were worked out back into the caller's object.
void Engine::playMusic(NoiseObject& request) {
    Record record = request.toRecord();
    playMusic(record);
    request.id = record.get("id").toText();
    request.loops = toInt32Member(record.get("loops"));
}

void Engine::playMusic() {
    if (_config->MusiqueFond) _config->MusiqueFond->play(0, kMusicRestartLoops);
    else platform::trace("ERREUR, MusiqueFond est null");
}

// MusiqueFond stays set after the stop, so playMusic() without a request can start it again.
void Engine::stopMusic() {
    const std::string id = _config->MusiqueFond ? _config->MusiqueFond->id : "";
    platform::trace("stopMusic " + id);
    if (_config->MusiqueFond) stopSound(Record{{"id", id}});
}

void Engine::changeMusic(Record& request) {
    if (request.get("id").isNothing() && !request.get("code").isNothing())
        request.set("id", _config->noiseName() + request.get("code").toText());
    const std::string id = request.get("id").toText();
    // A music that the module lacks changes nothing: the current one plays on.
    if (!stored<MediaSon>(id)) {
        platform::trace("ERREUR son inexistant : " + id, "- changeMusic keeps the current music");
        return;
    }
    auto former = _config->MusiqueFond;
    // The new music takes over the volume of the former one: if that was lowered to 0.2 or
    // silenced to 0, so is the new one.
    const double formerVolume = former ? former->volume() : 1;
    if (former) former->stop();
    Record start{{"id", id}, {"loops", kMusicLoops}};
    _config->MusiqueFond = playSound(start);
    if (former && _config->MusiqueFond) _config->MusiqueFond->setVolume(formerVolume);
}

bool Engine::musicIsOn() const { return !blockMusic && _config->musicOn && _config->MusiqueFond; }

void Engine::setMusicVolume(double volume) const {
    if (_config->MusiqueFond) _config->MusiqueFond->setVolume(volume);
}

// Silence comes before a comment: 0 when silenced, 0.2 under a playing comment, else 1.
double Engine::musicLevel() const { return _musicSilenced ? 0 : _commentPlaying ? 0.2 : 1; }

// Lifts the temporary silence in each case, but the volume rises only if the music setting is on;
// after a remembered turn-off this takes remember = true.
void Engine::musicBackgroundTurnOn(bool remember) {
    if (remember) _config->musicOn = true;
    _musicSilenced = false;
    if (musicIsOn()) setMusicVolume(musicLevel());
}

void Engine::musicBackgroundTurnOff(bool remember) {
    if (blockMusic || !_config->musicOn) return;
    // Remembered, the setting itself goes off. Otherwise only _musicSilenced is set and musicOn
    // stays true, so a later turn-on can bring the music back.
    if (remember)
        _config->musicOn = false;
    else
        _musicSilenced = true;
    setMusicVolume(0);
}

void Engine::setSubtitles(bool on) {
    _config->subtitlesOn = on;
    setSubtitleBandVisible(on);
}

void Engine::stopAllSounds() {
    platform::trace("stopAllSounds");
    stopComment();
    for (const auto& sound : soundsOfStore()) sound->stop();
    releaseStoppedOverdubs();
}

void Engine::stopAllNoise() {
    platform::trace("stopAllNoise");
    for (const auto& sound : soundsOfStore())
        if (isNoiseId(sound->id)) sound->stop();
    releaseStoppedOverdubs();
}

// The music is told apart by its pointer, since its id may begin with "B_" like that of a noise.
void Engine::stopAllNoiseExceptMusic() {
    platform::trace("stopAllNoise");
    for (const auto& sound : soundsOfStore())
        if (isNoiseId(sound->id) && sound != _config->MusiqueFond) sound->stop();
    releaseStoppedOverdubs();
}

void Engine::pauseAllSoundsExceptMusic() {
    // Set before the pauses, so that releaseStoppedOverdubs() spares paused clones from here on.
    _pausedAllSoundsExceptMusic = true;
    pauseComment();
    listeNoisePlaying.clear();
    for (const auto& sound : soundsOfStore()) {
        if (!isNoiseId(sound->id) || !sound->isPlaying()) continue;
        platform::trace("media playing .id", sound->id);
        if (sound == _config->MusiqueFond) continue;
        sound->pause();
        listeNoisePlaying.push_back(sound);
    }
}

void Engine::wakeAllSoundsExceptMusic() {
    _pausedAllSoundsExceptMusic = false;
    wakeComment();
    for (const auto& sound : listeNoisePlaying) sound->resume();
}

// Acts on the mixer's global transform, so the volumes of single sounds and their proportions stay
// as they are.
void Engine::changeGeneralVolume(double volume) {
    auto& mixer = audioEngine().mixer();
    auto transform = mixer.globalTransform();
    transform.volume = volume;
    mixer.setGlobalTransform(transform);
}

} // namespace engine
