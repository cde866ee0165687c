#include "engine/medias/MediaVideo.h"

namespace engine {

void MediaVideo::init(MediaCallback) { postLoadError("video media cannot be loaded yet: " + path); }

} // namespace engine
