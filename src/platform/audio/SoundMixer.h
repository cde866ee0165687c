#pragma once
#include "platform/core/display/DisplayObject.h"

namespace platform {

// The process-wide sound controls, over the running runtime's audio engine.
class SoundMixer {
public:
    // Volume and pan applied to everything that plays.
    static SoundTransform soundTransform();
    static void setSoundTransform(SoundTransform transform);
    // Stops every channel; none sends its end.
    static void stopAll();
};

} // namespace platform
