#pragma once
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Runtime;

// The window backend's sound output: the default SDL audio device, whose
// callback thread pulls the mixer. Positions and ends then follow the
// device's consumption, not the frame loop's clock.
class SdlAudioOutput : public AudioOutput {
public:
    // Opens and starts the device at the mixer's format (SDL converts when
    // the device wants another). Throws std::runtime_error with SDL's
    // message when there is no device to open.
    explicit SdlAudioOutput(std::shared_ptr<Mixer> mixer);
    // Closes the device; returns only once the callback has stopped.
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    std::string name() const override;

private:
    static void callback(void* self, Uint8* stream, int length);

    std::shared_ptr<Mixer> _mixer;
    SDL_AudioDeviceID _device = 0;
    std::vector<float> _block; // touched only by the callback thread
};

// Switches the runtime's sound from the headless sink to the SDL
// audio device. When no device opens, puts the reason in `why` (traces it
// when `why` is null), keeps the headless sink and returns false.
bool useSdlAudioOutput(Runtime& runtime, std::string* why = nullptr);

} // namespace platform
