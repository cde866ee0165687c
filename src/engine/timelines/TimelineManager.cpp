#include "engine/timelines/TimelineManager.h"

#include <algorithm>

namespace engine {

void TimelineManager::prune() const {
    std::erase_if(_stopped, [](const Entry& e) { return e.clip.expired(); });
}

std::vector<TimelineManager::Entry>::iterator TimelineManager::find(const platform::MovieClip* clip) const {
    prune();
    return std::find_if(_stopped.begin(), _stopped.end(), [&](const Entry& e) { return e.clip.lock().get() == clip; });
}

void TimelineManager::addMovie(const platform::MovieClipPtr& clip) {
    if (!clip || find(clip.get()) != _stopped.end()) return;
    _stopped.push_back({clip, clip->name()});
}

void TimelineManager::removeMovie(const platform::MovieClipPtr& clip) {
    if (!clip) return;
    if (auto it = find(clip.get()); it != _stopped.end()) _stopped.erase(it);
}

bool TimelineManager::isStoppedMovie(const platform::MovieClipPtr& clip) const {
    return clip && find(clip.get()) != _stopped.end();
}

std::vector<platform::MovieClipPtr> TimelineManager::stoppedMovies() const {
    prune();
    std::vector<platform::MovieClipPtr> out;
    for (const auto& e : _stopped)
        if (auto c = e.clip.lock()) out.push_back(std::move(c));
    return out;
}

std::vector<std::string> TimelineManager::stoppedMoviesName() const {
    prune();
    std::vector<std::string> out;
    for (const auto& e : _stopped) out.push_back(e.name);
    return out;
}

} // namespace engine
