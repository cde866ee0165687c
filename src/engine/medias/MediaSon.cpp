#include "engine/medias/MediaSon.h"

#include "platform/Trace.h"

namespace engine {

void MediaSon::init(MediaCallback) {
    const std::string message = "sound media cannot be loaded yet";
    platform::trace("The sound could not be loaded: ", message, path);
    postLoadError(message + ": " + path);
}

} // namespace engine
