#pragma once
#include "engine/config/Config.h"
#include "engine/medias/Media.h"
#include "platform/core/values/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class MediaImage;
class MediaSon;
class MediaSwf;
class MediaTexte;
class MediaVideo;

// The engine's way into its media store and text store: lookups by id or by
// a module's short code, declaring a medium on the fly, loading on demand.
class MediaLookup {
public:
    explicit MediaLookup(Config& config) : _config(config) {}
    MediaLookup(const MediaLookup&) = delete;
    MediaLookup& operator=(const MediaLookup&) = delete;

    // The medium of the record's `id`. When the store lacks it and the record
    // has a `type`, the record declares it. `initIfNotReady` true loads a
    // medium that is not ready; `callback` (a function value) receives the
    // medium, or null, at once or after that load.
    MediaPtr getMedia(platform::Record& options) const;
    // By short code: `prefix` ("A_", "I_", "V_") + module id + "_" + code,
    // written into the record's `id`; null when the medium found is of
    // another kind.
    template <class M>
    std::shared_ptr<M> byCode(const char* prefix, const std::string& code, platform::Record& options) const {
        options.set("id", mediaIdFor(prefix, code));
        return std::dynamic_pointer_cast<M>(getMedia(options));
    }
    void destroyMedia(const std::string& id) const;

    // The medium of that id in the media store when it is an M, else null.
    template <class M>
    std::shared_ptr<M> stored(const std::string& id) const {
        return std::dynamic_pointer_cast<M>(storedMedia(id));
    }
    MediaPtr storedMedia(const std::string& id) const;
    // Every sound medium of the store, in store order.
    std::vector<std::shared_ptr<MediaSon>> soundsOfStore() const;
    // The entry of that id in the text store, or null.
    std::shared_ptr<MediaTexte> textOf(const std::string& id) const;

    std::string mediaIdFor(const char* prefix, const std::string& code) const;
    // The record's id, built from its `code` (written back) when it has one.
    std::string idFromCode(platform::Record& options, const char* prefix) const;

private:
    Config& _config;
};

} // namespace engine
