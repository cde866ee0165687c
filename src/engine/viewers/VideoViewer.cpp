/*
 * Plays video files through one stream and reports their state and end. create() builds the viewer
 * and connects it, which makes the stream the other methods rely on. play() starts a file hidden,
 * and bufferWatch() reveals it once the buffer is full, while netStatusHandler() updates `_etat`
 * from the stream's notifications. Both a completed play and a failed one arrive at ended(), which
 * runs the callback given to play().
 */
#include "engine/viewers/VideoViewer.h"
#include "platform/core/runtime/Runtime.h"

#include "platform/core/runtime/Trace.h"

namespace engine {

using platform::NetStatusEvent;

std::shared_ptr<VideoViewer> VideoViewer::create(platform::Runtime& runtime) {
    auto viewer = std::make_shared<VideoViewer>(Passkey{}, runtime);
    // Not done in the constructor: connect() takes a weak pointer to the viewer, which must
    // already be owned by a shared_ptr.
    viewer->connect();
    return viewer;
}

void VideoViewer::connect() {
    // Files play without a server: the connection succeeds at once and the
    // stream is there before the display is attached.
    platform::trace("netStatusHandler", "NetConnection.Connect.Success");
    _stream = std::make_shared<platform::VideoStream>(_runtime);
    std::weak_ptr<VideoViewer> weak = self<VideoViewer>();
    // The stream holds these handlers and the viewer holds the stream, so a strong pointer here
    // would keep both alive in a cycle.
    _stream->on(NetStatusEvent::NET_STATUS, [weak](platform::Event& e) {
        auto viewer = weak.lock();
        if (auto* status = dynamic_cast<NetStatusEvent*>(&e); viewer && status) viewer->netStatusHandler(*status);
    });
    _stream->onMetaData = [weak](const platform::Record& data) {
        auto viewer = weak.lock();
        if (!viewer) return;
        platform::trace("metaData");
        viewer->_metaData = data;
        platform::trace("_metaData.duration", data.get("duration"));
    };
    _stream->onPlayStatus = [weak](const std::string& code) {
        auto viewer = weak.lock();
        if (!viewer) return;
        platform::trace("nPlayStatus: " + code);
        if (code != "NetStream.Play.Complete") return;
        platform::trace("COMPLETE");
        viewer->ended();
    };
    _etat = "STOP";
}

void VideoViewer::netStatusHandler(NetStatusEvent& e) {
    const std::string& code = e.code();
    if (code != "NetStream.Buffer.Flush") platform::trace("netStatusHandler", code);
    if (code == "NetStream.Play.Start" || code == "NetStream.Unpause.Notify") {
        _etat = "PLAY";
    } else if (code == "NetStream.Pause.Notify") {
        _etat = "PAUSE";
    } else if (code == "NetStream.Play.StreamNotFound" || code == "NetStream.Play.Failed") {
        // Nothing will play: whoever waits for the end is not left waiting.
        platform::trace("VideoViewer: the video cannot be played -", _stream->error());
        ended();
    }
}

void VideoViewer::ended() {
    // Calls a copy, because the callback may call play(), which replaces `_callback` while it is
    // running.
    if (auto callback = _callback) callback();
}

void VideoViewer::clear() { platform::trace("clear video"); }

void VideoViewer::setVideoUrl(std::string url) {
    _videoUrl = std::move(url);
    platform::trace("_videoUrl", _videoUrl);
}

void VideoViewer::setVideoObject(platform::VideoPtr video) {
    _videoObject = std::move(video);
    if (_videoObject) _videoObject->setSmoothing(true);
    _stream->attachVideo(_videoObject);
    platform::trace("_videoObject", _videoObject ? platform::Value(_videoObject) : platform::Value::null());
}

// Turns a target into a time: nothing gives 0, a number is itself, and a text is looked up among
// the cue points, so "intro" with a cue {name: "intro", time: 12.5} gives 12.5. A text gives no
// result before metadata has come or when no cue has that name.
std::optional<double> VideoViewer::resolve(const platform::Value& target) const {
    if (target.isNothing()) return 0.0;
    if (target.isNumber()) return target.asNumber();
    if (!target.isText() || !_metaData) return std::nullopt;
    const platform::Value cues = _metaData->get("cuePoints");
    if (!cues.isList()) return std::nullopt;
    for (const auto& cue : cues.asList())
        if (cue.isRecord() && cue.asRecord().get("name") == target) return cue.asRecord().get("time").toNumber(0);
    return std::nullopt;
}

void VideoViewer::continuePlay(const platform::Value& target) {
    const auto time = resolve(target);
    if (time && !_videoUrl.empty()) _stream->seek(*time);
}

void VideoViewer::play(const platform::Value& target, MediaCallback end) {
    _callback = std::move(end);
    const auto time = resolve(target);
    if (!time || _videoUrl.empty()) return;
    // An earlier play() whose buffer never filled still has its watcher; left in place, both would
    // react to the next full buffer.
    if (_watch) _stream->removeEventListener(NetStatusEvent::NET_STATUS, _watch);
    std::weak_ptr<VideoViewer> weak = self<VideoViewer>();
    _watch = _stream->on(NetStatusEvent::NET_STATUS, [weak](platform::Event& e) {
        auto viewer = weak.lock();
        if (auto* status = dynamic_cast<NetStatusEvent*>(&e); viewer && status) viewer->bufferWatch(*status);
    });
    if (_videoObject) _videoObject->setVisible(false);
    _etat = "PLAY";
    _stream->play(_videoUrl);
    _stream->seek(*time);
}

void VideoViewer::bufferWatch(NetStatusEvent& e) {
    if (e.code() != "NetStream.Buffer.Full") return;
    // One shot per play(): the buffer can fill again after a stall, and SHOWN is not to be sent a
    // second time.
    _stream->removeEventListener(NetStatusEvent::NET_STATUS, _watch);
    _watch = nullptr;
    if (_videoObject) _videoObject->setVisible(true);
    platform::Event shown(SHOWN);
    dispatchEvent(shown);
}

void VideoViewer::stop() {
    _stream->pause();
    _stream->seek(0);
    // Set last, since a pause notification arriving during the calls above would leave "PAUSE".
    _etat = "STOP";
}

void VideoViewer::pause() {
    _etat = "PAUSE";
    _stream->pause();
}

void VideoViewer::resume() {
    _etat = "PLAY";
    _stream->resume();
}

// `_etat` follows through the Pause and Unpause notifications in netStatusHandler().
void VideoViewer::togglePause() { _stream->togglePause(); }

void VideoViewer::close() {
    platform::trace("CLOSE VIDEO STREAM");
    _stream->close();
}

} // namespace engine
