/*
 * Passes a volume on to the kept background music, if any.
 */
#include "engine/facade/MusicLevel.h"

#include "engine/medias/MediaSon.h"

namespace engine {

void MusicLevel::set(double volume) const {
    if (_config.MusiqueFond) _config.MusiqueFond->setVolume(volume);
}

} // namespace engine
