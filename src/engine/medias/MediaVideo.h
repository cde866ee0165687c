#pragma once
#include "engine/medias/Media.h"
#include "platform/core/values/Value.h"
#include "platform/video/Video.h"

namespace engine {

class VideoViewer;

// A video file of the data file (resource type "flv"; any container FFmpeg
// reads). Nothing is loaded ahead: each init makes a new video display and
// a new viewer on the file, and calls back at once, so a preload counts it
// done; the display of the last init leaves its parent. `isReady` stays false.
class MediaVideo : public Media {
public:
    explicit MediaVideo(platform::Runtime& runtime) : Media(runtime) {}

    std::string path;
    // The display of the last init, which the engine sizes and places.
    platform::VideoPtr video;

    void init(MediaCallback callback = nullptr) override;
    // The viewer's play: from a time in seconds or a cue point's name.
    void play(const platform::Value& target = {}, MediaCallback end = nullptr);
    void stop();
    void pause();
    void resume();
    void close();
    // Stops the video (paused at 0); the display stays where it is.
    void destroy() override;

    const std::shared_ptr<VideoViewer>& videoViewer() const { return _videoViewer; }

    std::string toString() const override { return "[object MediaVideo]"; }

private:
    std::shared_ptr<VideoViewer> _videoViewer;
};

} // namespace engine
