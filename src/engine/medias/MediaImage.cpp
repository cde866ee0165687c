#include "engine/medias/MediaImage.h"

namespace engine {

void MediaImage::init(MediaCallback) { postLoadError("image media cannot be loaded yet: " + path); }

} // namespace engine
