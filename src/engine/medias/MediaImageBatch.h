#pragma once
#include "engine/medias/MediaImage.h"

#include <vector>

namespace engine {

// A list of image media, in the order they were added (what a print capture
// hands to printing).
class MediaImageBatch {
public:
    void addMediaImage(MediaImagePtr media) { _mediaImageArray.push_back(std::move(media)); }
    const std::vector<MediaImagePtr>& mediaImageArray() const { return _mediaImageArray; }

private:
    std::vector<MediaImagePtr> _mediaImageArray;
};

} // namespace engine
