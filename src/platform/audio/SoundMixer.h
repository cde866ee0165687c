#pragma once
#include "platform/core/display/DisplayObject.h"

namespace platform {

class Runtime;

// The sound controls of a runtime, over its audio engine.
class SoundMixer {
public:
    // Volume and pan applied to everything that plays.
    static SoundTransform soundTransform(Runtime& runtime);
    static void setSoundTransform(Runtime& runtime, SoundTransform transform);
    // Stops every channel; none sends its end.
    static void stopAll(Runtime& runtime);
};

} // namespace platform
