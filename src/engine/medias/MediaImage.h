#pragma once
#include "engine/medias/Media.h"
#include "platform/DisplayObject.h"

namespace engine {

// A image medium (resource type "png" and "jpg"). Its loading is not built yet: a load
// reports an "ioError" naming the file, so a preload counts it as done.
class MediaImage : public Media {
public:
    std::string path;
    // The picture once loaded; null before.
    platform::DisplayObjectPtr image;

    void init(MediaCallback callback = nullptr) override;
    std::string toString() const override { return "[object MediaImage]"; }
};

} // namespace engine
