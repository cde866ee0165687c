#pragma once
#include "engine/medias/MediaImage.h"
#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/core/events/EventDispatcher.h"

namespace engine {

// A viewer for image media that shows nothing by itself: it only keeps a
// zone and a medium for code that places the picture.
class ImageViewer : public platform::EventDispatcher {
public:
    platform::ContainerPtr zone;

    const MediaImagePtr& media() const { return _media; }
    void setMedia(MediaImagePtr media) {
        clear();
        _media = std::move(media);
    }
    void clear() {}
    void init() {}

    std::string toString() const override { return "[object ImageViewer]"; }

private:
    MediaImagePtr _media;
};

} // namespace engine
