#pragma once
#include "platform/core/events/Event.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/values/Value.h"
#include "platform/audio/SoundData.h"
#include "platform/audio/SoundDecoder.h"
#include "platform/video/Video.h"

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

namespace platform {

class Runtime;
class SoundChannel;
class VideoDecoder;

// A status report of a video stream: "NetStream.Play.Start",
// "NetStream.Buffer.Full", "NetStream.Pause.Notify",
// "NetStream.Unpause.Notify", "NetStream.Seek.Notify", "NetStream.Play.Stop",
// "NetStream.Play.StreamNotFound" (the file cannot be found) or
// "NetStream.Play.Failed" (it cannot be decoded).
class NetStatusEvent : public Event {
public:
    static constexpr const char* NET_STATUS = "netStatus";
    NetStatusEvent(std::string code, std::string level)
        : Event(NET_STATUS), _code(std::move(code)), _level(std::move(level)) {}
    const std::string& code() const { return _code; }
    // "status" or "error".
    const std::string& level() const { return _level; }
    std::shared_ptr<Event> clone() const override { return std::make_shared<NetStatusEvent>(*this); }

private:
    std::string _code, _level;
};

// Plays one video file progressively on the frame loop: it opens the file on
// the next turn of the loop, then on each frame draws the picture due at the
// stream's time into the attached display, its sound playing through the
// mixer. The sound track is decoded on the runtime's sound decode queue and
// joins the play at the stream's time once decoded (in the same turn of the
// loop); a track that cannot be played is traced and the video plays
// without it. Time runs on the runtime's clock.
class VideoStream : public EventDispatcher {
public:
    // A stream of `runtime`, which outlives it.
    explicit VideoStream(Runtime& runtime);
    ~VideoStream() override;

    // Where the pictures go (held weakly).
    void attachVideo(const VideoPtr& video);
    // Opens the content file and plays it from its start; an earlier play
    // is closed first.
    void play(const std::string& contentPath);
    // Moves to a time in seconds (kept for the opening when it runs yet).
    void seek(double seconds);
    void pause();
    void resume();
    void togglePause();
    // Stops and forgets the file.
    void close();

    // Seconds into the file.
    double time() const { return _time; }
    bool playing() const { return _playing; }
    // Why the last play failed, naming the file ("" when it did not).
    const std::string& error() const { return _error; }
    // The sound track of the file last opened (null when it has none to
    // play, and once closed).
    const SoundDataPtr& sound() const { return _sound; }

    // The file's facts when its play starts: `duration` (seconds) and
    // `cuePoints`, a list of records with `name` and `time` (seconds).
    std::function<void(const Record&)> onMetaData;
    // "NetStream.Play.Complete" when the play has reached the end.
    std::function<void(const std::string& code)> onPlayStatus;

    std::string toString() const override { return "[object NetStream]"; }

private:
    Runtime& _runtime;
    void open(const std::string& contentPath, unsigned sequence);
    void frame();
    void loadSound(const std::string& contentPath, const std::filesystem::path& file, unsigned sequence);
    void takeSound(const std::shared_future<DecodedSound>& pending, const std::filesystem::path& file,
                   unsigned sequence);
    // Seconds into the file now, while playing.
    double streamTime() const;
    void startSound();
    void stopSound();
    void forgetSound();
    void status(const char* code, const char* level = "status");
    void listenToFrames(bool on);

    std::unique_ptr<VideoDecoder> _decoder;
    std::weak_ptr<Video> _video;
    BitmapDataPtr _picture;
    SoundDataPtr _sound;
    // The file `_sound` was decoded from: playing it again reuses the track.
    std::filesystem::path _soundFile;
    std::shared_ptr<SoundChannel> _channel;
    EventHandler _frameHandler;
    std::string _error;
    double _time = 0;
    double _duration = 0;
    // The runtime clock (ms) and the stream time (s) when play last (re)started.
    double _clockAtStart = 0;
    double _timeAtStart = 0;
    double _pendingSeek = -1;
    bool _opening = false;
    bool _startPaused = false;
    bool _playing = false;
    bool _ended = false;
    bool _bufferFull = false;
    unsigned _sequence = 0;
};

using VideoStreamPtr = std::shared_ptr<VideoStream>;

} // namespace platform
