#pragma once
#include "platform/core/display/Bitmap.h"
#include "platform/audio/SoundData.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct CuePoint {
    std::string name;
    double time = 0; // seconds
};

struct VideoInfo {
    int width = 0;
    int height = 0;
    double duration = 0; // seconds
    // The container's chapters, by their titles, in time order.
    std::vector<CuePoint> cuePoints;
};

// One video file decoded with FFmpeg: pictures in time order (after a seek,
// from there), and the whole sound track at once in the mixer's format.
// Opening checks the file: local files only, at most 4096 by 4096 pixels,
// at most three hours; a file that cannot be opened or decoded raises
// std::runtime_error naming it.
class VideoDecoder {
public:
    VideoDecoder(const std::filesystem::path& file, std::string name);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    const VideoInfo& info() const { return _info; }

    // Decodes up to `seconds` and draws the picture in effect then into
    // `out` (at the video's size; scaled otherwise). False once the pictures
    // have run out before that time. Bounded work: a call decodes at most a
    // few seconds' worth of packets.
    bool pictureAt(double seconds, BitmapData& out);
    // The next pictureAt starts from the key frame at or before `seconds`.
    void seek(double seconds);
    // The sound track, resampled to the mixer's rate as 16-bit samples (a
    // mono track stays one channel, more than two are mixed down to stereo);
    // null when the file has none or it lasts more than three minutes
    // (traced).
    SoundDataPtr decodeSound();

private:
    struct State;
    std::unique_ptr<State> _state;
    VideoInfo _info;
    std::string _name;
};

} // namespace platform
