/*
 * Loads a movie once for however many callers ask, and holds it silent and stopped on frame 1.
 * INIT makes the root available in `swf`, then COMPLETE finds the main timeline, marks the medium
 * ready and runs the waiting callbacks. `_loader` doubles as the sign of a running load: a failure
 * or destroy() clears it so that init can start afresh, while success keeps it for the later
 * unload.
 */
#include "engine/medias/MediaSwf.h"

#include "engine/config/DataFiles.h"
#include "engine/medias/Destroyable.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/movie/MovieLoader.h"

namespace engine {

using platform::MovieClip;

void silence(const platform::DisplayObjectPtr& object) {
    // Callers pass `swf` or a cast result unchecked, so null is accepted. The transform is read,
    // changed and set back, which keeps its other settings.
    if (!object) return;
    auto t = object->soundTransform();
    t.volume = 0;
    object->setSoundTransform(t);
}

std::string MediaSwf::moviePath() const {
    // Only the last segment is searched for a dot: "v1.2/intro" gets the extension,
    // "v1.2/intro.dat" stays as it is. Without a slash the whole path is the segment.
    const auto slash = path.find_last_of('/');
    const auto name = slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
    if (name.find('.') != std::string_view::npos) return path;
    return path + std::string(kMovieExtension);
}

void MediaSwf::init(MediaCallback callback) {
    platform::trace("init", self<MediaSwf>(), id, path);
    // This test must come before the one on `_loader`, which stays set after a successful load: a
    // caller would otherwise queue for a COMPLETE that has already passed.
    if (isReady) {
        platform::trace("mediaSwf", id, "is already loaded");
        if (callback) callback();
        return;
    }
    if (callback) _callbacks.push_back(std::move(callback));
    if (_loader) return; // the running load calls every waiting callback

    _loader = std::make_shared<platform::MovieLoader>(runtime());
    std::weak_ptr<MediaSwf> weak = self<MediaSwf>();
    _initHandler = _loader->on(platform::Event::INIT, [weak](platform::Event&) {
        if (auto media = weak.lock()) media->onContentInit();
    });
    _completeHandler = _loader->on(platform::Event::COMPLETE, [weak](platform::Event&) {
        if (auto media = weak.lock()) media->onComplete();
    });
    _errorHandler = _loader->on(platform::ErrorEvent::IO_ERROR, [weak](platform::Event& e) {
        auto media = weak.lock();
        if (!media) return;
        auto* error = dynamic_cast<platform::ErrorEvent*>(&e);
        media->onIoError(error ? error->text() : "input/output error loading " + media->moviePath());
    });
    platform::trace("load", id);
    _loader->load(moviePath());
}

void MediaSwf::onContentInit() {
    if (!_loader) return;
    _loader->removeEventListener(platform::Event::INIT, _initHandler);
    auto content = _loader->content();
    platform::trace("loaderInitHandler", _loader, content ? platform::Value(content) : platform::Value::null());
    // A clip is quieted here as well as in onComplete, so that it does not sound or run on between
    // the two events. Content that is a container but no clip is only stored, and anything else
    // leaves `swf` as it was.
    if (auto clip = platform::as<MovieClip>(content)) {
        swf = clip;
        silence(clip);
        clip->gotoAndStop(1);
    } else if (platform::as<platform::DisplayObjectContainer>(content)) {
        swf = content;
    }
}

void MediaSwf::onComplete() {
    if (!_loader) return;
    platform::trace("loaderCompleteHandler", id);
    detachLoader();
    if (auto root = platform::as<MovieClip>(swf)) {
        silence(root);
        root->gotoAndStop(1);
        // getChildAt(0) needs at least one child. A root without children, or whose first child is
        // no clip, leaves `swfContent` unset, yet the medium still becomes ready.
        if (root->numChildren() > 0) {
            if (auto main = platform::as<MovieClip>(root->getChildAt(0))) {
                swfContent = main;
                main->gotoAndStop(1);
                if (auto frame = platform::as<MovieClip>(main->getChildByName("CADRE"))) frame->setVisible(false);
            }
        }
    }
    isReady = true;
    // The list is emptied before the calls, so a callback may call init or destroy without
    // disturbing this loop. As `isReady` is already true, such an init calls back at once.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& cb : callbacks) cb();
}

void MediaSwf::onIoError(const std::string& text) {
    detachLoader();
    // Without this reset the next init would take the failed load for a running one and wait
    // forever.
    _loader.reset();
    _callbacks.clear();
    reportLoadError(text);
}

void MediaSwf::detachLoader() {
    if (!_loader) return;
    _loader->removeEventListener(platform::Event::INIT, _initHandler);
    _loader->removeEventListener(platform::Event::COMPLETE, _completeHandler);
    _loader->removeEventListener(platform::ErrorEvent::IO_ERROR, _errorHandler);
}

void MediaSwf::destroy() {
    platform::trace(self<MediaSwf>(), "destroy", id);
    // A load still running is cancelled: nothing of it reaches the caller.
    _callbacks.clear();
    // Detached before the unload below, so no loader event can reach a medium that is being torn
    // down.
    detachLoader();
    if (swf) {
        silence(swf);
        // Only content that implements Destroyable is told to end. If it throws a standard
        // exception, that is traced and the release goes on.
        if (auto module = std::dynamic_pointer_cast<Destroyable>(swf)) {
            try {
                module->destroy();
            } catch (const std::exception& e) {
                platform::trace("destroy of", id, "failed:", e.what());
            }
        }
    }
    if (_loader) _loader->unloadAndStop();
    // `swf` may be an object a host put there, which the loader does not know, so it is taken off
    // its parent here whether or not a loader exists.
    if (swf) {
        if (auto parent = swf->parent()) parent->removeChild(swf);
    }
    _loader.reset();
    swf.reset();
    swfContent.reset();
    isReady = false;
}

void MediaSwf::sizeEstimate(std::function<void(double)> callback) {
    double size = 0;
    try {
        // A file that cannot be read leaves the size at 0, and the callback still comes, before
        // this method returns.
        size = static_cast<double>(runtime().files().size(moviePath()));
    } catch (const std::exception& e) {
        platform::trace("sizeEstimate", id, e.what());
    }
    sizeEstimated = size;
    if (callback) callback(size);
}

void MediaSwf::play(double, int, MediaCallback) {}

void MediaSwf::stop() {
    if (auto root = platform::as<MovieClip>(swf)) root->stop();
}

} // namespace engine
