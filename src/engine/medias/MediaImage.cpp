/*
 * Loads a picture through a new loader for each init and keeps the result as a smoothed display
 * object. The loader's two events lead to onComplete or onIoError, and both detach the listeners
 * before anything else. The handlers hold the medium weakly, so a pending load does not keep it
 * alive.
 */
#include "engine/medias/MediaImage.h"
#include "platform/core/runtime/Runtime.h"

#include "platform/render/ImageLoader.h"

namespace engine {

void MediaImage::init(MediaCallback callback) {
    _callback = std::move(callback);
    // A load still under way is dropped with its loader: only the last one counts.
    detachLoader();
    _loader = std::make_shared<platform::ImageLoader>(runtime());
    std::weak_ptr<MediaImage> weak = self<MediaImage>();
    _completeHandler = _loader->on(platform::Event::COMPLETE, [weak](platform::Event&) {
        if (auto media = weak.lock()) media->onComplete();
    });
    _errorHandler = _loader->on(platform::ErrorEvent::IO_ERROR, [weak](platform::Event& e) {
        auto media = weak.lock();
        if (!media) return;
        auto* error = dynamic_cast<platform::ErrorEvent*>(&e);
        media->onIoError(error ? error->text() : "cannot load the image \"" + media->path + "\"");
    });
    _loader->load(path);
}

void MediaImage::onComplete() {
    detachLoader();
    // Detaching leaves `_loader` set, so the content can still be read here.
    auto picture = _loader->content();
    if (picture) picture->setSmoothing(true);
    image = picture;
    isReady = true;
    // Moved out before the call, so a callback that calls init again does not have its new
    // callback overwritten.
    if (auto callback = std::move(_callback)) callback();
}

void MediaImage::onIoError(const std::string& text) {
    detachLoader();
    _callback = nullptr;
    reportLoadError(text);
}

void MediaImage::detachLoader() {
    if (!_loader) return;
    _loader->removeEventListener(platform::Event::COMPLETE, _completeHandler);
    _loader->removeEventListener(platform::ErrorEvent::IO_ERROR, _errorHandler);
}

} // namespace engine
