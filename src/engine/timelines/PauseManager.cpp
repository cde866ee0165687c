#include "engine/timelines/PauseManager.h"

#include "engine/Engine.h"
#include "engine/timelines/ClipAttachments.h"
#include "engine/timelines/TimelineManager.h"

namespace engine {

PauseManager::PauseManager(std::shared_ptr<Engine> engine, std::shared_ptr<TimelineManager> timelineManager,
                           bool pauseSounds, bool holdPlayingOnly)
    : _timelineManager(std::move(timelineManager)), _engine(std::move(engine)), _pauseSounds(pauseSounds),
      _holdPlayingOnly(holdPlayingOnly) {}

void PauseManager::sleepMovie(const platform::ContainerPtr& container) {
    // A sleep on top of one not woken yet keeps the clips of the first:
    // they are marked `paused`, so the walk skips them, and only this list
    // can restart them.
    if (!_sleeping || !nonStoppedMovies) nonStoppedMovies.emplace();
    _sleeping = true;
    auto engine = _engine.lock();
    if (container) {
        recursivePauseMovie(container);
    } else if (engine) {
        for (const char* name : {"content", "menu"}) {
            const auto layer = engine->layer(name);
            if (!layer) continue;
            const int count = layer->numChildren();
            for (int i = 0; i < count && i < layer->numChildren(); ++i) recursivePauseMovie(layer->getChildAt(i));
        }
    }
    if (_pauseSounds && engine && !engine->pausedAllSoundsExceptMusic()) {
        engine->pauseAllSoundsExceptMusic();
        _pausedSoundsThisTime = true;
    }
}

void PauseManager::recursivePauseMovie(const platform::DisplayObjectPtr& object) {
    if (!object) return;
    if (!nonStoppedMovies) nonStoppedMovies.emplace();
    if (auto clip = platform::as<platform::MovieClip>(object)) {
        auto a = ClipAttachments::find(*clip);
        const bool handlers = a && (a->onRollOver || a->onMouseDown || a->onMouseUp);
        const bool registered = _timelineManager && _timelineManager->isStoppedMovie(clip);
        const bool standingLeftAlone = _holdPlayingOnly && !clip->isPlaying();
        // Every clip of the list is marked `paused` until the wake, so the
        // mark alone keeps a clip from being listed twice.
        if (!registered && !(a && a->paused) && !handlers && !standingLeftAlone) {
            clip->stop();
            ClipAttachments::of(*clip)->paused = true;
            nonStoppedMovies->push_back(clip);
        }
    }
    if (auto container = platform::as<platform::DisplayObjectContainer>(object)) {
        // A copy: nothing of the walk changes the children, but it stays safe.
        const auto children = container->children();
        for (const auto& child : children) recursivePauseMovie(child);
    }
}

void PauseManager::wakeMovie(const platform::ContainerPtr&) {
    _sleeping = false;
    if (nonStoppedMovies)
        for (const auto& weak : *nonStoppedMovies)
            if (auto clip = weak.lock()) {
                clip->play();
                if (auto a = ClipAttachments::find(*clip)) a->paused = false;
            }
    auto engine = _engine.lock();
    if (_pauseSounds && _pausedSoundsThisTime && engine) {
        engine->wakeAllSoundsExceptMusic();
        _pausedSoundsThisTime = false;
    }
}

} // namespace engine
