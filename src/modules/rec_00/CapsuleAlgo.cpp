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

CapsuleAlgo::CapsuleAlgo(std::shared_ptr<engine::Engine> engine) : _engine(std::move(engine)) {}

std::shared_ptr<CapsuleAlgo> CapsuleAlgo::create(const std::shared_ptr<engine::Engine>& engine) {
    auto logic = std::make_shared<CapsuleAlgo>(engine);
    logic->construct();
    return logic;
}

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

void CapsuleAlgo::construct() {
    const auto& config = _engine->config();
    platform::Record show{{"code", "A_" + config->moduleName}};
    mainClip = _engine->showSwf(show);
    if (!mainClip || !mainClip->swfContent)
        throw engine::GameEngineError("the title page " + config->moduleName + " has no main movie A_" +
                                      config->moduleName);
    mainTimeline = mainClip->swfContent;
    // The page's movie lies on the capsule; the engine's layers go back above
    // it, so that the subtitle band shows over the page (the layers are
    // transparent and take no press where they draw nothing).
    if (auto app = config->APP.lock(); app && config->scene) app->addChild(config->scene);

    _timelineManager = std::make_shared<engine::TimelineManager>();
    std::weak_ptr<CapsuleAlgo> weak = weak_from_this();
    labelsCallback["_00"] = engine::TimelineLinear::LabelEntry(std::function<void()>([weak] {
        if (auto logic = weak.lock()) logic->label_00();
    }));
    addHook("labelATTENTE_INTRO", [weak] {
        if (auto logic = weak.lock()) logic->labelATTENTE_INTRO();
    });
    addHook("labelATTENTE", [weak] {
        if (auto logic = weak.lock()) logic->labelATTENTE();
    });
    _timeline_ = engine::TimelineLinear::create(mainTimeline, _engine, shared_from_this(), _timelineManager,
                                                labelsCallback);

    platform::Record music{{"code", "MU"}};
    _engine->playMusic(music);
    _engine->setFrameRate(12);

    const auto& labels = mainTimeline->currentLabels();
    if (labels.empty()) throw engine::GameEngineError("the main clip of " + mainClip->path + " has no frame label");
    engine::PlayUntilOptions first;
    first.labelStop = labels.front().name;
    _timeline_->GotoAndPlayUntil(first);

    platform::Record intro{{"code", "A_REC00"},
                           {"parent", platform::Value(pathOf({"INTRO", "ANIM", "ANIM", "ANIM"}))}};
    _engine->showSwf(intro);
    holdStill(pathOf({"INTRO", "ANIM"}), _timelineManager);
}

void CapsuleAlgo::labelATTENTE_INTRO() {
    std::weak_ptr<CapsuleAlgo> weak = weak_from_this();
    engine::PlayUntilOptions untilInit;
    untilInit.labelPlay = 1;
    untilInit.labelStop = std::string("INIT_ANIM");
    untilInit.callback = [weak] {
        if (auto logic = weak.lock()) logic->initAnim();
    };
    engine::Timeline::create(pathOf({"INTRO"}), _timelineManager, _engine)->GotoAndPlayUntil(untilInit);
}

void CapsuleAlgo::initAnim() {
    engine::Timeline::create(pathOf({"INTRO", "ANIM"}), _timelineManager, _engine)->GotoAndPlayUntilTheEnd(2);
    std::weak_ptr<CapsuleAlgo> weak = weak_from_this();
    engine::Timeline::create(pathOf({"INTRO"}), _timelineManager, _engine)
        ->GotoAndPlayUntilTheEnd(std::string("INIT_ANIM"), [weak] {
            if (auto logic = weak.lock()) logic->_timeline_->nextLabel();
        });
}

void CapsuleAlgo::afficheSwf() {
    platform::Record page{{"code", "A_REC00"}, {"parent", platform::Value(pathOf({"ANIM", "ANIM"}))}};
    _engine->showSwf(page);
    platform::Record title{{"code", "A_REC122_title"}, {"parent", platform::Value(mainTimeline)}};
    _engine->showSwf(title);
}

void CapsuleAlgo::playWelcome() {
    playComment(*_engine, WELCOME, [weak = weak_from_this()] {
        if (auto logic = weak.lock()) logic->_timeline_->nextLabel();
    });
}

void CapsuleAlgo::nextLabelLogged() {
    try {
        _timeline_->nextLabel();
    } catch (const std::exception& e) {
        platform::trace(std::string("title page: ") + e.what());
    }
}

void CapsuleAlgo::label_00() {
    afficheSwf();
    if (auto& welcome = platform::Runtime::instance().session().state<WelcomeSaid>(); !welcome.played) {
        welcome.played = true;
        playWelcome();
    } else {
        nextLabelLogged();
    }
}

void CapsuleAlgo::labelATTENTE() {
    auto fond = pathOf({"FOND"});
    auto wempo = pathOf({"WEMPO"});
    std::weak_ptr<CapsuleAlgo> weak = weak_from_this();
    holdStill(wempo, _timelineManager);
    engine::InitMovieclip::InitMc(platform::Record{{"mc", platform::Value(wempo)}});
    engine::ClipAttachments::of(*wempo)->onPress = [weak](const platform::Record&) {
        auto logic = weak.lock();
        if (!logic) return;
        logic->_timeline_->GotoAndStop(std::string("_00"));
        logic->playWelcome();
    };
    holdStill(fond, _timelineManager);
    engine::InitMovieclip::InitMc(platform::Record{{"mc", platform::Value(fond)}});
    engine::ClipAttachments::of(*fond)->onPress = [weak](const platform::Record& r) {
        auto logic = weak.lock();
        if (!logic) return;
        playNoise(*logic->_engine, "B_BT_LIVRE", 0, [weak] {
            if (auto l = weak.lock()) l->go1();
        });
        auto clip = r.get("mc").objectAs<platform::DisplayObject>();
        if (auto a = clip ? engine::ClipAttachments::find(*clip) : nullptr; a && a->kill) a->kill();
    };
}

void CapsuleAlgo::go1() {
    if (auto host = _engine->host()) host->changeModule(platform::Record{{"numMod", 1}});
}

void CapsuleAlgo::sleep() {
    _pauseManager = std::make_shared<engine::PauseManager>(_engine, _timelineManager, true, /*holdPlayingOnly=*/true);
    _pauseManager->sleepMovie(mainTimeline);
}

void CapsuleAlgo::wake() {
    // Only after a sleep, once.
    if (auto manager = std::move(_pauseManager)) manager->wakeMovie(mainTimeline);
}

void CapsuleAlgo::destroy() {
    _engine->stopAllSounds();
    if (_timeline_) _timeline_->kilListeners();
}

} // namespace modules::rec_00
