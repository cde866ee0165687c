#pragma once
#include "platform/audio/SoundConverter.h"
#include "platform/audio/SoundData.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class ContentFiles;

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
    // The size of the file the sound was decoded from.
    std::size_t fileBytes = 0;
};

// A sound file larger than this is refused before it is read: half an hour of
// 16-bit stereo at 48 kHz fits in it.
constexpr std::uintmax_t kMaxSoundFileBytes = 400u * 1024 * 1024;

// Decodes MP3, WAV or Ogg Vorbis bytes (the format is recognised from the
// content, not the name) with libsndfile and converts them to the mixer's
// format through a SoundConverter. `name` only labels messages. Throws
// SoundDecodeError when the bytes are no readable sound of those formats,
// hold no sample, or declare a rate, a channel count or a length outside the
// converter's bounds (a sound that passes kMaxSoundFileSeconds is refused as
// soon as it does).
DecodedSound decodeSound(std::span<const std::uint8_t> bytes, const std::string& name);

// Reads a content file for decodeSound; throws ContentFileError for a file
// that cannot be read or is over kMaxSoundFileBytes.
std::vector<std::uint8_t> readSoundFile(const ContentFiles& files, const std::string& contentPath);

} // namespace platform
