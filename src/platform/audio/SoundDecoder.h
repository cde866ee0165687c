#pragma once
#include "platform/audio/SoundData.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace platform {

// A sound file that cannot be decoded; the message names the file.
class SoundDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DecodedSound {
    SoundDataPtr data;
    // Set when the file decoded only in part (it ends before the length its
    // header announces); the part that decoded is kept, as a player that
    // streams a cut file plays what it got.
    std::string warning;
};

// Decodes MP3, WAV or Ogg Vorbis bytes (the format is recognised from the
// content, not the name) with libsndfile and converts them to the mixer's
// format: mono is doubled to both sides, channels past the second are left
// out, other rates are resampled. `name` only labels messages. Throws
// SoundDecodeError when the bytes are no readable sound or hold no sample.
DecodedSound decodeSound(std::span<const std::uint8_t> bytes, const std::string& name);

} // namespace platform
