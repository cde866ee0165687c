/*
 * Keeps an ordered list of stopped clips by weak reference, each with the name it had when it was
 * added. Adding and listing first drop the entries whose clip is gone, while removal and lookup
 * compare pointers and leave such entries alone.
 */
#include "engine/timelines/TimelineManager.h"


namespace engine {

void TimelineManager::prune() const {
    std::erase_if(_stopped, [](const Entry& e) { return e.clip.expired(); });
}

// `clip` must not be null: an expired entry locks to null and would match it, so the callers test
// for null first.
std::optional<size_t> TimelineManager::indexOf(const platform::MovieClip* clip) const {
    // An expired entry matches no clip: lookups need no pruning.
    for (size_t i = 0; i < _stopped.size(); ++i)
        if (_stopped[i].clip.lock().get() == clip) return i;
    return std::nullopt;
}

void TimelineManager::addMovie(const platform::MovieClipPtr& clip) {
    if (!clip) return;
    prune();
    if (indexOf(clip.get())) return;
    _stopped.push_back({clip, clip->name()});
}

void TimelineManager::removeMovie(const platform::MovieClipPtr& clip) {
    if (!clip) return;
    if (auto i = indexOf(clip.get())) _stopped.erase(_stopped.begin() + static_cast<std::ptrdiff_t>(*i));
}

bool TimelineManager::isStoppedMovie(const platform::MovieClipPtr& clip) const {
    return clip && indexOf(clip.get()).has_value();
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
    // These are the copies taken in addMovie(), not read from the clips again.
    for (const auto& e : _stopped) out.push_back(e.name);
    return out;
}

} // namespace engine
