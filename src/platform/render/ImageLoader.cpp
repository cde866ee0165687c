/*
 * Loads one image at a time in a task posted to the runtime, then shows it as a child and reports
 * the result by event. A sequence number shared by load and unload tells a waiting task whether it
 * is still wanted.
 */
#include "platform/render/ImageLoader.h"

#include "platform/image/ImageDecode.h"
#include "platform/core/runtime/Runtime.h"

namespace platform {

void ImageLoader::load(const std::string& contentPath) {
    unload();
    _path = contentPath;
    // Taken after unload has raised it: if a second load makes it 2, the task holding 1 does
    // nothing.
    unsigned sequence = _loadSequence;
    std::weak_ptr<ImageLoader> weak = self<ImageLoader>();
    _runtime.post([weak, sequence, contentPath] {
        auto loader = weak.lock();
        // Gone, or replaced by a later load or an unload.
        if (!loader || loader->_loadSequence != sequence) return;
        BitmapDataPtr data;
        try {
            data = decodeImageFile(loader->_runtime.files(), contentPath);
        } catch (const std::exception& e) {
            ErrorEvent error(ErrorEvent::IO_ERROR, std::string("cannot load the image \"") + contentPath + "\": " +
                                                       e.what());
            loader->dispatchEvent(error);
            return;
        }
        loader->_content = std::make_shared<Bitmap>(data);
        loader->addChild(loader->_content);
        Event complete(Event::COMPLETE);
        loader->dispatchEvent(complete);
    });
}

void ImageLoader::unload() {
    ++_loadSequence;
    if (_content) {
        // The bitmap may have been moved to another parent, which then keeps it.
        if (_content->parent().get() == this) removeChild(_content);
        _content.reset();
    }
}

} // namespace platform
