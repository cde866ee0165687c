/*
 * Finds media and texts in the configuration's managers, and can add or load a medium on request.
 * The managers may be absent, in which case lookups give null or an empty list. Short codes are
 * turned into full ids with the module's name before a lookup.
 */
#include "engine/facade/MediaLookup.h"

#include "engine/managers/MediasManager.h"
#include "engine/managers/TexteManager.h"
#include "engine/medias/MediaSon.h"
#include "engine/medias/MediaTexte.h"

namespace engine {

// The callback gets the medium at once, or after the load when one is started. In that second case
// the returned medium may not be ready yet, so callers that need it loaded should wait for the
// callback.
MediaPtr MediaLookup::getMedia(platform::Record& options) const {
    const platform::Value callback = options.get("callback");
    // Holds its own copy of the callback, since a load may answer after this method has returned.
    auto answer = [callback](const MediaPtr& media) {
        if (callback.isFunction()) callback.call({media ? platform::Value(media) : platform::Value::null()});
    };
    auto& store = _config.mediasManager;
    if (!store) {
        answer(nullptr);
        return nullptr;
    }
    const std::string id = options.get("id").toText();
    const bool initIfNotReady = options.get("initIfNotReady") == platform::Value(true);
    // The load's callback holds the medium weakly: the medium holds the callback.
    auto load = [&](const MediaPtr& media) {
        std::weak_ptr<Media> weak = media;
        store->initMedias({id}, [weak, answer] { answer(weak.lock()); });
    };

    MediaPtr media = store->getMedias(id);
    if (!media) {
        // An unknown id can be added only when the record gives a type; otherwise the answer is
        // null.
        if (options.get("type").isNothing()) {
            answer(nullptr);
            return nullptr;
        }
        store->addMedias(options);
        media = store->getMedias(id);
        if (initIfNotReady) load(media);
        else answer(media);
        return media;
    }
    if (!media->isReady && initIfNotReady) {
        load(media);
        return media;
    }
    answer(media);
    return media;
}

void MediaLookup::destroyMedia(const std::string& id) const {
    if (_config.mediasManager) _config.mediasManager->destroyMedia(id);
}

MediaPtr MediaLookup::storedMedia(const std::string& id) const {
    return _config.mediasManager ? _config.mediasManager->getMedias(id) : nullptr;
}

std::vector<std::shared_ptr<MediaSon>> MediaLookup::soundsOfStore() const {
    std::vector<std::shared_ptr<MediaSon>> sounds;
    if (!_config.mediasManager) return sounds;
    // A medium must both have the type "mp3" and really be a MediaSon to be listed.
    for (const auto& media : _config.mediasManager->medias())
        if (media->type == "mp3")
            if (auto sound = std::dynamic_pointer_cast<MediaSon>(media)) sounds.push_back(sound);
    return sounds;
}

std::shared_ptr<MediaTexte> MediaLookup::textOf(const std::string& id) const {
    return _config.texteManager ? _config.texteManager->getMedias(id) : nullptr;
}

std::string MediaLookup::mediaIdFor(const char* prefix, const std::string& code) const {
    // Prefix "I_", module "REC1" and code "05" give "I_REC1_05".
    return std::string(prefix) + _config.moduleName + "_" + code;
}

std::string MediaLookup::idFromCode(platform::Record& options, const char* prefix) const {
    const platform::Value code = options.get("code");
    // A code wins over an id already in the record and overwrites it there; without a code the id
    // is used as given.
    if (!code.isNothing()) options.set("id", mediaIdFor(prefix, code.toText()));
    return options.get("id").toText();
}

} // namespace engine
