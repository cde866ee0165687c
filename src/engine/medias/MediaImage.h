#pragma once
#include "engine/medias/Media.h"
#include "platform/core/display/Bitmap.h"
#include "platform/core/display/DisplayObject.h"

#include <memory>

namespace platform {
class ImageLoader;
}

namespace engine {

// A picture file of the data file (resource types "png" and "jpg"), or a
// picture captured from the screen for printing (`bitmap`, with no file).
// Every init loads the file anew; a file that cannot be read is traced with
// its name and reported as an "ioError" naming it, and that init's callback
// never comes (a preload counts the medium as done).
class MediaImage : public Media {
public:
    explicit MediaImage(platform::Runtime& runtime) : Media(runtime) {}

    std::string path;
    // The loaded picture, drawn smoothed; null before the first load.
    platform::DisplayObjectPtr image;
    // A captured picture to print (a displayable, smoothed bitmap); null for
    // a picture file.
    platform::BitmapPtr bitmap;

    void init(MediaCallback callback = nullptr) override;
    // The loader of the current load.
    const std::shared_ptr<platform::ImageLoader>& loader() const { return _loader; }

    std::string toString() const override { return "[object MediaImage]"; }

private:
    void onComplete();
    void onIoError(const std::string& text);
    void detachLoader();

    std::shared_ptr<platform::ImageLoader> _loader;
    MediaCallback _callback;
    platform::EventHandler _completeHandler, _errorHandler;
};

using MediaImagePtr = std::shared_ptr<MediaImage>;

} // namespace engine
