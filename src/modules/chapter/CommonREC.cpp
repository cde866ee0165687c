/*
 * Builds the chapter's menu bar and turns its presses into pauses, mascot comments and module
 * changes. create() makes the object, then build() shows the movie, finds its clips and runs the
 * arming steps listed for the frame. Pause and play reach the story through the _sleep and _wake
 * callbacks, which the owner sets after create(). Previous, next and the end of the chapter all
 * meet in requestModule(), where _moduleRequested lets one change through until a failure is
 * reported.
 */
#include "modules/chapter/CommonREC.h"

#include "engine/HostContainer.h"
#include "engine/initmovieclip/InitMovieclip.h"
#include "engine/timelines/ClipAttachments.h"
#include "modules/chapter/ClipTools.h"
#include "platform/core/runtime/Trace.h"

namespace modules {

namespace {
constexpr const char* MENU_MOVIE = "MENU_REC";
constexpr const char* IDLE = "idle";
} // namespace

std::shared_ptr<CommonREC> CommonREC::create(const std::shared_ptr<engine::Engine>& engine,
                                             engine::TimelineManagerPtr timelineManager) {
    auto menu = std::make_shared<CommonREC>(engine, std::move(timelineManager));
    // Building is a separate step because it takes weak pointers to the menu through self(), which
    // needs a shared pointer that already owns the object.
    menu->build();
    return menu;
}

CommonREC::CommonREC(const std::shared_ptr<engine::Engine>& engine, engine::TimelineManagerPtr timelineManager)
    : _engine(engine), _timelineManager(std::move(timelineManager)) {
    // The order matters: each init step finds the clip that the matching active step arms.
    // activeMASC is not in the list, so the mascot stays hidden until a chapter asks for it.
    initSelonLabel["frame_1"] = {&CommonREC::initMASC,  &CommonREC::initF_G,  &CommonREC::activeF_G,
                                 &CommonREC::initF_D,   &CommonREC::activeF_D, &CommonREC::activeBT_PAUSE};
}

platform::MovieClipPtr CommonREC::menuChild(const std::string& name) const {
    auto clip = childClip(sousMENU, name);
    if (!clip)
        throw engine::GameEngineError("the menu movie " + (menu ? menu->path : std::string(MENU_MOVIE)) +
                                      " has no clip MENU." + name);
    return clip;
}

void CommonREC::build() {
    auto engine = _engine.lock();
    if (!engine) return;
    const auto content = engine->layer("content");
    platform::Record show{{"code", MENU_MOVIE}, {"parent", platform::Value(engine->layer("menu"))}};
    menu = engine->showSwf(show);
    if (!menu || !menu->swfContent)
        throw engine::GameEngineError("the chapter " + engine->config()->moduleName + " has no menu movie " +
                                      MENU_MOVIE);
    // The engine's mascot comments reach the menu through the capsule.
    if (auto capsule = std::dynamic_pointer_cast<capsule::AbstractMenuCapsule>(engine->config()->APP.lock()))
        capsule->setMenu(self<CommonREC>());
    // Skippable comments lay their click catcher over the story, under the menu.
    engine->setLevelCZ(content);

    _timeline_ = menu->swfContent;
    holdStill(_timeline_, _timelineManager);
    // holdStill has just bound a timeline to the clip, and this reads it back; before that call
    // there would be none of ours to read. The other clips follow the same order.
    menuTL = engine::ClipAttachments::of(*_timeline_)->timeline;
    sousMENU = childClip(_timeline_, "MENU");
    if (!sousMENU) throw engine::GameEngineError("the menu movie " + menu->path + " has no clip MENU");
    holdStill(sousMENU, _timelineManager);
    sousMENUtl = engine::ClipAttachments::of(*sousMENU)->timeline;

    // With frame at 1 the key is "frame_1". A key without an entry gives an empty list, so no step
    // would run and no button would be armed.
    for (auto step : initSelonLabel["frame_" + std::to_string(frame)]) (this->*step)();
}

void CommonREC::setPress(const platform::MovieClipPtr& clip, std::function<void(CommonREC&)> onPress) {
    // The menu holds the clip and the clip holds this handler, so the handler keeps the menu
    // weakly to avoid a cycle. A press that comes after the menu is gone does nothing.
    std::weak_ptr<CommonREC> weak = self<CommonREC>();
    engine::ClipAttachments::of(*clip)->onPress = [weak, onPress = std::move(onPress)](const platform::Record&) {
        if (auto pressed = weak.lock()) onPress(*pressed);
    };
}

void CommonREC::armButton(const platform::MovieClipPtr& clip, std::function<void(CommonREC&)> onPress) {
    engine::InitMovieclip::InitMc(platform::Record{{"mc", platform::Value(clip)}});
    setPress(clip, std::move(onPress));
}

void CommonREC::armInteractive(const engine::InteractiveMoviePtr& button, std::function<void(CommonREC&)> onPress) {
    button->activeMC();
    button->active();
    setPress(button->mc(), std::move(onPress));
}

// ----- Mascot -----

void CommonREC::initMASC() {
    MASC = menuChild("WEMPO");
    holdStill(MASC, _timelineManager);
    MASCtl = engine::ClipAttachments::of(*MASC)->timeline;
    MASC->setVisible(false);
}

void CommonREC::activeMASC() {
    if (!MASC) return;
    MASC->setVisible(true);
    armButton(MASC, [](CommonREC& chapterMenu) {
        // The mascot takes no press while its comment plays, so the comment cannot be started
        // twice; finCommentMASC enables it again.
        chapterMenu.MASC->setEnabled(false);
        if (auto engine = chapterMenu._engine.lock())
            playComment(*engine, chapterMenu.commentClicMASC, [weak = std::weak_ptr<CommonREC>(chapterMenu.self<CommonREC>())] {
                if (auto m = weak.lock()) m->finCommentMASC();
            });
        // This runs right after the comment is asked for, not at its end. If the module lacks the
        // comment, its end comes at once, so _functionClicMASCend runs before this action.
        if (chapterMenu._functionClicMASC) chapterMenu._functionClicMASC();
    });
}

void CommonREC::desactiveMASC() {
    if (!MASC) return;
    // A mascot that was never armed may have no attachments or no kill action, hence both tests.
    if (auto a = engine::ClipAttachments::find(*MASC); a && a->kill) a->kill();
    MASCtl->GotoAndStop(1);
    MASC->setVisible(false);
}

void CommonREC::finCommentMASC() {
    if (MASC) MASC->setEnabled(true);
    if (_functionClicMASCend) _functionClicMASCend();
}

void CommonREC::talk() {
    // The capsule learns of this menu in build() before initMASC has run, so a call may come while
    // there is no mascot timeline yet.
    if (MASCtl) MASCtl->GotoAndStop(2);
}

void CommonREC::talkEnd() {
    if (MASCtl) MASCtl->GotoAndStop(1);
}

// ----- Previous and next -----

void CommonREC::initF_G() {
    BT_G = menuChild("BT_G");
    holdStill(BT_G, _timelineManager);
    BT_Gtl = engine::ClipAttachments::of(*BT_G)->timeline;
}

void CommonREC::activeF_G() {
    armButton(BT_G, [](CommonREC& chapterMenu) {
        // The press only starts the noise; the module change is asked for when the noise ends, or
        // at once if the module lacks it.
        chapterMenu.leaveWith("B_BT_RW", [weak = std::weak_ptr<CommonREC>(chapterMenu.self<CommonREC>())] {
            if (auto m = weak.lock()) m->goLastModule();
        });
    });
}

void CommonREC::initF_D() {
    BT_D = menuChild("BT_D");
    holdStill(BT_D, _timelineManager);
    BT_Dtl = engine::ClipAttachments::of(*BT_D)->timeline;
}

void CommonREC::activeF_D() {
    armButton(BT_D, [](CommonREC& chapterMenu) {
        chapterMenu.leaveWith("B_BT_FW", [weak = std::weak_ptr<CommonREC>(chapterMenu.self<CommonREC>())] {
            if (auto m = weak.lock()) m->endMODULE();
        });
    });
}

// Both buttons are shut, not just the pressed one, so that no second departure can begin while the
// noise plays. They open again in moduleRequestFailed.
void CommonREC::leaveWith(const std::string& noise, Action then) {
    BT_D->setEnabled(false);
    BT_G->setEnabled(false);
    if (auto engine = _engine.lock()) playNoise(*engine, noise, 0, std::move(then));
}

// ----- Module requests -----

void CommonREC::requestModule(std::uint32_t numMod) {
    auto engine = _engine.lock();
    if (!engine) return;
    if (_moduleRequested) {
        platform::trace("CommonREC: module " + std::to_string(numMod) + " not asked, a change is under way");
        return;
    }
    // The flag is set before the host is called. If the host reports a failure during the call,
    // moduleRequestFailed clears the flag, and setting it afterwards would block later requests.
    _moduleRequested = true;
    auto host = engine->host();
    if (!host) return;
    host->changeModule(platform::Record{{"codeRub", engine->config()->rubriqueCode},
                                        {"numMod", static_cast<double>(numMod)}});
}

void CommonREC::moduleRequestFailed() {
    _moduleRequested = false;
    if (BT_G) BT_G->setEnabled(true);
    if (BT_D) BT_D->setEnabled(true);
}

void CommonREC::goNextModule() {
    if (auto engine = _engine.lock()) requestModule(engine->config()->moduleNum + 1);
}

void CommonREC::goLastModule() {
    auto engine = _engine.lock();
    if (!engine) return;
    const auto num = engine->config()->moduleNum;
    // Module 3 leads back to 2, while module 0 asks for 0 again instead of going below zero.
    requestModule(num > 0 ? num - 1 : 0);
}

void CommonREC::finRecit() { requestModule(0); }

void CommonREC::endMODULE() {
    auto engine = _engine.lock();
    if (!engine) return;
    // With nbModInRec at 5, module 5 asks for module 0, the title page, and module 3 asks for
    // module 4. The test is for equality, so a chapter count other than 5 must be set in
    // nbModInRec.
    if (engine->config()->moduleNum == nbModInRec)
        finRecit();
    else
        goNextModule();
}

// ----- Pause and play -----

void CommonREC::activeBT_PAUSE() {
    // On the first pass this wraps the play clip just to hide it. On later passes, after a press
    // on play, the wrapper exists and is kept.
    if (!BT_PLAY) BT_PLAY = std::make_shared<engine::InteractiveMovie>(menuChild("BT_PLAY"), _timelineManager);
    BT_PLAY->mc()->setVisible(false);
    // The pause clip gets a new wrapper each time, since activeBT_PLAY deactivated the former one.
    BT_PAUSE = std::make_shared<engine::InteractiveMovie>(menuChild("BT_PAUSE"), _timelineManager);
    BT_PAUSE->GotoAndStop(IDLE);
    armInteractive(BT_PAUSE, [](CommonREC& chapterMenu) {
        // The buttons are swapped before the story is paused, so the pause button is already off
        // when _sleep runs.
        chapterMenu.activeBT_PLAY();
        if (chapterMenu._sleep) chapterMenu._sleep();
        // The noise is asked for after the pause, so it is not among the sounds that the pause
        // found playing.
        if (auto engine = chapterMenu._engine.lock()) playNoise(*engine, "B_BT_PAUSE");
    });
}

void CommonREC::activeBT_PLAY() {
    BT_PLAY = std::make_shared<engine::InteractiveMovie>(BT_PLAY ? BT_PLAY->mc() : menuChild("BT_PLAY"),
                                                         _timelineManager);
    BT_PLAY->mc()->setVisible(true);
    BT_PLAY->GotoAndStop(IDLE);
    armInteractive(BT_PLAY, [](CommonREC& chapterMenu) {
        chapterMenu.activeBT_PAUSE();
        if (chapterMenu._wake) chapterMenu._wake();
    });
    // One menu pause at a time: a second pause before the wake would replace
    // the pause manager that holds the story, and leave it paused for good.
    BT_PAUSE->desactive();
}

} // namespace modules
