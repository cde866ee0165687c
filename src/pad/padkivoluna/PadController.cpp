/*
 * Sets up the menu movie, the sleep bookkeeping and the pad widget, then opens and closes the
 * credits and settings windows on the widget's request. Each window goes through the same path:
 * show its movie, build its box, hold the module asleep, pass the box a callback that hides it,
 * and close the pad. Hiding undoes this and lets go of the reason to sleep.
 */
#include "pad/padkivoluna/PadController.h"

#include "engine/text/Subtitles.h"
#include "platform/core/runtime/Trace.h"

namespace pad::padkivoluna {

namespace {
constexpr const char* KIVOLUNA = "KIVOLUNA";
}

PadController::PadController(PadVariant variant) : _variant(variant) {}

PadController::~PadController() = default;

// Runs after construction, because the widget is handed a shared pointer to this controller.
void PadController::build(const engine::EnginePtr& engine) {
    _engine = engine;
    const auto& config = engine->config();
    engine->setSubtitles(false);
    if (config->subtitlesBloc) config->subtitlesBloc->setVisible(false);
    platform::Record menu{{"code", traitsOf(_variant).menuCode}};
    _menuMovie = engine->showSwf(menu);
    _timelineManager = std::make_shared<engine::TimelineManager>();
    _sleep = std::make_shared<ModuleSleep>(engine->host());
    auto capsule = config->APP.lock();
    auto root = _menuMovie ? std::dynamic_pointer_cast<platform::MovieClip>(_menuMovie->swf) : nullptr;
    // A missing movie is only traced: the widget is still created, with a null menu clip, and does
    // not open.
    if (!root) platform::trace("CapsuleAlgo: the pad's menu movie is missing:", menu.get("id").toText());
    _pad = PadKivoluna::create(_variant, capsule, root, std::static_pointer_cast<PadWindows>(self<PadController>()),
                               _sleep);
}

engine::MediaSwfPtr PadController::showWindow(const char* code) {
    auto engine = _engine.lock();
    if (!engine) return nullptr;
    platform::Record options{{"code", code}};
    auto movie = engine->showSwf(options);
    if (!movie || !movie->swfContent) {
        platform::trace("CapsuleAlgo: the window movie is missing:", options.get("id").toText());
        return nullptr;
    }
    return movie;
}

void PadController::hideWindow(engine::MediaSwfPtr& movie) {
    // Clearing the caller's member as well as taking the movie off its parent lets the next
    // opening show a new one.
    if (movie && movie->swf) {
        movie->swf->setVisible(false);
        if (auto parent = movie->swf->parent()) parent->removeChild(movie->swf);
    }
    movie.reset();
}

void PadController::creditShow() {
    if (_creditBox) return;
    auto engine = _engine.lock();
    _creditsMovie = showWindow(traitsOf(_variant).creditsCode);
    if (!engine || !_creditsMovie) return;
    std::optional<std::string> mode;
    if (_variant == PadVariant::CdAlways) mode = "double";
    _creditBox = CreditBox::create(_variant, _creditsMovie->swfContent, engine, _timelineManager, KIVOLUNA, mode);
    _creditsMovie->swf->setVisible(true);
    // Held before the pad closes below. The reasons go from Pad to Pad and Credits, then to
    // Credits alone, so the set is never empty and the module does not wake in between.
    _sleep->hold(ModuleSleep::Reason::Credits);
    std::weak_ptr<PadController> weak = self<PadController>();
    _creditBox->show([weak] {
        if (auto algo = weak.lock()) algo->creditHide();
    });
    if (_pad) _pad->closeWithoutUnPause();
}

// Harmless when no window is open: the movie and box are null and the release finds no reason to
// end.
void PadController::creditHide() {
    hideWindow(_creditsMovie);
    _creditBox.reset();
    _sleep->release(ModuleSleep::Reason::Credits);
}

void PadController::reglagesShow() {
    if (_reglagesBox) return;
    auto engine = _engine.lock();
    _reglagesMovie = showWindow("FEN_REGLAGES");
    if (!engine || !_reglagesMovie) return;
    _reglagesBox = ReglagesBox::create(_reglagesMovie->swfContent, engine, _timelineManager, KIVOLUNA);
    _reglagesMovie->swf->setVisible(true);
    // As for the credits, the hold must come before closeWithoutUnPause, or the module would wake
    // for a moment.
    _sleep->hold(ModuleSleep::Reason::Settings);
    std::weak_ptr<PadController> weak = self<PadController>();
    _reglagesBox->show([weak] {
        if (auto algo = weak.lock()) algo->reglagesHide();
    });
    if (_pad) _pad->closeWithoutUnPause();
}

void PadController::reglagesHide() {
    hideWindow(_reglagesMovie);
    _reglagesBox.reset();
    _sleep->release(ModuleSleep::Reason::Settings);
}

void PadController::destroy() {
    if (auto engine = _engine.lock()) engine->stopAllSounds();
}

} // namespace pad::padkivoluna
