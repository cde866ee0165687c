#pragma once
#include "engine/medias/Media.h"
#include "engine/medias/SoundFiles.h"
#include "platform/core/values/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The media of one engine, in the order they were added. Lookups take the
// first medium with an id; ids are not checked for uniqueness.
//
// A registration record holds `id`, `path`, `type` ("swf", "mp3", "png",
// "jpg" or "flv"), and optionally `asVersion` (movies) and `data`.
class MediasManager {
public:
    using MediaList = std::vector<MediaPtr>;

    // The media of an engine playing in `runtime`, which they read through.
    explicit MediasManager(platform::Runtime& runtime);

    // The medium of the record's kind, not yet in any store. A type that
    // names no kind raises GameEngineError naming the id and the type.
    static MediaPtr createMedia(platform::Runtime& runtime, const platform::Record& entry);

    // One record, or a list of records added in list order.
    void addMedias(const platform::Value& entries);
    void addMedias(const platform::Record& entry);
    // Adds the entries, then loads them one after the other, then calls back.
    void addAndInitMedias(const platform::Value& entries, MediaCallback callback);
    // Loads the media one after the other and calls back after the last; one
    // that reports a failure ("ioError") counts as done and stays not ready.
    void initMedias(const std::vector<std::string>& ids, MediaCallback callback);
    // Loads the first medium with that id; an id not in the store is an error.
    void initMedia(std::string_view id, MediaCallback callback);

    // The store's own list.
    MediaList& medias() { return _medias; }
    const MediaList& medias() const { return _medias; }
    // The first medium with that id, or null.
    MediaPtr getMedias(std::string_view id) const;
    // The media found, in the order of the ids; ids without a medium are left out.
    MediaList getMedias(const std::vector<std::string>& ids) const;

    // Destroys and removes every medium with that id.
    void destroyMedia(std::string_view id);
    // Destroys every medium and empties the store.
    void destroy();

    // The sound files the store's sound media share, each decoded once.
    const SoundFilesPtr& soundFiles() const { return _soundFiles; }

private:
    // Not owned: the runtime outlives every engine in it.
    platform::Runtime& _runtime;
    MediaList _medias;
    SoundFilesPtr _soundFiles;
};

using MediasManagerPtr = std::shared_ptr<MediasManager>;

} // namespace engine
