#pragma once
#include <string>

namespace platform {

// A real sound output that pulls the mixer at its own pace (the window
// backend's audio device). While the audio engine holds one, the headless
// sink stands aside. Closing happens in the destructor, which must not
// return while the output can still call the mixer.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual std::string name() const = 0;
};

} // namespace platform
