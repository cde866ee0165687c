#pragma once
#include "engine/facade/EnginePart.h"
#include "engine/facade/MediaLookup.h"
#include "platform/core/values/Value.h"

#include <memory>

namespace engine {

class MediaImage;
class MediaSwf;
class MediaVideo;

// The engine's images, movies and videos shown by id or short code, and a
// movie played from one label to the next.
class MediaDisplay : EnginePart {
public:
    MediaDisplay(platform::Object& owner, Config& config, const MediaLookup& media)
        : EnginePart(owner, config), _media(media) {}

    // The operations of the same names on Engine.
    std::shared_ptr<MediaImage> showImage(platform::Record& options) const;
    std::shared_ptr<MediaImage> hideImage(platform::Record& options) const;
    std::shared_ptr<MediaSwf> showSwf(platform::Record& options) const;
    std::shared_ptr<MediaSwf> hideSwf(platform::Record& options) const;
    std::shared_ptr<MediaVideo> showVideo(platform::Record& options) const;
    void playMovie(const platform::Record& options) const;

private:
    const MediaLookup& _media;
};

} // namespace engine
