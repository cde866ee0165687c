/*
 * Small helpers that fill in the engine's sound requests and let callers find, freeze or mute
 * clips without checking them for null first.
 */
#include "modules/chapter/ClipTools.h"

#include "engine/Engine.h"
#include "engine/timelines/Timeline.h"
#include "engine/typeargument/CommentObject.h"
#include "engine/typeargument/NoiseObject.h"

namespace modules {

platform::MovieClipPtr childClip(const platform::ContainerPtr& parent, const std::string& name) {
    if (!parent) return nullptr;
    return platform::as<platform::MovieClip>(parent->getChildByName(name));
}

void holdStill(const platform::MovieClipPtr& clip, const engine::TimelineManagerPtr& manager,
               const platform::FrameRef& frame) {
    if (!clip) return;
    // The new timeline is not returned; callers such as CommonREC read it afterwards from the
    // clip's ClipAttachments.
    engine::Timeline::create(clip, manager)->GotoAndStop(frame);
}

void playNoise(engine::Engine& eng, const std::string& code, int loops, std::function<void()> then) {
    engine::NoiseObject request;
    request.code = code;
    request.loops = loops;
    request.callback = std::move(then);
    eng.playNoise(request);
}

void playComment(engine::Engine& eng, const std::string& code, std::function<void()> then) {
    engine::CommentObject request;
    request.code = code;
    request.callback = std::move(then);
    eng.playComment(request);
}

void setPointerInput(const platform::ContainerPtr& container, bool on) {
    if (!container) return;
    container->setMouseEnabled(on);
    // Both switches are needed: the first covers the container itself, the second what lies inside
    // it.
    container->setMouseChildren(on);
}

} // namespace modules
