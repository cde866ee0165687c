#pragma once
#include "platform/core/display/Bitmap.h"
#include "platform/core/display/DisplayObjectContainer.h"

#include <string>

namespace platform {

class Runtime;

// Loads a PNG or JPEG content file and shows it as its one child. Loading is
// asynchronous: it completes on the frame loop with "complete", or with an
// "ioError" whose text names the file. A new load replaces the one before.
class ImageLoader : public DisplayObjectContainer {
public:
    // A loader of `runtime`, which outlives it.
    explicit ImageLoader(Runtime& runtime) : _runtime(runtime) {}

    void load(const std::string& contentPath);
    // Forgets the image (and any load under way).
    void unload();

    // The loaded image, or null before "complete".
    const BitmapPtr& content() const { return _content; }
    const std::string& contentPath() const { return _path; }

    const char* className() const override { return "ImageLoader"; }

private:
    Runtime& _runtime;
    BitmapPtr _content;
    std::string _path;
    unsigned _loadSequence = 0;
};

using ImageLoaderPtr = std::shared_ptr<ImageLoader>;

} // namespace platform
