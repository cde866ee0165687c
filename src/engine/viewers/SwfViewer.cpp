/*
 * Puts a loaded movie in the display tree in place of a zone and plays it with sound until its
 * last frame. setMedia() clears the old movie, init() then inserts the new one, and play() starts
 * it and attaches a per-frame listener. stop() is the common way out: it detaches that listener,
 * mutes and halts the root, and clear(), goFrameAndPlay() and the end of the movie go through it.
 */
#include "engine/viewers/SwfViewer.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include "platform/movie/MovieLoader.h"

#include <stdexcept>

namespace engine {

namespace {
std::string frameText(const platform::FrameRef& frame) {
    if (const int* n = std::get_if<int>(&frame)) return std::to_string(*n);
    return std::get<std::string>(frame);
}

platform::DisplayObjectPtr loaderOf(const std::shared_ptr<MediaSwf>& media) {
    if (media && media->loader()) return media->loader();
    return nullptr;
}
} // namespace

void SwfViewer::setMedia(std::shared_ptr<MediaSwf> media) {
    // Has to come before the assignment: clear() finds the old loader through `_media`.
    clear();
    _media = std::move(media);
}

platform::MovieClipPtr SwfViewer::root() const { return _media ? platform::as<platform::MovieClip>(_media->swf) : nullptr; }

void SwfViewer::applyVolume() {
    if (_media && _media->swf) _media->swf->setSoundTransform(_soundTransform);
}

void SwfViewer::clear() {
    platform::trace("clear", _runtime.getTimer());
    try {
        stop();
        auto loader = loaderOf(_media);
        if (loader && zone) {
            if (auto parent = loader->parent()) {
                // Undoes the swap of init(), so the zone gets its depth back before the loader
                // goes: [a, loader, b, zone] becomes [a, zone, b, loader], then [a, zone, b].
                if (zone->parent() == parent) parent->swapChildren(zone, loader);
                parent->removeChild(loader);
            }
        }
        _media.reset();
    } catch (const std::exception& e) {
        platform::trace(e.what());
    }
}

void SwfViewer::init() {
    auto loader = loaderOf(_media);
    platform::trace("init swfviewer: ", _media ? platform::Value(_media) : platform::Value::null(),
                    loader ? platform::Value(loader) : platform::Value::null());
    if (!loader || !zone) return;
    auto parent = zone->parent();
    if (!parent) return;
    platform::trace(zone->width(), zone->height(), loader, _media->swf ? platform::Value(_media->swf) : platform::Value::null(),
                    _media->id, zone->name(), _runtime.getTimer());
    parent->addChild(loader);
    loader->setX(zone->x());
    loader->setY(zone->y());
    // Without the swap the movie would lie above siblings that belong in front of the zone.
    parent->swapChildren(zone, loader);
    loader->setMask(zone);
}

void SwfViewer::play(const platform::FrameRef& frame) {
    _soundTransform.volume = 1;
    applyVolume();
    goFrameAndPlay(frame);
    if (auto loader = loaderOf(_media)) loader->setVisible(true);
    if (_media && _media->swf) _media->swf->setVisible(true);
    if (zone) zone->setVisible(true);
    // Comes after goFrameAndPlay(), whose stop() would remove the listener again.
    watch();
    platform::Event shown(SHOWN);
    dispatchEvent(shown);
}

void SwfViewer::continuePlay(const platform::FrameRef& frame) {
    platform::trace("continuePlay", frameText(frame));
    play(frame);
}

void SwfViewer::goFrameAndPlay(const platform::FrameRef& frame) {
    stop();
    auto clip = root();
    if (!clip) return;
    try {
        // With 10 frames the fallback waits on frame 9, short of the last, so watch() sees no end;
        // with one frame it computes max(1, 0) = 1.
        clip->gotoAndPlay(frame);
    } catch (const std::exception& e) {
        platform::trace("/!ERREUR : Frame " + frameText(frame) + " non trouvée (" + _media->id + ", " + _media->path + ")",
                        e.what());
        // A single-frame movie has no frame before its last: it waits on frame 1.
        clip->gotoAndStop(std::max(1, clip->totalFrames() - 1));
    }
    _soundTransform.volume = 1;
    applyVolume();
}

void SwfViewer::watch() {
    auto clip = root();
    if (!clip) return;
    // The viewer keeps this handler, so a strong pointer in it would hold the viewer alive in a
    // cycle.
    std::weak_ptr<SwfViewer> weak = self<SwfViewer>();
    _watched = clip;
    _watchHandler = clip->on(platform::Event::ENTER_FRAME, [weak](platform::Event&) {
        auto viewer = weak.lock();
        if (!viewer) return;
        auto shown = viewer->root();
        if (!shown || shown->currentFrame() != shown->totalFrames()) return;
        platform::trace("fin du clip: " + viewer->_media->id);
        // Done before the dispatch, so that a COMPLETE listener can start playing again without
        // this stop() silencing it.
        viewer->stop();
        platform::Event complete(platform::Event::COMPLETE);
        viewer->dispatchEvent(complete);
    });
}

void SwfViewer::stop() {
    if (_watchHandler) {
        if (auto watched = _watched.lock()) watched->removeEventListener(platform::Event::ENTER_FRAME, _watchHandler);
        _watchHandler = nullptr;
    }
    _soundTransform.volume = 0;
    applyVolume();
    if (auto clip = root()) clip->stop();
}

} // namespace engine
