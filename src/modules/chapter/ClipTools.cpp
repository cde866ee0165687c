#include "modules/chapter/ClipTools.h"

#include "engine/timelines/Timeline.h"

namespace modules {

platform::MovieClipPtr childClip(const platform::ContainerPtr& parent, const std::string& name) {
    if (!parent) return nullptr;
    return platform::as<platform::MovieClip>(parent->getChildByName(name));
}

void holdStill(const platform::MovieClipPtr& clip, const engine::TimelineManagerPtr& manager,
               const platform::FrameRef& frame) {
    if (!clip) return;
    engine::Timeline::create(clip, manager)->GotoAndStop(frame);
}

void setPointerInput(const platform::ContainerPtr& container, bool on) {
    if (!container) return;
    container->setMouseEnabled(on);
    container->setMouseChildren(on);
}

} // namespace modules
