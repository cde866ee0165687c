#include "engine/medias/MediaVideo.h"

#include "engine/viewers/VideoViewer.h"
#include "platform/core/runtime/Trace.h"

namespace engine {

void MediaVideo::init(MediaCallback callback) {
    platform::trace("INIT MEDIA VIDEO");
    // The new display replaces the last one, which leaves rather than stay
    // in its parent on its last picture (every init, shown or preloaded).
    if (video)
        if (auto shownIn = video->parent()) shownIn->removeChild(video);
    video = platform::Video::create();
    _videoViewer = VideoViewer::create(runtime());
    _videoViewer->setVideoUrl(path);
    _videoViewer->setVideoObject(video);
    platform::trace("video", platform::Value(video));
    platform::trace("videoW", video->width());
    platform::trace("videoH", video->height());
    // There is nothing to load ahead.
    if (callback) callback();
}

void MediaVideo::play(const platform::Value& target, MediaCallback end) {
    if (_videoViewer) _videoViewer->play(target, std::move(end));
}

void MediaVideo::stop() {
    if (_videoViewer) _videoViewer->stop();
}

void MediaVideo::pause() {
    if (_videoViewer) _videoViewer->pause();
}

void MediaVideo::resume() {
    if (_videoViewer) _videoViewer->resume();
}

void MediaVideo::close() {
    if (_videoViewer) _videoViewer->close();
}

void MediaVideo::destroy() { stop(); }

} // namespace engine
