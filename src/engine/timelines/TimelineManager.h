#pragma once
#include "platform/core/display/MovieClip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The registry of the clips that timelines have stopped: one per module
// logic (or pad), shared by its timelines, interactive clips and pause
// managers, so that a pause leaves these clips stopped.
class TimelineManager {
public:
    TimelineManager() = default;

    // Appends the clip (and its name) unless it is registered already.
    void addMovie(const platform::MovieClipPtr& clip);
    // Removes the clip and the first name equal to its name.
    void removeMovie(const platform::MovieClipPtr& clip);
    bool isStoppedMovie(const platform::MovieClipPtr& clip) const;

    // The registered clips that still exist, in registration order. Held
    // weakly: the registry never keeps a clip alive.
    std::vector<platform::MovieClipPtr> stoppedMovies() const;
    // Their instance names, in step with the clips.
    std::vector<std::string> stoppedMoviesName() const;

private:
    struct Entry {
        std::weak_ptr<platform::MovieClip> clip;
        std::string name;
    };
    // Drops the entries of clips that no longer exist.
    void prune() const;
    std::optional<size_t> indexOf(const platform::MovieClip* clip) const;

    mutable std::vector<Entry> _stopped;
};

using TimelineManagerPtr = std::shared_ptr<TimelineManager>;

} // namespace engine
