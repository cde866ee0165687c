// Sound decoding: MP3, WAV or Ogg bytes to the mixer's format.
#include "FuzzSupport.h"

#include "platform/audio/SoundDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const platform::DecodedSound d = platform::decodeSound({data, size}, "\"fuzz\"");
        // A decoded sound holds at least one frame, within the length cap.
        if (!d.data || d.data->frames() == 0 ||
            d.data->frames() > static_cast<std::size_t>(platform::kMaxSoundFileSeconds + 1) * platform::kMixRate)
            std::abort();
    } catch (const platform::SoundDecodeError&) {
    }
    return 0;
}
