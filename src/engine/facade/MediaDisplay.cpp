/*
 * Puts stored images, movies and videos on the display list, takes images and movies off again,
 * and plays a clip up to its next label. The show and hide methods resolve the id first, which may
 * rewrite it in the caller's record, then look the medium up without loading it. They return the
 * medium even when nothing could be shown, so a result that is not null does not mean it is on
 * screen.
 */
#include "engine/facade/MediaDisplay.h"

#include "engine/medias/MediaImage.h"
#include "engine/medias/MediaSwf.h"
#include "engine/medias/MediaVideo.h"
#include "engine/timelines/Timeline.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/runtime/Trace.h"

#include <algorithm>
#include <cmath>

namespace engine {

using platform::Record;
using platform::Value;

namespace {

// Does nothing for a null object or one without a parent, so hiding twice is harmless.
void takeOff(const platform::DisplayObjectPtr& o) {
    if (!o) return;
    if (auto p = o->parent()) p->removeChild(o);
}

} // namespace

std::shared_ptr<MediaImage> MediaDisplay::showImage(Record& options) const {
    const std::string id = _media.idFromCode(options, "I_");
    auto media = _media.stored<MediaImage>(id);
    if (!media || !media->image) {
        platform::trace("showImage: no loaded image", id);
        return media;
    }
    platform::ContainerPtr parent = options.get("parent").objectAs<platform::DisplayObjectContainer>();
    if (!parent) parent = _config.APP.lock();
    if (!parent) return media;
    // The scale is set on a fresh holder, which leaves the image's own scale alone.
    auto holder = std::make_shared<platform::MovieClip>();
    holder->addChild(media->image);
    const double pw = std::trunc(parent->width()), ph = std::trunc(parent->height());
    const double hw = holder->width(), hh = holder->height();
    if ((hw > pw || hh > ph) && hw > 0 && hh > 0) {
        // The larger ratio makes the image cover the parent on both axes, overflowing on one. A
        // 1000x500 image in a 500x400 parent has ratios 0.5 and 0.8, so it is shown at 800x400. It
        // can also grow: 1000x300 in 500x600 gives a scale of 2. The size tests above keep the
        // divisions from meeting zero.
        const double scale = std::max(pw / hw, ph / hh);
        holder->setScaleX(scale);
        holder->setScaleY(scale);
    }
    parent->addChild(holder);
    return media;
}

std::shared_ptr<MediaImage> MediaDisplay::hideImage(Record& options) const {
    const std::string id = _media.idFromCode(options, "I_");
    auto media = _media.stored<MediaImage>(id);
    if (media) takeOff(media->image);
    return media;
}

std::shared_ptr<MediaSwf> MediaDisplay::showSwf(Record& options) const {
    const std::string id = _media.idFromCode(options, "A_");
    auto media = _media.stored<MediaSwf>(id);
    if (!media || !media->isReady || !media->swf) return media;
    auto app = _config.APP.lock();
    platform::ContainerPtr parent;
    // A "menu" movie goes beside the application object, in that object's parent, and the `parent`
    // option is not read. With no parent found either way, the application object itself takes the
    // movie.
    if (options.get("type") == Value("menu")) parent = app ? app->parent() : nullptr;
    else parent = options.get("parent").objectAs<platform::DisplayObjectContainer>();
    if (!parent) parent = app;
    if (!parent) return media;
    // The transform is read, changed and set back, so only its volume is replaced.
    platform::SoundTransform full = media->swf->soundTransform();
    full.volume = 1;
    media->swf->setSoundTransform(full);
    media->swf->setVisible(true);
    parent->addChild(media->swf);
    return media;
}

std::shared_ptr<MediaSwf> MediaDisplay::hideSwf(Record& options) const {
    const std::string id = _media.idFromCode(options, "A_");
    auto media = _media.stored<MediaSwf>(id);
    if (media) takeOff(media->swf);
    return media;
}

std::shared_ptr<MediaVideo> MediaDisplay::showVideo(Record& options) const {
    const std::string id = _media.idFromCode(options, "V_");
    auto media = _media.stored<MediaVideo>(id);
    if (!media) {
        platform::trace("ERREUR video inexistant : " + id);
        return nullptr;
    }
    // Runs before `video` is used below, and even when no parent is found.
    media->init();
    platform::ContainerPtr parent = options.get("parent").objectAs<platform::DisplayObjectContainer>();
    if (!parent) parent = _config.APP.lock();
    if (!parent) return media;
    // Width and height are set separately to the parent's, so the video's proportions are not
    // kept.
    media->video->setWidth(parent->width());
    media->video->setHeight(parent->height());
    parent->addChild(media->video);
    return media;
}

void MediaDisplay::playMovie(const Record& options) const {
    const Value labelValue = options.get("labelPlay");
    if (labelValue.isNothing()) return;
    const std::string labelPlay = labelValue.toText();
    auto clip = options.get("mc").objectAs<platform::MovieClip>();
    if (!clip) return;
    if (!Timeline::hasLabel(clip, labelPlay)) {
        platform::trace("Label " + labelPlay + " doesn't exists in " + clip->name());
        return;
    }
    // The listener removes itself at the stop. It knows itself and its clip
    // only weakly, so nothing keeps it alive but the clip's listener list; it
    // acts only while the engine lives.
    auto handler = std::make_shared<std::weak_ptr<const platform::EventCallback>>();
    std::weak_ptr<platform::MovieClip> weakClip = clip;
    // Copied out of the record because the listener runs on later frames, after this call has
    // returned.
    const Value callback = options.get("callback"), onNewLabel = options.get("onNewLabel");
    *handler = clip->on(platform::Event::FRAME_CONSTRUCTED, whileAlive([weakClip, handler, callback,
                                                                        onNewLabel](platform::Event&) {
        auto playing = weakClip.lock();
        if (!playing) return;
        const std::string current = playing->currentFrameLabel();
        if (!current.empty() && onNewLabel.isFunction()) onNewLabel.call({Value(Record{{"label", current}})});
        // Looks one frame ahead to stop just before the next label: with the next label on frame
        // 10, the clip stops on frame 9. A frame followed by an unlabelled one plays on.
        auto next = Timeline::getFrameLabel(playing, playing->currentFrame() + 1);
        if (!next || next->name == current) return;
        // Removed before the callback runs, so a callback that calls playMovie again on this clip
        // does not meet the old listener.
        if (auto self = handler->lock()) playing->removeEventListener(platform::Event::FRAME_CONSTRUCTED, self);
        playing->stop();
        if (callback.isFunction()) callback.call();
    }));
    // Jumps only once the listener is attached, so the starting frame can be reported to
    // onNewLabel too.
    clip->gotoAndPlay(labelPlay);
}

} // namespace engine
