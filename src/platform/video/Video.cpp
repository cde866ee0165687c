/*
 * Wraps one bitmap child and stretches whatever picture it is given to the display's box.
 */
#include "platform/video/Video.h"

namespace platform {

std::shared_ptr<Video> Video::create(int width, int height) {
    auto video = std::make_shared<Video>(Passkey{}, width, height);
    video->setMouseChildren(false);
    video->addChild(video->_picture);
    return video;
}

int Video::videoWidth() const { return picture() ? picture()->width() : 0; }
int Video::videoHeight() const { return picture() ? picture()->height() : 0; }

void Video::showPicture(BitmapDataPtr data) {
    // A 160 by 120 picture in a 320 by 240 box gets scale 2; null or empty ones would divide by
    // zero.
    if (data && data->width() > 0 && data->height() > 0) {
        _picture->setScaleX(double(_width) / data->width());
        _picture->setScaleY(double(_height) / data->height());
    }
    _picture->setBitmapData(std::move(data));
}

} // namespace platform
