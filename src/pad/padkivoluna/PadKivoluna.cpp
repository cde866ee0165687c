/*
 * Runs the pad's menu from closed to open and back. Rolling over BT_PAD calls open, which holds
 * the module asleep, starts the pointer test and plays the opening; its callback wraps the panel's
 * buttons. Leaving the hit zone or the window, or opening a credits or settings window, leads to
 * closePad, which undoes these steps and wraps BT_PAD again. Buttons report through _onClick,
 * _onRollOver and _onRollOut, told apart by tool type, and the host's flags decide the states they
 * show.
 */
#include "pad/padkivoluna/PadKivoluna.h"

#include "capsule/ICapsule.h"
#include "engine/config/Config.h"
#include "engine/config/HostConfig.h"
#include "platform/core/display/Stage.h"
#include "platform/core/runtime/Trace.h"

namespace pad::padkivoluna {

namespace {
// Tool types of the buttons.
constexpr const char* BT_PAD = "BT_PAD";
constexpr const char* BT_SOMMAIRE = "BT_SOMMAIRE";
constexpr const char* BT_MUSIC = "BT_MUSIC";
constexpr const char* BT_FULLSCREEN = "BT_FULLSCREEN";
constexpr const char* BT_CREDITS = "BT_CREDITS";
constexpr const char* BT_PARAMETRES = "BT_PARAMETRES";
constexpr const char* BT_QUIT = "BT_QUIT";
constexpr const char* BT_SUBTITLES = "BT_SUBTITLES";

struct Tooltip {
    std::string text;
    std::uint32_t color;
};
} // namespace

std::shared_ptr<PadKivoluna> PadKivoluna::create(PadVariant variant, const engine::ApplicationObjectPtr& capsule,
                                                 const platform::MovieClipPtr& menuMC,
                                                 const std::shared_ptr<PadWindows>& algo,
                                                 std::shared_ptr<ModuleSleep> sleep) {
    // The steps below need a widget already owned by a shared pointer, since wrap takes a weak
    // pointer to it; they cannot move into the constructor.
    auto widget = std::make_shared<PadKivoluna>(Passkey{}, variant, capsule, menuMC, algo, std::move(sleep));
    auto zone = widget->zoneHit();
    if (zone) {
        zone->setVisible(false);
        if (variant != PadVariant::Web) {
            zone->setEnabled(true);
            zone->setMouseChildren(false);
        }
    }
    widget->creditsClipToFrame1();
    // Without a PAD clip there is no timeline. open refuses to run in that case and closePad needs
    // an open pad, so neither reaches the null timeline.
    if (widget->_padMC) {
        widget->_timelineManager = std::make_shared<engine::TimelineManager>();
        widget->_timeline_ = engine::Timeline::create(widget->_padMC, widget->_timelineManager);
    }
    // The label starts hidden and off the stage; the first opening that finds a stage puts it
    // there.
    widget->_infobulle = ElasticTooltip::create();
    widget->_infobulle->setVisibleTooltip(false);
    widget->initPadClosed();
    return widget;
}

PadKivoluna::PadKivoluna(Passkey, PadVariant variant, const engine::ApplicationObjectPtr& capsule,
                         const platform::MovieClipPtr& menuMC, const std::shared_ptr<PadWindows>& algo,
                         std::shared_ptr<ModuleSleep> sleep)
    : _variant(variant), _host(capsule ? capsule->host() : nullptr), _capsule(capsule), _menuMC(menuMC),
      _padMC(child(menuMC, "PAD")), _algo(algo), _sleep(std::move(sleep)) {
    if (!_padMC) platform::trace("PadKivoluna: the menu movie has no PAD");
}

// The frame and stage listeners and the button handlers sit on clips that may outlive the widget,
// so they are taken off here.
PadKivoluna::~PadKivoluna() {
    stopHitTest();
    releasePanel();
    if (btnPad) btnPad->destroy();
    // A pad that goes leaves no label on the stage.
    if (_infobulle)
        if (auto parent = _infobulle->parent()) parent->removeChild(_infobulle);
}

// Null for a null parent, an unknown name or a child that is not a MovieClip, so lookups can be
// chained without tests.
platform::MovieClipPtr PadKivoluna::child(const platform::MovieClipPtr& parent, const char* name) const {
    return parent ? std::dynamic_pointer_cast<platform::MovieClip>(parent->getChildByName(name)) : nullptr;
}

std::shared_ptr<engine::HostContainer> PadKivoluna::host() const { return _host.lock(); }

// Compares the active module's rubriqueCode with the host's magSom. With no host, no active
// capsule or no config the answer is false, and the pad then behaves as outside the summary.
bool PadKivoluna::isSummary() const {
    auto h = host();
    if (!h) return false;
    auto capsule = std::dynamic_pointer_cast<capsule::ICapsule>(h->activeModule());
    if (!capsule || !capsule->config()) return false;
    return capsule->config()->rubriqueCode == h->hostConfig()->magSom;
}

void PadKivoluna::creditsClipToFrame1() {
    auto credits = creditsClip();
    if (!credits) return;
    credits->gotoAndStop(platform::FrameRef(1));
    if (_variant == PadVariant::CdAlways)
        if (auto crd = child(credits, "BT_CRD")) crd->gotoAndStop(platform::FrameRef(1));
}

// Returns null for a missing clip, so each use of a button tests it first. allCallbacks is false
// for BT_PAD alone, which gets no roll-out callback: leaving it is the hit test's business.
PadButtonPtr PadKivoluna::wrap(const platform::MovieClipPtr& clip, const char* toolType, bool allCallbacks) {
    if (!clip) {
        platform::trace("PadKivoluna: no clip for", toolType);
        return nullptr;
    }
    std::weak_ptr<PadKivoluna> weak = self<PadKivoluna>();
    ButtonInitParams params;
    params.toolType = toolType;
    params.onClick = [weak](const engine::GenericEvent& e) {
        if (auto w = weak.lock()) w->_onClick(e);
    };
    params.onRollOver = [weak](const engine::GenericEvent& e) {
        if (auto w = weak.lock()) w->_onRollOver(e);
    };
    if (allCallbacks)
        params.onRollOut = [weak](const engine::GenericEvent& e) {
            if (auto w = weak.lock()) w->_onRollOut(e);
        };
    return PadButton::create(clip, std::move(params), traitsOf(_variant).buttonsToFrame1);
}

void PadKivoluna::initPadClosed() {
    // The former wrapper goes first, as this runs again after each closing and the BT_PAD clip is
    // looked up anew.
    if (btnPad) btnPad->destroy();
    btnPad = wrap(child(_padMC, "BT_PAD"), BT_PAD, false);
    if (btnPad) btnPad->setState(isSummary() ? "E0" : "E1");
}

void PadKivoluna::open() {
    // Rolling over BT_PAD again while the pad is open does not restart the opening or add
    // listeners.
    if (_isOpen || !_padMC) return;
    _isOpen = true;
    auto stage = _padMC->stage();
    if (!_tooltipOnStage && stage) {
        stage->addChild(_infobulle);
        _tooltipOnStage = true;
    }
    const auto& traits = traitsOf(_variant);
    if (auto zone = zoneHit(); zone && traits.zoneHitShown) zone->setVisible(true);
    if (_sleep) _sleep->hold(ModuleSleep::Reason::Pad);
    if (auto credits = creditsClip()) {
        switch (_variant) {
        case PadVariant::Default:
            // In this variant the credits clip is seen only from the summary; the two others show
            // it everywhere.
            credits->setVisible(isSummary());
            credits->gotoAndPlay(platform::FrameRef(1));
            break;
        case PadVariant::CdAlways: {
            credits->setVisible(true);
            credits->gotoAndPlay(platform::FrameRef(1));
            // The listener is stored on the credits clip itself, so it holds that clip weakly to
            // avoid a cycle.
            std::weak_ptr<platform::MovieClip> clip = credits;
            if (_creditsToEnd) credits->removeEventListener(platform::Event::ENTER_FRAME, _creditsToEnd);
            _creditsToEnd = credits->on(platform::Event::ENTER_FRAME, [clip](platform::Event&) {
                auto c = clip.lock();
                // Stops on the last frame; a playing clip would otherwise loop back to frame 1.
                if (c && c->currentFrame() >= c->totalFrames()) c->stop();
            });
            break;
        }
        case PadVariant::Web:
            credits->setVisible(true);
            credits->gotoAndPlay(platform::FrameRef(1));
            break;
        }
    }
    // Started before the opening plays, so a pointer that leaves during the animation already
    // closes the pad.
    startHitTest();
    std::weak_ptr<PadKivoluna> weak = self<PadKivoluna>();
    engine::PlayUntilOptions play;
    play.labelPlay = platform::FrameRef(std::string("Ouvrir"));
    play.labelStop = platform::FrameRef(std::string("END"));
    play.callback = [weak] {
        if (auto w = weak.lock()) w->initPadOpened();
    };
    // Plays from "Ouvrir" to "END"; the buttons are wrapped only in the callback, once the panel
    // has reached its final frame.
    _timeline_->GotoAndPlayUntil(std::move(play));
}

void PadKivoluna::initPadOpened() {
    // The pad may have closed while the opening was still playing; wrapping the buttons now would
    // leave a live panel on a closed pad.
    if (!_isOpen) return;
    releasePanel();
    const bool full = traitsOf(_variant).fullPanel;
    btnSommaire = wrap(child(_padMC, "BT_SOM"), BT_SOMMAIRE, true);
    btnMusicOnOff = wrap(child(_padMC, "BT_MUS"), BT_MUSIC, true);
    if (full) btnFullscreen = wrap(child(_padMC, "BT_ECR"), BT_FULLSCREEN, true);
    btnCredits = wrap(child(creditsClip(), "BT_CRD"), BT_CREDITS, true);
    if (full) {
        btnQuality = wrap(child(_padMC, "BT_AFF"), BT_PARAMETRES, true);
        btnQuit = wrap(child(_padMC, "BT_OUT"), BT_QUIT, true);
    }
    btnSousTitres = wrap(child(_padMC, "BT_TXT"), BT_SUBTITLES, true);
    if (btnSommaire) {
        if (_variant == PadVariant::Web || isSummary()) {
            // The summary button leads nowhere from the summary itself, and the web pad never
            // offers it.
            btnSommaire->setEnabled(false);
            btnSommaire->setState("E0");
        } else {
            btnSommaire->setEnabled(true);
            // Shows the button as hovered, with its label, as soon as the pad opens: the new
            // wrapper is in state "E1", so the clip goes to "E2" and the callback shows the
            // summary's tooltip.
            btnSommaire->onRollOver();
        }
    }
    refreshPad();
}

void PadKivoluna::releasePanel() {
    for (auto* b : {&btnSommaire, &btnMusicOnOff, &btnFullscreen, &btnCredits, &btnQuality, &btnQuit, &btnSousTitres}) {
        // destroy takes the handlers off the clip; dropping the pointer alone would leave them
        // there.
        if (*b) (*b)->destroy();
        b->reset();
    }
}

void PadKivoluna::refreshPad() {
    auto h = host();
    if (!h) return;
    // "E1" stands for on and "E3" for off, for full screen and music. Subtitles go the other way
    // round: "E3" when they are on.
    if (btnFullscreen && traitsOf(_variant).fullPanel) btnFullscreen->setState(h->fullscreen() ? "E1" : "E3");
    if (btnMusicOnOff) btnMusicOnOff->setState(h->musicOn() ? "E1" : "E3");
    if (btnSousTitres) btnSousTitres->setState(h->subtitlesOn() ? "E3" : "E1");
}

void PadKivoluna::startHitTest() {
    std::weak_ptr<PadKivoluna> weak = self<PadKivoluna>();
    // Clears any earlier pair of listeners, so at most one frame test and one stage listener run.
    stopHitTest();
    _hitTest = _padMC->on(platform::Event::ENTER_FRAME, [weak](platform::Event&) {
        if (auto w = weak.lock()) w->testIsOnHitZone();
    });
    // The pointer leaving the window leaves the hit zone too.
    if (auto stage = _padMC->stage()) {
        _pointerLeft = stage->on(platform::Event::MOUSE_LEAVE, [weak](platform::Event&) {
            if (auto w = weak.lock()) w->close();
        });
        // The stage is remembered because the PAD clip may no longer be on it when the listener
        // has to come off.
        _listenedStage = stage;
    }
}

void PadKivoluna::stopHitTest() {
    if (_hitTest && _padMC) _padMC->removeEventListener(platform::Event::ENTER_FRAME, _hitTest);
    _hitTest.reset();
    if (auto stage = _listenedStage.lock(); stage && _pointerLeft)
        stage->removeEventListener(platform::Event::MOUSE_LEAVE, _pointerLeft);
    _pointerLeft.reset();
    _listenedStage.reset();
}

void PadKivoluna::testIsOnHitZone() {
    if (!_isOpen) return;
    auto zone = zoneHit();
    auto stage = _padMC->stage();
    // With no hit zone the pointer's position never closes the pad; only the pointer leaving the
    // window or a window opening does.
    if (!zone || !stage) return;
    if (!zone->hitTestPoint(stage->mouseX(), stage->mouseY(), true, true)) close();
}

// The way out when the pointer leaves: the module wakes here unless a credits or settings window
// still holds it asleep.
void PadKivoluna::close() { closePad(); }
// The controller holds the module asleep for its window before it calls
// this, so the pad's own reason ending wakes nothing.
void PadKivoluna::closeWithoutUnPause() { closePad(); }

void PadKivoluna::closePad() {
    if (!_isOpen) return;
    // Cleared before the steps below, so a second close arriving during them returns at once and a
    // late opening callback does nothing.
    _isOpen = false;
    _infobulle->setVisibleTooltip(false);
    if (_sleep) _sleep->release(ModuleSleep::Reason::Pad);
    if (auto zone = zoneHit(); zone && traitsOf(_variant).zoneHitShown) zone->setVisible(false);
    stopHitTest();
    // The panel's handlers go before the timeline moves back, so no button answers during the
    // closing.
    releasePanel();
    if (auto credits = creditsClip(); credits && _creditsToEnd) {
        credits->removeEventListener(platform::Event::ENTER_FRAME, _creditsToEnd);
        _creditsToEnd.reset();
    }
    std::weak_ptr<PadKivoluna> weak = self<PadKivoluna>();
    engine::PlayUntilOptions jump;
    jump.labelStop = platform::FrameRef(1);
    // Once back at frame 1, BT_PAD is wrapped again with the state for the module now active, and
    // the pad can be opened anew.
    jump.callback = [weak] {
        if (auto w = weak.lock()) w->initPadClosed();
    };
    _timeline_->GotoAndPlayUntil(std::move(jump));
    creditsClipToFrame1();
}

void PadKivoluna::refresh() {
    // The active module may have changed, and with it whether this is the summary.
    if (btnPad) btnPad->setState(isSummary() ? "E0" : "E1");
    // A module that arrives under an open window sleeps until the window closes.
    if (_sleep) _sleep->follow();
}

bool PadKivoluna::visible() const { return _padMC && _padMC->visible(); }
// Visibility acts on the PAD clip alone, while setActivated below switches the pointer for all the
// children of the menu movie.
void PadKivoluna::setVisible(bool on) {
    if (_padMC) _padMC->setVisible(on);
}
bool PadKivoluna::activated() const { return _menuMC && _menuMC->mouseChildren(); }
void PadKivoluna::setActivated(bool on) {
    if (_menuMC) _menuMC->setMouseChildren(on);
}

// Tests the whole menu movie, not just the hit zone, and is false while it is off the stage.
bool PadKivoluna::isRolled() const {
    auto stage = _menuMC ? _menuMC->stage() : nullptr;
    return stage && _menuMC->hitTestPoint(stage->mouseX(), stage->mouseY(), true);
}

// Host actions need a live host and the two windows a live controller; each part is skipped alone
// when its target is gone. A click on BT_PAD matches no branch and only refreshes the states.
void PadKivoluna::_onClick(const engine::GenericEvent& event) {
    const std::string& type = event.toolType();
    auto h = host();
    auto algo = _algo.lock();
    if (h) {
        if (type == BT_SOMMAIRE) {
            h->changeModule(platform::Record{{"codeRub", h->hostConfig()->magSom}, {"numMod", 0}});
        } else if (type == BT_FULLSCREEN) {
            h->setFullscreen(!h->fullscreen());
            platform::trace("PadKivoluna fullscreen", h->fullscreen());
            if (btnFullscreen) btnFullscreen->onRollOver();
        } else if (type == BT_MUSIC) {
            h->setMusicOn(!h->musicOn());
            platform::trace("PadKivoluna musicOn", h->musicOn());
            // Called after the switch so that the tooltip tells the new action. With music on, a
            // click turns it off, the label becomes "Relancer la musique", and refreshPad below
            // then moves the button from "E1" to "E3".
            if (btnMusicOnOff) btnMusicOnOff->onRollOver();
        } else if (type == BT_SUBTITLES) {
            h->setSubtitlesOn(!h->subtitlesOn());
            platform::trace("PadKivoluna subtitlesOn", h->subtitlesOn());
            if (btnSousTitres) btnSousTitres->onRollOver();
        } else if (type == BT_QUIT) {
            h->changeModule(platform::Record{{"codeRub", "GEN"}, {"numMod", 0}});
        }
    }
    if (algo) {
        // Opening a window closes the pad and releases its buttons, so refreshPad below finds them
        // null and skips them. If that window is already open the call does nothing and the pad
        // stays open.
        if (type == BT_CREDITS) algo->creditShow();
        else if (type == BT_PARAMETRES) algo->reglagesShow();
    }
    refreshPad();
}

void PadKivoluna::_onRollOver(const engine::GenericEvent& event) {
    const std::string& type = event.toolType();
    // BT_PAD has no label: hovering it opens the pad.
    if (type == BT_PAD) {
        open();
        return;
    }
    auto h = host();
    std::optional<Tooltip> tip;
    // The switch buttons name what a click will do, not the present state; without a host they
    // read as if the setting were off. Some literals are split after an accented letter because a
    // hex escape takes in every hex digit that follows, and the "d" of "dits" is one.
    if (type == BT_SOMMAIRE) tip = Tooltip{"Sommaire de Kivoluna", 0x009F1F};
    else if (type == BT_MUSIC)
        tip = Tooltip{h && h->musicOn() ? "Couper la musique" : "Relancer la musique", 0xFF9900};
    else if (type == BT_FULLSCREEN)
        tip = Tooltip{h && h->fullscreen() ? "Voir en petit" : "Voir en grand", 0x006699};
    else if (type == BT_CREDITS) tip = Tooltip{"Cr\xC3\xA9" "dits", 0x003366};
    else if (type == BT_PARAMETRES) tip = Tooltip{"Aide & R\xC3\xA9glages", 0xFF9900};
    else if (type == BT_QUIT) tip = Tooltip{"Quitter Kivoluna", 0xCC0000};
    else if (type == BT_SUBTITLES)
        tip = Tooltip{h && h->subtitlesOn() ? "D\xC3\xA9" "sactiver les sous-titres" : "Afficher les sous-titres",
                      0x990066};
    // Only the colour is passed, so the label keeps its font and size; text, line and underline
    // change colour together.
    if (tip) _infobulle->show(tip->text, platform::Record{{"color", platform::Value(tip->color)}});
}

void PadKivoluna::_onRollOut(const engine::GenericEvent& event) {
    if (event.toolType() != BT_PAD) _infobulle->setVisibleTooltip(false);
}

} // namespace pad::padkivoluna
