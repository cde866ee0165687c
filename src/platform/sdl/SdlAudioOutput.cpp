/*
 * Plays the mixer through the default SDL audio device: SDL's thread calls back for each block,
 * which is mixed into a float buffer and copied to the device's stream. The constructor starts the
 * audio subsystem and then the device, and the destructor releases them in reverse order.
 * useSdlAudioOutput puts such an output into the runtime's audio engine.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include "platform/core/runtime/Trace.h"
#include "platform/audio/AudioEngine.h"
#include "platform/sdl/QuietStderr.h"

#include <cstring>
#include <stdexcept>

namespace platform {

namespace {
constexpr Uint16 kDeviceBlockFrames = 1024; // about 23 ms: short enough for noises that answer a click
} // namespace

SdlAudioOutput::SdlAudioOutput(std::shared_ptr<Mixer> mixer) : _mixer(std::move(mixer)) {
    if (!_mixer) throw std::invalid_argument("SdlAudioOutput: no mixer");
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("cannot start SDL audio: ") + SDL_GetError());
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = kMixChannels;
    want.samples = kDeviceBlockFrames;
    want.callback = &SdlAudioOutput::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Sized before the device runs, so the callback normally has no need to allocate.
    _block.resize(static_cast<std::size_t>(kDeviceBlockFrames) * kMixChannels);
    // The last 0 allows no change of format, so the callback can count on floats in kMixChannels
    // channels.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (_device == 0) {
        // The message is copied before the subsystem shuts down, which could change it. A throwing
        // constructor runs no destructor, hence the explicit quit.
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("cannot open the audio device: " + why);
    }
    // SDL opens devices paused; from here on the callback may run.
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioOutput::name() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("SDL audio (") + (driver ? driver : "no driver") + ")";
}

void SdlAudioOutput::callback(void* self, Uint8* stream, int length) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    // `length` is in bytes: with two channels a frame takes 8, so 8192 bytes are 1024 frames.
    const std::size_t frames = static_cast<std::size_t>(length) / (sizeof(float) * kMixChannels);
    // Only if SDL asks for more than it announced; normally sized once above.
    if (out->_block.size() < frames * kMixChannels) out->_block.resize(frames * kMixChannels);
    out->_mixer->mix(out->_block.data(), frames);
    std::memcpy(stream, out->_block.data(), frames * kMixChannels * sizeof(float));
}

bool useSdlAudioOutput(Runtime& runtime, std::string* why) {
    AudioEngine& engine = AudioEngine::in(runtime);
    try {
        // If the constructor throws, setOutput is not reached and the engine keeps its current
        // output.
        engine.setOutput(std::make_unique<SdlAudioOutput>(engine.sharedMixer()));
        return true;
    } catch (const std::runtime_error& e) {
        if (why)
            *why = e.what();
        else
            trace("Sound stays silent:", e.what());
        return false;
    }
}

} // namespace platform
