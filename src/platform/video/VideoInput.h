#pragma once
#include <memory>
#include <stdexcept>
#include <string>

struct AVFormatContext;

namespace platform {

class ContentFiles;

// A video file that cannot be opened or decoded; the message names the file.
class VideoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A content file opened for FFmpeg's demuxers through the content file
// layer only. FFmpeg never opens anything by name: it reads the one file the
// layer resolved through an I/O context of ours, any other file a demuxer
// asks for (a playlist's segments, a reference, a protocol named inside the
// file) is refused, and only the containers in kVideoContainers are read.
// Throws ContentFileError for a path the layer refuses and VideoError for a
// file that cannot be read or is no allowed container.
class VideoInput {
public:
    VideoInput(const ContentFiles& files, const std::string& contentPath);
    ~VideoInput();
    VideoInput(const VideoInput&) = delete;
    VideoInput& operator=(const VideoInput&) = delete;

    // Open, with its stream information read.
    AVFormatContext* format() const { return _format; }
    // The content path, as messages show it.
    const std::string& name() const { return _name; }

private:
    struct File;
    std::unique_ptr<File> _file;
    AVFormatContext* _format = nullptr;
    std::string _name;
};

// The containers a video may be, by FFmpeg's demuxer names, and as
// messages name them.
inline constexpr const char* kVideoContainers[] = {"flv", "matroska,webm", "mov,mp4,m4a,3gp,3g2,mj2"};
inline constexpr const char* kVideoContainersShown = "FLV, Matroska, WebM or MP4";

} // namespace platform
