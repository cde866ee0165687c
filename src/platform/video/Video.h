#pragma once
#include "platform/core/display/Bitmap.h"
#include "platform/core/display/DisplayObjectContainer.h"

#include <memory>

namespace platform {

// A video display: shows the pictures of the stream attached to it, scaled
// to its own size (320 by 240 until it is sized).
class Video : public DisplayObjectContainer {
    struct Passkey {};

public:
    static std::shared_ptr<Video> create(int width = 320, int height = 240);
    Video(Passkey, int width, int height) : _width(width), _height(height) {}

    bool smoothing() const { return _picture->smoothing(); }
    void setSmoothing(bool on) { _picture->setSmoothing(on); }
    // The size of the pictures shown (0 before the first).
    int videoWidth() const;
    int videoHeight() const;

    // The picture to show from now on, drawn over the display's box.
    void showPicture(BitmapDataPtr picture);
    const BitmapDataPtr& picture() const { return _picture->bitmapData(); }
    // Shows nothing until the next picture.
    void clear() { showPicture(nullptr); }

    Rect contentBounds() const override { return {0, 0, double(_width), double(_height)}; }
    const char* className() const override { return "Video"; }

private:
    int _width, _height;
    BitmapPtr _picture = std::make_shared<Bitmap>();
};

using VideoPtr = std::shared_ptr<Video>;

} // namespace platform
