#pragma once
#include "engine/medias/Media.h"
#include "platform/core/display/MovieClip.h"

#include <vector>

namespace platform {
class MovieLoader;
}

namespace engine {

// A movie file of the data file. Its load joins the movie's classes to the
// class registry; a loaded movie is silent and stands still on frame 1, its
// main timeline (the root's first child clip) too, with any guide frame
// "CADRE" hidden.
class MediaSwf : public Media {
public:
    explicit MediaSwf(platform::Runtime& runtime) : Media(runtime) {}

    std::string path;
    // The movie's root once its content exists; a host may put here a module
    // object it made itself, which destroy() then ends.
    platform::DisplayObjectPtr swf;
    // The root's first child when it is a clip: the movie's main timeline.
    platform::MovieClipPtr swfContent;
    // Script generation of the movie; 3 marks a current module.
    double asVersion = 2;

    // Loads the movie and calls back; at once when it is loaded already.
    // A call while a load runs waits for that same load.
    void init(MediaCallback callback = nullptr) override;
    // Cancels a running load (its callbacks never come), ends and unloads the
    // movie. The medium can be loaded again afterwards.
    void destroy() override;
    // The movie file's size in bytes (0 when it cannot be read).
    void sizeEstimate(std::function<void(double)> callback) override;

    const platform::MovieClipPtr& timeline() const { return swfContent; }
    // The loader of the current load, which holds the loaded content.
    const std::shared_ptr<platform::MovieLoader>& loader() const { return _loader; }
    // Stops the root clip on its current frame.
    void stop();
    // The play signature of sound media; a movie plays through its display
    // instead, so this does nothing and calls nothing back.
    void play(double start = 0, int loops = 0, MediaCallback callback = nullptr);

    // The content path of the movie file: `path`, with the movie extension
    // added when its last segment has none.
    std::string moviePath() const;

    std::string toString() const override { return "[object MediaSwf]"; }

private:
    void onContentInit();
    void onComplete();
    void onIoError(const std::string& text);
    void detachLoader();

    std::shared_ptr<platform::MovieLoader> _loader;
    std::vector<MediaCallback> _callbacks;
    platform::EventHandler _initHandler, _completeHandler, _errorHandler;
};

using MediaSwfPtr = std::shared_ptr<MediaSwf>;

// Sound volume 0 on the object (heard volume is its own times its ancestors').
void silence(const platform::DisplayObjectPtr& object);

} // namespace engine
