/*
 * Takes the title page from its intro to a wait for a press, each label's handler arranging how
 * the next label is reached. The intro clip plays in two stretches, and the end of the second
 * moves the sequencer on. At "_00" the pictures are shown and the book is armed; then the
 * welcome's end action, or a direct step when the session says it was already said, leads onwards.
 * At "ATTENTE" nothing advances by itself: the mascot replays the welcome and the book asks the
 * host for module 1.
 */
#include "modules/rec_00/CapsuleAlgo.h"

#include "engine/HostContainer.h"
#include "engine/initmovieclip/InitMovieclip.h"
#include "engine/timelines/ClipAttachments.h"
#include "modules/chapter/ClipTools.h"
#include "platform/core/runtime/Trace.h"

#include <exception>

namespace modules::rec_00 {

namespace {
constexpr const char* WELCOME = "00";

// The welcome comment is said once per run: kept in the runtime's session.
struct WelcomeSaid {
    bool played = false;
};
} // namespace

bool CapsuleAlgo::commentPlayed(platform::Runtime& runtime) { return runtime.session().state<WelcomeSaid>().played; }

CapsuleAlgo::CapsuleAlgo(std::shared_ptr<engine::Engine> engine) : StoryFrame(std::move(engine), TITLE_PAGE) {}

// Walks down one name at a time from the main clip and extends the path as it goes, so the error
// names the first clip that is missing. Callers may use the result without a null check.
platform::MovieClipPtr CapsuleAlgo::pathOf(std::initializer_list<const char*> names) const {
    platform::MovieClipPtr clip = mainTimeline;
    std::string path = mainTimeline ? mainTimeline->name() : "";
    for (const char* name : names) {
        clip = childClip(clip, name);
        path += std::string(".") + name;
        if (!clip)
            throw engine::GameEngineError("the title page's movie " + (mainClip ? mainClip->path : std::string()) +
                                          " has no clip " + path + " at its label " + mainTimeline->currentLabel());
    }
    return clip;
}

void CapsuleAlgo::offerHooks() {
    labelsCallback["_00"] = engine::TimelineLinear::LabelEntry(call(&CapsuleAlgo::label_00));
    offer("labelATTENTE_INTRO", &CapsuleAlgo::labelATTENTE_INTRO);
    offer("labelATTENTE", &CapsuleAlgo::labelATTENTE);
}

void CapsuleAlgo::begin() {
    // The sequencer must stand on the first label before pathOf looks for the intro clips, since a
    // lookup that fails raises.
    StoryFrame::begin();
    platform::Record intro{{"code", "A_REC00"},
                           {"parent", platform::Value(pathOf({"INTRO", "ANIM", "ANIM", "ANIM"}))}};
    _engine->showSwf(intro);
    holdStill(pathOf({"INTRO", "ANIM"}), _timelineManager);
}

void CapsuleAlgo::labelATTENTE_INTRO() {
    engine::PlayUntilOptions untilInit;
    untilInit.labelPlay = 1;
    untilInit.labelStop = std::string("INIT_ANIM");
    untilInit.callback = call(&CapsuleAlgo::initAnim);
    engine::Timeline::create(pathOf({"INTRO"}), _timelineManager, _engine)->GotoAndPlayUntil(untilInit);
}

// Two clips now run side by side: INTRO.ANIM from frame 2, and INTRO from "INIT_ANIM". Just the
// second carries an end action, so the length of INTRO decides when the story moves on.
void CapsuleAlgo::initAnim() {
    engine::Timeline::create(pathOf({"INTRO", "ANIM"}), _timelineManager, _engine)->GotoAndPlayUntilTheEnd(2);
    engine::Timeline::create(pathOf({"INTRO"}), _timelineManager, _engine)
        ->GotoAndPlayUntilTheEnd(std::string("INIT_ANIM"), call(&CapsuleAlgo::nextLabel));
}

void CapsuleAlgo::afficheSwf() {
    platform::Record page{{"code", "A_REC00"}, {"parent", platform::Value(pathOf({"ANIM", "ANIM"}))}};
    _engine->showSwf(page);
    platform::Record title{{"code", "A_REC122_title"}, {"parent", platform::Value(mainTimeline)}};
    _engine->showSwf(title);
}

void CapsuleAlgo::playWelcome() { playComment(WELCOME, call(&CapsuleAlgo::nextLabel)); }

void CapsuleAlgo::nextLabel() { _timeline_->nextLabel(); }

void CapsuleAlgo::nextLabelLogged() {
    try {
        _timeline_->nextLabel();
    } catch (const std::exception& e) {
        platform::trace(std::string("title page: ") + e.what());
    }
}

void CapsuleAlgo::label_00() {
    afficheSwf();
    // The welcome asks for a touch on the book: the book takes it as soon as
    // it shows (a movie may show it only at the wait), unless the welcome's
    // click catcher covers the page (the data file says which comments
    // leave the page free).
    if (auto book = childClip(mainTimeline, "FOND")) armButton(book, handler(&CapsuleAlgo::pressBook));
    if (auto& welcome = _engine->runtime().session().state<WelcomeSaid>(); !welcome.played) {
        // Set before the comment starts, so a welcome cut short by a press on the book still
        // counts as said.
        welcome.played = true;
        playWelcome();
    } else {
        nextLabelLogged();
    }
}

void CapsuleAlgo::labelATTENTE() {
    // Both clips are looked up before either is armed: if one is missing, pathOf raises and
    // neither button has been touched.
    auto fond = pathOf({"FOND"});
    auto wempo = pathOf({"WEMPO"});
    armButton(wempo, handler(&CapsuleAlgo::pressMascot));
    armButton(fond, handler(&CapsuleAlgo::pressBook));
}

void CapsuleAlgo::armButton(const platform::MovieClipPtr& clip, engine::ClipHandler onPress) {
    holdStill(clip, _timelineManager);
    engine::InitMovieclip::InitMc(platform::Record{{"mc", platform::Value(clip)}});
    engine::ClipAttachments::of(*clip)->onPress = std::move(onPress);
}

// Starts the welcome directly, whatever the session flag says; its end action then moves the
// sequencer on from "_00".
void CapsuleAlgo::pressMascot(const platform::Record&) {
    _timeline_->GotoAndStop(std::string("_00"));
    playWelcome();
}

void CapsuleAlgo::pressBook(const platform::Record& e) {
    // A welcome that plays stops without moving the page on to its wait.
    _engine->stopComment();
    // The module change is the noise's end action, so it waits until the noise has finished.
    playNoise("B_BT_LIVRE", 0, call(&CapsuleAlgo::go1));
    if (auto clip = clipOf(e))
        if (auto a = engine::ClipAttachments::find(*clip); a && a->kill) a->kill();
}

// pressBook has killed the book's button, so the page returns through the wait label, whose
// handler arms it again.
void CapsuleAlgo::moduleChangeFailed() { goToLabel("ATTENTE"); }

void CapsuleAlgo::go1() {
    if (auto host = _engine->host()) host->changeModule(platform::Record{{"numMod", 1}});
}

} // namespace modules::rec_00
