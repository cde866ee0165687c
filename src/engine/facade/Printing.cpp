/*
 * Prints one object through a PrintableSprite, or draws a rectangle of the screen into a bitmap
 * and hands it to the print manager as a batch of one image. A capture with an unusable corner or
 * size ends with a trace and prints nothing.
 */
#include "engine/Context.h"
#include "engine/facade/Printing.h"

#include "engine/config/ApplicationObject.h"
#include "engine/medias/MediaImageBatch.h"
#include "engine/print/PrintManager.h"
#include "engine/print/PrintableSprite.h"
#include "platform/core/display/Bitmap.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <cmath>

namespace engine {

void Printing::print(const platform::DisplayObjectPtr& object, const platform::ContainerPtr& parent) const {
    // Without a given parent, the application root is the container.
    platform::ContainerPtr container = parent ? parent : platform::ContainerPtr(_config.ROOT_APP.lock());
    auto printable = std::make_shared<PrintableSprite>(_config.context->runtime(), object, container);
    printable->print();
}

void Printing::capturePrint(const platform::DisplayObjectPtr& source, double x, double y, double width,
                            double height) const {
    if (!source) return;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        platform::trace("capturePrint: nothing printed: the area's corner is not a number");
        return;
    }
    // Out of int's range (or not a number) counts as 0: no bitmap has that size.
    auto pixels = [](double v) { return std::isfinite(v) && std::abs(v) < 1e9 ? int(v) : 0; };
    platform::BitmapDataPtr picture;
    try {
        picture = std::make_shared<platform::BitmapData>(pixels(width), pixels(height), false, 0xFFFFFFFF);
    } catch (const std::invalid_argument& e) {
        platform::trace("capturePrint: nothing printed:", e.what());
        return;
    }
    // Shifting by (-x, -y) brings the area's corner to the bitmap's origin: with x 100 and y 50,
    // the source point (100, 50) lands on pixel (0, 0).
    picture->draw(*source, platform::Matrix{1, 0, 0, 1, -x, -y}, true);
    auto media = std::make_shared<MediaImage>(_config.context->runtime());
    media->bitmap = std::make_shared<platform::Bitmap>(picture, true);
    MediaImageBatch batch;
    batch.addMediaImage(media);
    auto manager = PrintManager::getInstance(_config.context->runtime());
    manager->setPrintMc(_config.APP.lock());
    manager->printExternalImageArray(batch);
}

} // namespace engine
