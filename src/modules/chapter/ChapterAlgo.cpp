/*
 * Runs a chapter's story around its menu, its pauses and its own noises. StoryFrame's construct()
 * calls addParts(), which builds the menu and hands it sleepMENU and wakeMENU as callbacks; the
 * story starts after that. The menu's pause lives in _pauseManager_, apart from the host's, so the
 * two can overlap and the story goes on once both are over. Noises are kept in _flaggedNoises by
 * code: a pause silences those whose flag is on and leaves the flag as it was, and that flag tells
 * the wake what to start again.
 */
#include "modules/chapter/ChapterAlgo.h"

#include "modules/chapter/ClipTools.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "tools/GlobalesFunctions.h"

#include <algorithm>

namespace modules {

ChapterAlgo::ChapterAlgo(std::shared_ptr<engine::Engine> engine) : StoryFrame(std::move(engine), CHAPTER) {}

ChapterAlgo::~ChapterAlgo() = default;

void ChapterAlgo::addParts() {
    _commonMenu = CommonREC::create(_engine, _timelineManager);
    // The menu belongs to this logic, so the callback holds the logic weakly; a strong pointer
    // would make a cycle that keeps both alive. It calls sleepMENU() without an argument, so
    // sounds are paused too.
    _commonMenu->setFunctionSleep([weak = weak_from_this()] {
        if (auto logic = std::static_pointer_cast<ChapterAlgo>(weak.lock())) logic->sleepMENU();
    });
    _commonMenu->setFunctionWake(call(&ChapterAlgo::wakeMENU));
}

void ChapterAlgo::endMODULE() {
    platform::trace("fin du module");
    if (_commonMenu) _commonMenu->endMODULE();
}

// ----- The menu's pause -----

void ChapterAlgo::sleepMENU(bool pauseSounds) {
    platform::trace("sleepMENU");
    // This stops the sounds but leaves the flags on, because wakeMENU reads them to know what to
    // replay.
    stopFlaggedNoises();
    _pauseManager_ = std::make_shared<engine::PauseManager>(_engine, _timelineManager, pauseSounds,
                                                            /*holdPlayingOnly=*/true);
    _pauseManager_->sleepMovie(mainTimeline);
    _engine->musicBackgroundTurnOff(false);
    // Every pointer reaction of the story goes, the comment's click catcher
    // included (it lies in this layer), so a click cannot skip the comment.
    setPointerInput(_engine->layer("content"), false);
    _timeline_->setHeld(true);
}

void ChapterAlgo::wakeMENU() {
    platform::trace("wakeMENU");
    // A wake without its pause changes nothing.
    auto manager = std::move(_pauseManager_);
    if (!manager) return;
    replayFlaggedNoises();
    _engine->musicBackgroundTurnOn(false);
    manager->wakeMovie(mainTimeline);
    setPointerInput(_engine->layer("content"), true);
    // The manager was moved out of _pauseManager_ above, so storyPaused() now depends on
    // hostAsleep() alone. If the host still sleeps, the timeline stays held and storyResumed()
    // waits for the host's wake.
    pauseEnded();
}

// ----- The host's pause -----

void ChapterAlgo::beforeHostSleep() { stopFlaggedNoises(); }

void ChapterAlgo::beforeHostWake() {
    // Under a menu pause the story stays paused: its noises wait for play.
    if (!_pauseManager_) replayFlaggedNoises();
}

void ChapterAlgo::moduleChangeFailed() {
    if (_commonMenu) _commonMenu->moduleRequestFailed();
}

void ChapterAlgo::destroy() {
    StoryFrame::destroy();
    if (_commonMenu) _commonMenu->destroy();
}

platform::MovieClipPtr ChapterAlgo::gameClip(const std::string& name) const {
    return childClip(mainTimeline, name);
}

// With names a, b and c where b and c are absent, the search stops at b and the report names b
// alone. A false result means the story was already sent on, so the caller must not set up the
// game.
bool ChapterAlgo::gameClipsThere(const std::vector<std::string>& names, const std::string& label,
                                 const std::string& goOn) {
    const auto missing = std::find_if(names.begin(), names.end(), [&](const auto& n) { return !gameClip(n); });
    if (missing == names.end()) return true;
    _engine->runtime().diagnostics().report(_engine->config()->moduleName, "the main clip has no clip " + *missing + " at label " +
                                                             label + ": the game is left out, the story goes on at " +
                                                             goOn);
    // When the main clip lacks goOn as well, moving to the next label still gets the story past
    // the game.
    if (engine::Timeline::hasLabel(mainTimeline, goOn))
        goToLabel(goOn);
    else
        _timeline_->nextLabel();
    return false;
}

std::string ChapterAlgo::clipText(const platform::MovieClipPtr& clip, std::string_view key) {
    const auto v = engine::ClipAttachments::of(*clip)->get(key);
    return v.isText() ? v.asText() : std::string();
}

engine::InteractiveMoviePtr ChapterAlgo::wrapNoisyButton(const platform::MovieClipPtr& clip,
                                                         const std::string& rollCode, const std::string& clicCode) {
    auto wrapper = std::make_shared<engine::InteractiveMovie>(clip, _timelineManager);
    auto a = engine::ClipAttachments::of(*clip);
    // The codes travel with the clip because one pair of roll handlers serves every button wrapped
    // here: they find the clip in the event and read its code back from it.
    a->values.set("pSonRoll", rollCode);
    a->values.set("pSonClic", clicCode);
    wrapper->GotoAndStop(engine::ClipStates::REST);
    a->onRollOver = handler(&ChapterAlgo::noisyRollOver);
    a->onRollOut = handler(&ChapterAlgo::noisyRollOut);
    return wrapper;
}

void ChapterAlgo::takeNoisyButton(const platform::MovieClipPtr& clip) {
    if (auto a = engine::ClipAttachments::find(*clip); a && a->kill) a->kill();
    clip->setUseHandCursor(false);
    setPointerInput(clip, false);
    // The roll noise is stopped here directly, since a clip deaf to the pointer cannot be counted
    // on to send the roll-out that would stop it. Both codes are read after kill(), so they must
    // outlive it.
    stopNoise(clipText(clip, "pSonRoll"));
    playNoise(clipText(clip, "pSonClic"));
}

void ChapterAlgo::noisyRollOver(const platform::Record& e) {
    if (auto clip = clipOf(e)) playNoise(clipText(clip, "pSonRoll"));
}

void ChapterAlgo::noisyRollOut(const platform::Record& e) {
    if (auto clip = clipOf(e)) stopNoise(clipText(clip, "pSonRoll"));
}

std::string ChapterAlgo::G2D(int n) { return tools::GlobalesFunctions::gimme2digits(n); }

// ----- Flagged noises -----

ChapterAlgo::FlaggedNoise* ChapterAlgo::flagged(const std::string& code) {
    // The result points into the vector, so it holds only until the next entry is added, which may
    // move the storage.
    auto it = std::find_if(_flaggedNoises.begin(), _flaggedNoises.end(), [&](const auto& n) { return n.code == code; });
    return it == _flaggedNoises.end() ? nullptr : &*it;
}

void ChapterAlgo::startNoise(const std::string& code, int loops) {
    modules::playNoise(*_engine, code, loops, [weak = weak_from_this(), code] {
        auto logic = std::static_pointer_cast<ChapterAlgo>(weak.lock());
        if (!logic) return;
        // The entry is looked up again by code when the noise ends, because a pointer taken at the
        // start could be stale by then.
        auto* n = logic->flagged(code);
        if (n && !n->untilStopped) n->flag = false;
    });
}

void ChapterAlgo::flagNoise(const std::string& code, int replayLoops, bool untilStopped) {
    auto* n = flagged(code);
    // A known code reuses its entry, so the list holds one entry per code and a wake cannot start
    // the same noise twice.
    if (!n) n = &_flaggedNoises.emplace_back();
    n->code = code;
    n->replayLoops = replayLoops;
    n->flag = true;
    n->untilStopped = untilStopped;
}

void ChapterAlgo::playFlaggedNoise(const std::string& code, int loops) {
    // The flag goes on before the noise starts. A noise the module lacks ends at once and clears
    // its flag; in the other order the flag would be set afterwards and stay on for a silent
    // noise.
    flagNoise(code, loops, false);
    startNoise(code, loops);
}

void ChapterAlgo::playNoiseUntilStopped(const std::string& code, int loops, int replayLoops) {
    // The two counts serve different moments: with loops 3 and replayLoops 9, the first start uses
    // 3 and each replay after a pause uses 9.
    flagNoise(code, replayLoops, true);
    startNoise(code, loops);
}

void ChapterAlgo::stopFlaggedNoise(const std::string& code) {
    if (auto* n = flagged(code)) n->flag = false;
    stopNoise(code);
}

bool ChapterAlgo::noiseFlagged(const std::string& code) const {
    return std::any_of(_flaggedNoises.begin(), _flaggedNoises.end(),
                       [&](const auto& n) { return n.code == code && n.flag; });
}

void ChapterAlgo::stopFlaggedNoises() const {
    for (const auto& n : _flaggedNoises)
        if (n.flag) stopNoise(n.code);
}

void ChapterAlgo::replayFlaggedNoises() {
    // A noise that ends at once (missing from the module) clears only its own
    // flag, after it was read, and adds no entry.
    for (const auto& n : _flaggedNoises)
        if (n.flag) startNoise(n.code, n.replayLoops);
}

} // namespace modules
