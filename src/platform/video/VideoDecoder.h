#pragma once
#include "platform/core/display/Bitmap.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class ContentFiles;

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

// The pictures of one video file, decoded with FFmpeg in time order (after a
// seek, from there); its sound track is decoded apart (decodeVideoSound).
// Opening reads the content file through a VideoInput and checks it: at most
// 4096 by 4096 pixels, at most three hours. A path the content file layer
// refuses raises ContentFileError; a file that cannot be opened or decoded,
// VideoError naming it.
class VideoDecoder {
public:
    VideoDecoder(const ContentFiles& files, const std::string& contentPath);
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

private:
    struct State;
    std::unique_ptr<State> _state;
    VideoInfo _info;
    std::string _name;
};

} // namespace platform
