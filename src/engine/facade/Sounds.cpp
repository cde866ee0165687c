/*
 * Starts, stops and pauses sounds by id. Requests by code get an id first and then meet in
 * playSound, which sends spoken comments to Comments and starts noises itself, on the stored sound
 * or on an overdub clone. The background music is such a sound kept in Config.MusiqueFond, and its
 * switches set its volume through MusicLevel, so that the setting, a pause and a running comment
 * agree. Overdub clones live in the store beside the other media, so the stop methods finish by
 * releasing those that no longer play.
 */
#include "engine/facade/Sounds.h"

#include "engine/HostContainer.h"
#include "engine/config/Members.h"
#include "engine/managers/MediasManager.h"
#include "engine/Context.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/runtime/Runtime.h"
#include "engine/medias/MediaSon.h"
#include "engine/typeargument/CommentObject.h"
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

bool isNoiseId(const std::string& id) { return id.rfind("B_", 0) == 0; }

// A key's value as a Boolean when present, else the default.
bool flag(const Record& request, const char* key, bool otherwise) {
    return request.has(key) ? toBooleanMember(request.get(key)) : otherwise;
}

void callIfFunction(const Value& callback) {
    if (callback.isFunction()) callback.call();
}

} // namespace

std::shared_ptr<MediaSon> Sounds::playComment(CommentObject& request) {
    platform::trace("playComment " + request.code.value_or(""));
    request.id = _config.commentName() + request.code.value_or("");
    Record record = request.toRecord();
    return playSound(record);
}

std::shared_ptr<MediaSon> Sounds::playNoise(NoiseObject& request) {
    platform::trace("playNoise " + request.code.value_or(""));
    request.id = _config.noiseName() + request.code.value_or("");
    Record record = request.toRecord();
    return playSound(record);
}

std::shared_ptr<MediaSon> Sounds::playSound(Record& request) {
    const std::string id = request.get("id").toText();
    auto sound = _media.stored<MediaSon>(id);
    if (!sound) {
        platform::trace("ERREUR son inexistant : " + id);
        callIfFunction(request.get("callback"));
        return nullptr;
    }
    // An id starting with B, or a request with `autoDetectType` false, skips Comments: a comment
    // id then plays as an ordinary sound, with loops and overdub.
    if (id.rfind('B', 0) != 0 && flag(request, "autoDetectType", true)) {
        _comments.startComment(sound, request);
        return sound;
    }
    return startNoise(sound, request);
}

std::shared_ptr<MediaSon> Sounds::startNoise(const std::shared_ptr<MediaSon>& sound, const Record& request) {
    const int loops = toInt32Member(request.get("loops"));
    const Value callback = request.get("callback");
    if (flag(request, "overdub", false)) return startOverdub(sound, loops, callback);
    sound->play(0, loops, callback.isFunction() ? MediaCallback([callback] { callback.call(); }) : nullptr);
    return sound;
}

std::shared_ptr<MediaSon> Sounds::startOverdub(const std::shared_ptr<MediaSon>& sound, int loops,
                                               const Value& callback) {
    // A clone beside the stored sound, named by the store's count; a number
    // that a live clone holds already is passed over, so no two share an id.
    auto& store = *_config.mediasManager;
    auto clone = sound->clone();
    // With 40 media the first clone gets 40 and the second 41. When the first ends, the store is
    // back at 41 media, so a third clone finds 41 taken and gets 42.
    for (size_t n = store.medias().size();; ++n) {
        clone->id = sound->id + std::to_string(n);
        if (!store.getMedias(clone->id)) break;
    }
    store.medias().push_back(clone);
    _overdubs.push_back(clone);
    // The end callback may run after the engine is gone, so it holds weak pointers: `this` is used
    // just when the engine still locks, and a strong pointer to the clone inside its own callback
    // could keep it alive for good.
    std::weak_ptr<platform::Object> weakEngine = weakOwner();
    std::weak_ptr<MediaSon> weakClone = clone;
    clone->play(0, loops, [this, weakEngine, weakClone, callback] {
        // The clone leaves the store at its end, even when the callback fails.
        struct Leave {
            Sounds* sounds;
            std::weak_ptr<platform::Object> engine;
            std::weak_ptr<MediaSon> clone;
            ~Leave() {
                auto ended = clone.lock();
                if (!ended) return;
                // Tested after the request's callback has run, as that callback may have let the
                // engine go; without an engine the clone is destroyed and the list is not touched.
                if (auto keep = engine.lock()) sounds->releaseOverdub(ended);
                else ended->destroy();
            }
        } leave{this, weakEngine, weakClone};
        callIfFunction(callback);
    });
    return clone;
}

void Sounds::releaseStoppedOverdubs() {
    const auto overdubs = _overdubs; // each release takes its clone off the list
    for (const auto& weak : overdubs) {
        auto clone = weak.lock();
        if (!clone || clone->isPlaying()) continue;
        if (_pausedAllSoundsExceptMusic && clone->wasPlaying()) continue; // the wake plays it on
        releaseOverdub(clone);
    }
}

void Sounds::releaseOverdub(const std::shared_ptr<MediaSon>& clone) {
    // The argument must refer to the caller's own pointer: it keeps the clone alive for destroy()
    // once the store's pointer is erased, and a reference into the store's list would change
    // during the erase.
    if (_config.mediasManager) std::erase(_config.mediasManager->medias(), clone);
    clone->destroy();
    // Clones gone by other ways (a store emptied) leave the list here too.
    std::erase_if(_overdubs, [&clone](const auto& weak) {
        auto live = weak.lock();
        return !live || live == clone;
    });
}

std::shared_ptr<MediaSon> Sounds::stopNoise(Record& request) {
    const std::string code = request.get("code").toText();
    platform::trace("stopNoise " + code);
    request.set("id", _config.noiseName() + code);
    return stopSound(request);
}

std::shared_ptr<MediaSon> Sounds::stopSound(const Record& request) {
    const std::string id = request.get("id").toText();
    platform::trace("stopSon", id);
    auto sound = _media.stored<MediaSon>(id);
    if (sound) sound->stop();
    releaseStoppedOverdubs();
    return sound;
}

// Plays a sound and keeps it as the music. A code without an id is turned into a noise id and gets
// the fixed music loop count; a request that brings its own id keeps its own `loops`. An earlier
// music is not stopped here, unlike in changeMusic.
void Sounds::playMusic(Record& request) {
    if (request.get("id").isNothing() && !request.get("code").isNothing()) {
        request.set("id", _config.noiseName() + request.get("code").toText());
        request.set("loops", kMusicLoops);
    }
    auto h = _config.host();
    const bool hostMusicOn = h ? h->musicOn() : _config.musicOn;
    platform::trace("playMusic id: " + request.get("id").toText() + " code: " + request.get("code").toText(),
                    _config.musicOn, hostMusicOn);
    // Set before the switches, since they act on the kept music; a missing sound leaves null here.
    _config.MusiqueFond = playSound(request);
    if (hostMusicOn) {
        musicBackgroundTurnOn(true);
    } else {
        musicBackgroundTurnOff(true);
        // Off already in this engine, turning off changes nothing: a music
        // started while the setting is off must still be silent.
        if (!_music.blocked()) _music.set(0);
    }
}

// The other overload works on a record, so the id and loops it settled are copied back for the
// caller.
void Sounds::playMusic(NoiseObject& request) {
    Record record = request.toRecord();
    playMusic(record);
    request.id = record.get("id").toText();
    request.loops = toInt32Member(record.get("loops"));
}

void Sounds::playMusic() {
    if (_config.MusiqueFond) _config.MusiqueFond->play(0, kMusicRestartLoops);
    else platform::trace("ERREUR, MusiqueFond est null");
}

void Sounds::stopMusic() {
    const std::string id = _config.MusiqueFond ? _config.MusiqueFond->id : "";
    platform::trace("stopMusic " + id);
    // The music stays kept after the stop, so playMusic() without a request can start it again.
    if (_config.MusiqueFond) stopSound(Record{{"id", id}});
}

void Sounds::changeMusic(Record& request) {
    if (request.get("id").isNothing() && !request.get("code").isNothing())
        request.set("id", _config.noiseName() + request.get("code").toText());
    const std::string id = request.get("id").toText();
    // A music that the module lacks changes nothing: the current one plays on.
    if (!_media.stored<MediaSon>(id)) {
        platform::trace("ERREUR son inexistant : " + id, "- changeMusic keeps the current music");
        return;
    }
    auto former = _config.MusiqueFond;
    const double formerVolume = former ? former->volume() : 1;
    // Stopped before the new start: when both ids name the same sound, a later stop would silence
    // the music just started.
    if (former) former->stop();
    Record start{{"id", id}, {"loops", kMusicLoops}};
    _config.MusiqueFond = playSound(start);
    // The volume carries over: a music lowered to 0.2 under a comment, or to 0 when turned off, is
    // followed by one at the same level.
    if (former && _config.MusiqueFond) _config.MusiqueFond->setVolume(formerVolume);
}

void Sounds::musicBackgroundTurnOn(bool remember) {
    if (remember) _config.musicOn = true;
    _music.setSilenced(false);
    if (_music.isOn()) _music.set(_music.level(_comments.playing()));
}

// With `remember` false the setting stays on and the silence is held in MusicLevel, whose level()
// then gives 0 until the music is turned on.
void Sounds::musicBackgroundTurnOff(bool remember) {
    if (_music.blocked() || !_config.musicOn) return;
    if (remember)
        _config.musicOn = false;
    else
        _music.setSilenced(true);
    _music.set(0);
}

void Sounds::stopAllSounds() {
    platform::trace("stopAllSounds");
    _comments.stopComment();
    for (const auto& sound : _media.soundsOfStore()) sound->stop();
    releaseStoppedOverdubs();
}

void Sounds::stopAllNoise() {
    platform::trace("stopAllNoise");
    for (const auto& sound : _media.soundsOfStore())
        if (isNoiseId(sound->id)) sound->stop();
    releaseStoppedOverdubs();
}

void Sounds::stopAllNoiseExceptMusic() {
    platform::trace("stopAllNoise");
    for (const auto& sound : _media.soundsOfStore())
        if (isNoiseId(sound->id) && sound != _config.MusiqueFond) sound->stop();
    releaseStoppedOverdubs();
}

void Sounds::pauseAllSoundsExceptMusic() {
    // This flag makes releaseStoppedOverdubs spare the paused clones, which like the stopped ones
    // are not playing.
    _pausedAllSoundsExceptMusic = true;
    _comments.pauseComment();
    listeNoisePlaying.clear();
    for (const auto& sound : _media.soundsOfStore()) {
        if (!isNoiseId(sound->id) || !sound->isPlaying()) continue;
        platform::trace("media playing .id", sound->id);
        if (sound == _config.MusiqueFond) continue;
        sound->pause();
        listeNoisePlaying.push_back(sound);
    }
}

void Sounds::wakeAllSoundsExceptMusic() {
    _pausedAllSoundsExceptMusic = false;
    _comments.wakeComment();
    for (const auto& sound : listeNoisePlaying) sound->resume();
}

void Sounds::changeGeneralVolume(double volume) const {
    auto& mixer = platform::AudioEngine::in(_config.context->runtime()).mixer();
    // The transform is read, changed and set back whole, so its other fields keep their values.
    auto transform = mixer.globalTransform();
    transform.volume = volume;
    mixer.setGlobalTransform(transform);
}

} // namespace engine
