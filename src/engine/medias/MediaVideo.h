#pragma once
#include "engine/medias/Media.h"

namespace engine {

// A video medium (resource type "flv"). Its loading is not built yet: a load
// reports an "ioError" naming the file, so a preload counts it as done.
class MediaVideo : public Media {
public:
    std::string path;

    void init(MediaCallback callback = nullptr) override;
    std::string toString() const override { return "[object MediaVideo]"; }
};

} // namespace engine
