#pragma once
#include "engine/medias/Media.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/values/Value.h"
#include "platform/video/Video.h"
#include "platform/video/VideoStream.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

// Plays one video file into a video display: from a time or a named cue
// point of the file, with seek, pause, resume and stop. The display is
// hidden from a play until the stream has its first picture, then shown
// with a "shown" notification. A file that cannot be found or decoded is
// traced with its name and ends the play at once: the end callback runs.
class VideoViewer : public platform::EventDispatcher {
    struct Passkey {};

public:
    static constexpr const char* SHOWN = "shown";

    static std::shared_ptr<VideoViewer> create(platform::Runtime& runtime);
    VideoViewer(Passkey, platform::Runtime& runtime) : _runtime(runtime) {}

    void clear();
    void setVideoUrl(std::string url);
    // Smoothed, and attached to the stream.
    void setVideoObject(platform::VideoPtr video);
    // A target is none (0), a number (seconds) or the name of a cue point of
    // the file's metadata; an unknown name or another kind does nothing.
    void continuePlay(const platform::Value& target);
    // Keeps the end callback (even when the target is refused), then plays
    // the file from its start and seeks to the target.
    void play(const platform::Value& target = {}, MediaCallback end = nullptr);
    // Pauses and goes back to 0.
    void stop();
    void pause();
    void resume();
    void togglePause();
    // Seconds into the file.
    double position() const { return _stream->time(); }
    void close();

    // "NULL", "STOP", "PLAY" or "PAUSE".
    const std::string& etat() const { return _etat; }
    // What the file reported when its play started, if it has.
    const std::optional<platform::Record>& metaData() const { return _metaData; }
    const platform::VideoStreamPtr& stream() const { return _stream; }

    std::string toString() const override { return "[object VideoViewer]"; }

private:
    // Not owned: the runtime outlives every engine and viewer in it.
    platform::Runtime& _runtime;
    void connect();
    void netStatusHandler(platform::NetStatusEvent& e);
    void bufferWatch(platform::NetStatusEvent& e);
    void ended();
    std::optional<double> resolve(const platform::Value& target) const;

    platform::VideoStreamPtr _stream;
    std::string _videoUrl;
    platform::VideoPtr _videoObject;
    std::optional<platform::Record> _metaData;
    std::string _etat = "NULL";
    MediaCallback _callback;
    platform::EventHandler _watch;
};

using VideoViewerPtr = std::shared_ptr<VideoViewer>;

} // namespace engine
