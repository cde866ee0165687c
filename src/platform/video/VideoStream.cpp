/*
 * Plays a video file against the runtime's clock, with its sound on an audio channel. play() posts
 * open(), which creates the decoder and queues the decoding of the sound track; takeSound() picks
 * that up later, and frame() draws the due picture on each ENTER_FRAME. Stream time is a base time
 * plus the clock time since, so starting, seeking and resuming all reset that pair before
 * startSound(). close() raises _sequence, which makes callbacks posted earlier do nothing.
 */
#include "platform/video/VideoStream.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundChannel.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoSoundTrack.h"

#include <algorithm>

namespace platform {

VideoStream::VideoStream(Runtime& runtime) : _runtime(runtime) {}
VideoStream::~VideoStream() { stopSound(); }

// The display is held weakly. It gets the current picture at once, since a paused stream has no
// frame() to deliver it.
void VideoStream::attachVideo(const VideoPtr& video) {
    _video = video;
    if (video && _picture) video->showPicture(_picture);
}

void VideoStream::play(const std::string& contentPath) {
    // The decoded track outlives the close: open() keeps it if the file is the same.
    SoundDataPtr sound = std::move(_sound);
    std::filesystem::path soundFile = std::move(_soundFile);
    close();
    _sound = std::move(sound);
    _soundFile = std::move(soundFile);
    _opening = true;
    // Read after close(), which has just raised it; an earlier value would make open() return at
    // once.
    const unsigned sequence = _sequence;
    std::weak_ptr<VideoStream> weak = self<VideoStream>();
    _runtime.post([weak, contentPath, sequence] {
        if (auto stream = weak.lock()) stream->open(contentPath, sequence);
    });
}

void VideoStream::open(const std::string& contentPath, unsigned sequence) {
    // Closed or played again meanwhile.
    if (sequence != _sequence) return;
    _opening = false;
    auto& files = _runtime.files();
    std::filesystem::path file;
    try {
        file = files.resolve(contentPath);
        if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("no video file \"" + contentPath + "\"");
    } catch (const std::exception& e) {
        // play() carried the former track over; a file that fails to open must not leave it
        // behind.
        forgetSound();
        _error = e.what();
        status("NetStream.Play.StreamNotFound", "error");
        return;
    }
    try {
        _decoder = std::make_unique<VideoDecoder>(files, contentPath);
    } catch (const std::exception& e) {
        _decoder.reset();
        forgetSound();
        _error = e.what();
        status("NetStream.Play.Failed", "error");
        return;
    }
    // _soundFile is set only together with a decoded track, so equal paths mean that _sound can be
    // used again. For a new file _sound stays null until takeSound(), and startSound() does
    // nothing before then.
    if (file != _soundFile) {
        forgetSound();
        loadSound(contentPath, file, sequence);
    }
    const VideoInfo& info = _decoder->info();
    _duration = info.duration;
    _picture = std::make_shared<BitmapData>(info.width, info.height, false, 0xFF000000);
    _time = 0;
    _playing = !_startPaused;
    _ended = false;
    _bufferFull = false;
    status("NetStream.Play.Start");
    if (onMetaData) {
        List cues;
        for (const auto& cue : info.cuePoints) cues.push_back(Value(Record{{"name", cue.name}, {"time", cue.time}}));
        onMetaData(Record{{"duration", info.duration}, {"cuePoints", cues}});
    }
    if (sequence != _sequence || !_decoder) return; // closed by a listener
    // -1 stands for no seek asked for during the opening. seek() sets the clock and starts the
    // sound by itself, so only the other branch does so here.
    const double start = _pendingSeek >= 0 ? _pendingSeek : 0;
    _pendingSeek = -1;
    if (start > 0) seek(start);
    else {
        _clockAtStart = _runtime.now();
        _timeAtStart = 0;
        if (_playing) startSound();
    }
    // A paused stream has nothing to do on a frame; resume() listens again.
    if (_playing) listenToFrames(true);
    if (_startPaused) {
        _startPaused = false;
        status("NetStream.Pause.Notify");
    }
}

void VideoStream::listenToFrames(bool on) {
    if (on && !_frameHandler) {
        // The stream owns the handler, so a shared pointer in it would keep the stream alive for
        // good.
        std::weak_ptr<VideoStream> weak = self<VideoStream>();
        _frameHandler = this->on(Event::ENTER_FRAME, [weak](Event&) {
            if (auto stream = weak.lock()) stream->frame();
        });
    } else if (!on && _frameHandler) {
        removeEventListener(Event::ENTER_FRAME, _frameHandler);
        _frameHandler = nullptr;
    }
}

void VideoStream::loadSound(const std::string& contentPath, const std::filesystem::path& file, unsigned sequence) {
    Runtime& rt = _runtime;
    // Decoded beside the sound files, on the runtime's decode queue; the
    // completion takes it on the frame loop, waiting for it if need be, so
    // the track starts at the same stream time however fast the worker is.
    auto pending = AudioEngine::in(rt).decodeQueue().run(
        [files = rt.files(), contentPath] { return decodeVideoSound(files, contentPath); });
    std::weak_ptr<VideoStream> weak = self<VideoStream>();
    rt.post([weak, pending, file, sequence] {
        if (auto stream = weak.lock()) stream->takeSound(pending, file, sequence);
    });
}

void VideoStream::takeSound(const std::shared_future<DecodedSound>& pending, const std::filesystem::path& file,
                            unsigned sequence) {
    // Closed or played again meanwhile.
    if (sequence != _sequence) return;
    try {
        // get() waits for the worker and rethrows what the decoding threw; the pictures then play
        // on without sound.
        _sound = pending.get().data;
    } catch (const std::exception& e) {
        trace("The video plays without its sound:", e.what());
        return;
    }
    if (!_sound) return; // no sound track
    _soundFile = file;
    // The clock has run on since open(): if it stands at 0.3 seconds, the track starts 300 ms in.
    // When paused, the track is just kept for resume().
    if (_playing) {
        _time = streamTime();
        startSound();
    }
}

// Valid only while playing; otherwise _time holds the position. With a base of 12 seconds set at
// clock 4000, a clock of 5500 gives 13.5.
double VideoStream::streamTime() const {
    return _timeAtStart + (_runtime.now() - _clockAtStart) / 1000.0;
}

void VideoStream::frame() {
    if (!_playing || !_decoder) return;
    _time = streamTime();
    const bool more = _decoder->pictureAt(_time, *_picture);
    // Pictures are decoded into the same bitmap each time, so the display needs it handed over
    // only when it shows another.
    if (auto video = _video.lock(); video && video->picture() != _picture) video->showPicture(_picture);
    if (!_bufferFull) {
        _bufferFull = true;
        status("NetStream.Buffer.Full");
    }
    // A file that gives no duration (0) ends when its pictures do.
    const bool durationKnown = _duration > 0;
    // Playing ends at whichever comes first, the last picture or the known duration. A time of
    // 10.02 in a file of 10 seconds is stored as 10.
    if (more && (!durationKnown || _time < _duration)) return;
    if (durationKnown) _time = std::min(_time, _duration);
    // The state is settled before the statuses go out, so a listener that seeks or plays again
    // finds the stream already stopped.
    _playing = false;
    _ended = true;
    stopSound();
    listenToFrames(false);
    status("NetStream.Play.Stop");
    if (onPlayStatus) onPlayStatus("NetStream.Play.Complete");
}

// During the opening the time is only noted for open(); on a closed stream the call does nothing.
// After the end a seek makes resume() possible again but does not itself restart playing.
void VideoStream::seek(double seconds) {
    if (!_decoder) {
        if (_opening) _pendingSeek = std::max(0.0, seconds);
        return;
    }
    _time = _duration > 0 ? std::clamp(seconds, 0.0, _duration) : std::max(0.0, seconds);
    _decoder->seek(_time);
    // Drawn right here, as a stream that is not playing gets no frame().
    _decoder->pictureAt(_time, *_picture);
    _ended = false;
    _clockAtStart = _runtime.now();
    _timeAtStart = _time;
    if (_playing) startSound();
    status("NetStream.Seek.Notify");
}

void VideoStream::pause() {
    // Paused before the file is open: it opens paused.
    if (_opening) _startPaused = true;
    if (!_playing) return;
    // Freezes the position while the clock pair is still valid; resume() continues from it.
    _time = streamTime();
    _playing = false;
    stopSound();
    listenToFrames(false);
    status("NetStream.Pause.Notify");
}

void VideoStream::resume() {
    if (_playing || !_decoder || _ended) return;
    _playing = true;
    // The new base leaves the pause out: paused at 12 seconds and resumed at clock 60000, the
    // stream is at 12.5 when the clock reads 60500.
    _clockAtStart = _runtime.now();
    _timeAtStart = _time;
    startSound();
    listenToFrames(true);
    status("NetStream.Unpause.Notify");
}

void VideoStream::togglePause() {
    if (_playing) pause();
    else resume();
}

// Leaves _picture and the attached display alone, so the last picture stays visible.
void VideoStream::close() {
    ++_sequence;
    stopSound();
    listenToFrames(false);
    _decoder.reset();
    forgetSound();
    _opening = _playing = _ended = _startPaused = false;
    _pendingSeek = -1;
    _time = 0;
    _error.clear();
}

// Starts from _time, which callers must bring up to date first; 2.5 seconds become 2500 ms.
// Stopping the old channel first keeps the track from sounding twice.
void VideoStream::startSound() {
    stopSound();
    if (!_sound) return;
    _channel = AudioEngine::in(_runtime).play(_sound, _time * 1000, 0, {});
}

void VideoStream::forgetSound() {
    _sound.reset();
    _soundFile.clear();
}

void VideoStream::stopSound() {
    if (_channel) _channel->stop();
    _channel.reset();
}

// Listeners may close or replay the stream from within this call, which is why open() compares
// _sequence again afterwards.
void VideoStream::status(const char* code, const char* level) {
    NetStatusEvent e(code, level);
    dispatchEvent(e);
}

} // namespace platform
