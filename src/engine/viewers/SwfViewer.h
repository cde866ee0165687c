#pragma once
#include "engine/medias/MediaSwf.h"
#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/display/MovieClip.h"

#include <memory>

namespace engine {

// Shows a loaded movie medium at a zone of the display tree, masked by that
// zone, and sends Event::COMPLETE when the movie reaches its last frame.
class SwfViewer : public platform::EventDispatcher {
public:
    // Sent when play() shows the movie.
    static constexpr const char* SHOWN = "shown";

    // A viewer of movies of an engine playing in `runtime`.
    explicit SwfViewer(platform::Runtime& runtime) : _runtime(runtime) {}

    // Placed by the caller in the display tree: where the movie shows, and its mask.
    platform::DisplayObjectPtr zone;

    const std::shared_ptr<MediaSwf>& media() const { return _media; }
    // Clears the shown movie first.
    void setMedia(std::shared_ptr<MediaSwf> media);

    // Takes the shown movie out of the display tree and forgets the medium.
    void clear();
    // Places the medium's loaded content at the zone, masked by it.
    void init();
    // Plays from that frame, audible and visible, watching for the last frame.
    void play(const platform::FrameRef& frame);
    void continuePlay(const platform::FrameRef& frame);
    // Goes to that frame of the root and plays, audible. A frame that does
    // not exist is traced and the movie waits on the frame before its last.
    void goFrameAndPlay(const platform::FrameRef& frame);
    // Silences and stops the root, and stops watching.
    void stop();
    void pause() { stop(); }

    std::string toString() const override { return "[object SwfViewer]"; }

private:
    // Not owned: the runtime outlives every engine and viewer in it.
    platform::Runtime& _runtime;
    platform::MovieClipPtr root() const;
    void applyVolume();
    void watch();

    std::shared_ptr<MediaSwf> _media;
    platform::SoundTransform _soundTransform;
    platform::EventHandler _watchHandler;
    std::weak_ptr<platform::DisplayObject> _watched;
};

using SwfViewerPtr = std::shared_ptr<SwfViewer>;

} // namespace engine
