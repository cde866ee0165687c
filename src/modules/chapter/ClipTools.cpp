#include "modules/chapter/ClipTools.h"

#include "engine/timelines/Timeline.h"

#include <algorithm>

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

namespace {
void collectStandingClips(const platform::DisplayObjectPtr& object, const engine::TimelineManager& manager,
                          std::vector<platform::MovieClipPtr>& out) {
    if (!object) return;
    if (auto clip = platform::as<platform::MovieClip>(object); clip && !clip->isPlaying() && !manager.isStoppedMovie(clip))
        out.push_back(clip);
    if (auto container = platform::as<platform::DisplayObjectContainer>(object))
        for (const auto& child : container->children()) collectStandingClips(child, manager, out);
}
} // namespace

void pauseOnlyPlayingClips(const engine::TimelineManagerPtr& manager,
                           const std::vector<platform::DisplayObjectPtr>& roots, const std::function<void()>& pause) {
    std::vector<platform::MovieClipPtr> standing;
    if (manager)
        for (const auto& root : roots) collectStandingClips(root, *manager, standing);
    for (const auto& clip : standing) manager->addMovie(clip);
    pause();
    for (const auto& clip : standing) manager->removeMovie(clip);
}

std::vector<platform::FrameLabel> labelsInFrameOrder(const platform::MovieClipPtr& clip) {
    if (!clip) return {};
    auto labels = clip->currentLabels();
    std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
    return labels;
}

void setPointerInput(const platform::ContainerPtr& container, bool on) {
    if (!container) return;
    container->setMouseEnabled(on);
    container->setMouseChildren(on);
}

} // namespace modules
