/*
 * Builds media from registration records, stores them in order and loads them. Records pass
 * through createMedia, which picks the class from the type, and loading then finds the media again
 * by id, so adding must come before loading. A batch loads as a chain in which the end of one
 * medium starts the next, and the sound media of a store share one set of sound files.
 */
#include "engine/managers/MediasManager.h"

#include "engine/errors/GameEngineError.h"
#include "engine/medias/MediaImage.h"
#include "engine/medias/MediaSon.h"
#include "engine/medias/MediaSwf.h"
#include "engine/medias/MediaVideo.h"
#include "platform/core/runtime/Trace.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

// M has to be constructible from the runtime and have a path. The concrete type is returned so
// that the caller can set fields of that kind, as the movie branch does with asVersion.
template <class M>
std::shared_ptr<M> withPath(platform::Runtime& runtime, const platform::Record& entry) {
    auto media = std::make_shared<M>(runtime);
    media->path = entry.get("path").toText();
    return media;
}

// Skips list items that are not records, as addMedias does, so the ids match the entries added.
std::vector<std::string> idsOf(const platform::Value& entries) {
    std::vector<std::string> ids;
    if (entries.isRecord()) {
        ids.push_back(entries.asRecord().get("id").toText());
    } else if (entries.isList()) {
        for (const auto& e : entries.asList())
            if (e.isRecord()) ids.push_back(e.asRecord().get("id").toText());
    }
    return ids;
}

} // namespace

MediasManager::MediasManager(platform::Runtime& runtime)
    : _runtime(runtime), _soundFiles(std::make_shared<SoundFiles>(runtime)) {}

MediaPtr MediasManager::createMedia(platform::Runtime& runtime, const platform::Record& entry) {
    const platform::Value typeValue = entry.get("type");
    const std::string type = typeValue.isNothing() ? "" : typeValue.toText();
    MediaPtr media;
    if (type == "png" || type == "jpg") {
        media = withPath<MediaImage>(runtime, entry);
    } else if (type == "mp3") {
        media = withPath<MediaSon>(runtime, entry);
    } else if (type == "swf") {
        auto swf = withPath<MediaSwf>(runtime, entry);
        const platform::Value version = entry.get("asVersion");
        platform::trace("media.asVersion", version);
        const double v = version.toNumber(0);
        // A missing, null or zero version becomes 2, while 3 stays 3.
        swf->asVersion = (version.isNothing() || v == 0) ? 2 : v;
        media = swf;
    } else if (type == "flv") {
        media = withPath<MediaVideo>(runtime, entry);
    } else {
        // A record without a type also ends here, with an empty type in the message.
        throw GameEngineError("unknown media type \"" + type + "\" for media \"" + entry.get("id").toText() +
                              "\"");
    }
    media->id = entry.get("id").toText();
    media->type = type;
    media->data = entry.has("data") ? entry.get("data") : platform::Value();
    return media;
}

void MediasManager::addMedias(const platform::Value& entries) {
    if (entries.isRecord()) {
        addMedias(entries.asRecord());
    } else if (entries.isList()) {
        for (const auto& e : entries.asList())
            if (e.isRecord()) addMedias(e.asRecord());
    }
}

void MediasManager::addMedias(const platform::Record& entry) {
    // Throws on an unknown type before this entry is stored; entries of the same list added
    // earlier stay.
    MediaPtr media = createMedia(_runtime, entry);
    // createMedia is static and knows no store, so the shared sound files are attached here.
    if (auto son = std::dynamic_pointer_cast<MediaSon>(media)) son->soundFiles = _soundFiles;
    _medias.push_back(std::move(media));
}

void MediasManager::addAndInitMedias(const platform::Value& entries, MediaCallback callback) {
    addMedias(entries);
    initMedias(idsOf(entries), std::move(callback));
}

void MediasManager::initMedias(const std::vector<std::string>& ids, MediaCallback callback) {
    // Each medium starts when the one before has called back or reported
    // that it failed ("ioError": it stays not ready and the chain goes on, so
    // whoever waits is not left waiting). The chain holds the media weakly:
    // one destroyed meanwhile ends it, as one that never calls back does.
    struct Chain {
        std::vector<std::weak_ptr<Media>> media;
        size_t next = 0;
        MediaCallback done;
        static void step(const std::shared_ptr<Chain>& chain) {
            if (chain->next >= chain->media.size()) {
                if (chain->done) chain->done();
                return;
            }
            // The index moves before init runs, so a callback arriving during init already steps
            // to the following medium. For two ids, next goes 0, 1, 2, and the third step calls
            // done.
            auto media = chain->media[chain->next++].lock();
            if (!media) return;
            // Whichever comes first moves the chain on, once.
            struct Wait {
                bool over = false;
                // Weak: the handler holds this record.
                std::weak_ptr<const platform::EventCallback> errorHandler;
            };
            auto wait = std::make_shared<Wait>();
            std::weak_ptr<Media> weak = media;
            auto onward = [chain, wait, weak] {
                if (wait->over) return;
                wait->over = true;
                auto m = weak.lock();
                // Without the removal the handler, and the chain it holds, would stay on the
                // medium after its turn.
                if (auto handler = wait->errorHandler.lock(); m && handler)
                    m->removeEventListener(platform::ErrorEvent::IO_ERROR, handler);
                step(chain);
            };
            // Registered before init, so a failure reported during init is heard too.
            wait->errorHandler = media->on(platform::ErrorEvent::IO_ERROR, [onward](platform::Event&) { onward(); });
            media->init(onward);
        }
    };
    auto chain = std::make_shared<Chain>();
    // The ids are resolved before the first load, so an unknown one throws with nothing started.
    // An empty list calls back immediately.
    for (const auto& id : ids) {
        auto media = getMedias(id);
        if (!media) throw std::invalid_argument("no media \"" + id + "\" to load");
        chain->media.push_back(media);
    }
    chain->done = std::move(callback);
    Chain::step(chain);
}

void MediasManager::initMedia(std::string_view id, MediaCallback callback) {
    auto media = getMedias(id);
    if (!media) throw std::invalid_argument("no media \"" + std::string(id) + "\" to load");
    media->init(std::move(callback));
}

MediaPtr MediasManager::getMedias(std::string_view id) const {
    for (const auto& m : _medias)
        if (m->id == id) return m;
    return nullptr;
}

MediasManager::MediaList MediasManager::getMedias(const std::vector<std::string>& ids) const {
    MediaList found;
    // An id given twice yields its medium twice.
    for (const auto& id : ids)
        if (auto m = getMedias(id)) found.push_back(m);
    return found;
}

void MediasManager::destroyMedia(std::string_view id) {
    // The matches leave the store before they are destroyed, so code run by destroy no longer
    // finds them and cannot disturb the walk over the list.
    MediaList removed;
    std::erase_if(_medias, [&](const MediaPtr& m) {
        if (m->id != id) return false;
        removed.push_back(m);
        return true;
    });
    for (auto& m : removed) m->destroy();
}

void MediasManager::destroy() {
    // The store is already empty while the media are destroyed.
    auto all = std::move(_medias);
    _medias.clear();
    for (auto& m : all) m->destroy();
}

} // namespace engine
