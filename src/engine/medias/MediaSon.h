#pragma once
#include "engine/medias/Media.h"

namespace engine {

// A sound medium (resource type "mp3"). Its loading is not built yet: a load
// reports an "ioError" naming the file, so a preload counts it as done.
class MediaSon : public Media {
public:
    std::string path;

    void init(MediaCallback callback = nullptr) override;
    std::string toString() const override { return "[object MediaSon]"; }
};

} // namespace engine
