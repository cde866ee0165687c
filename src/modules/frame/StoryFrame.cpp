/*
 * Sets up a story module and carries it from its first label through the host's pauses to its end.
 * construct() shows the main clip, builds the timeline, lets the subclass add its parts and then
 * begins; a missing clip or label raises an error instead. sleep() and wake() bracket the host's
 * pause, with hooks through which a subclass handles what it plays itself. Subclasses may add a
 * pause of their own, so pauseEnded() asks storyPaused() before letting the story go on.
 */
#include "modules/frame/StoryFrame.h"

#include "modules/chapter/ClipTools.h"
#include "platform/core/runtime/Trace.h"

namespace modules {

StoryFrame::StoryFrame(std::shared_ptr<engine::Engine> engine, const Shape& shape)
    : _engine(std::move(engine)), _shape(shape) {}

StoryFrame::~StoryFrame() = default;

void StoryFrame::construct() {
    offerHooks();
    const auto& config = _engine->config();
    // Music starts when the setting is on, or whatever the setting when the shape does not follow
    // it: musicOn false with musicFollowsSetting false still plays.
    if (config->musicOn || !_shape.musicFollowsSetting) {
        platform::Record music{{"code", "MU"}};
        _engine->playMusic(music);
    }
    _engine->setFrameRate(12);
    platform::Record show{{"code", "A_" + config->moduleName}};
    if (_shape.mainLayer) show.set("parent", platform::Value(_engine->layer(_shape.mainLayer)));
    mainClip = _engine->showSwf(show);
    if (!mainClip || !mainClip->swfContent)
        throw engine::GameEngineError(std::string("the ") + _shape.moduleKind + " " + config->moduleName + " has no " +
                                      _shape.mainClipKind + " A_" + config->moduleName +
                                      (mainClip ? " (" + mainClip->path + " did not load)"
                                                : " (no medium of that code in its data file)"));
    mainTimeline = mainClip->swfContent;
    // On the capsule, the page lies above the engine's layers: they go back
    // above it (they are transparent and take no press where they draw nothing).
    if (!_shape.mainLayer)
        if (auto app = config->APP.lock(); app && config->scene) app->addChild(config->scene);
    _timelineManager = std::make_shared<engine::TimelineManager>();
    // The timeline receives a shared pointer to this frame, so construct() must run once a shared
    // pointer owns the object, not from the constructor.
    _timeline_ = engine::TimelineLinear::create(_engine->runtime(), mainTimeline, _engine, shared_from_this(), _timelineManager,
                                                labelsCallback);
    // The parts come after the timeline manager and the timeline, which they may use, and before
    // begin(), so they are in place when the first label plays.
    addParts();
    const auto& labels = mainTimeline->currentLabels();
    if (labels.empty())
        throw engine::GameEngineError("the main clip of " + mainClip->path + " has no frame label");
    firstLabel = labels.front().name;
    begin();
}

void StoryFrame::begin() { goToLabel(firstLabel); }

void StoryFrame::sleep() {
    platform::trace("sleep");
    beforeHostSleep();
    _pauseManager = std::make_shared<engine::PauseManager>(_engine, _timelineManager, true, /*holdPlayingOnly=*/true);
    if (_shape.sleepHoldsLayers) {
        _pauseManager->sleepMovie();
        setPointerInput(_engine->config()->scene, false);
    } else {
        _pauseManager->sleepMovie(mainTimeline);
    }
    _timeline_->setHeld(true);
}

void StoryFrame::wake() {
    platform::trace("wake");
    auto manager = std::move(_pauseManager);
    // A wake without a sleep stops here, before beforeHostWake() could start noises that were
    // never stopped.
    if (!manager) return;
    beforeHostWake();
    manager->wakeMovie();
    if (_shape.sleepHoldsLayers) setPointerInput(_engine->config()->scene, true);
    pauseEnded();
}

void StoryFrame::pauseEnded() {
    // What came due during the pause runs now, once the story goes on.
    _timeline_->setHeld(storyPaused());
    // If the host wakes while a menu pause is still on, storyPaused() stays true: the timeline
    // remains held and storyResumed() is left to the wake that ends the last pause.
    if (!storyPaused()) storyResumed();
}

void StoryFrame::destroy() {
    _engine->stopAllSounds();
    // The timeline is still null when construct() raised an error before creating it.
    if (_timeline_) _timeline_->kilListeners();
}

platform::MovieClipPtr StoryFrame::clipOf(const platform::Record& e) {
    // Callers test the result for null before they use the clip.
    return e.get("mc").objectAs<platform::MovieClip>();
}

void StoryFrame::playNoise(const std::string& code, int loops, std::function<void()> then) const {
    modules::playNoise(*_engine, code, loops, std::move(then));
}

void StoryFrame::stopNoise(const std::string& code) const {
    platform::Record request{{"code", code}};
    _engine->stopNoise(request);
}

void StoryFrame::playComment(const std::string& code, std::function<void()> then) const {
    modules::playComment(*_engine, code, std::move(then));
}

void StoryFrame::goToLabel(const std::string& label) {
    engine::PlayUntilOptions step;
    step.labelStop = label;
    _timeline_->GotoAndPlayUntil(step);
}

} // namespace modules
