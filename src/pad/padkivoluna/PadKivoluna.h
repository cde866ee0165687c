#pragma once
#include "engine/Engine.h"
#include "engine/HostContainer.h"
#include "engine/events/GenericEvent.h"
#include "engine/timelines/Timeline.h"
#include "engine/timelines/TimelineManager.h"
#include "launcher/IPad.h"
#include "pad/padkivoluna/ElasticTooltip.h"
#include "pad/padkivoluna/ModuleSleep.h"
#include "pad/padkivoluna/PadButton.h"
#include "pad/padkivoluna/PadVariant.h"
#include "platform/core/display/MovieClip.h"

#include <memory>
#include <string>

namespace pad::padkivoluna {

// What the widget asks of the pad controller that made it.
class PadWindows {
public:
    virtual ~PadWindows() = default;
    virtual void creditShow() = 0;
    virtual void reglagesShow() = 0;
};

// The control pad over the running module (the three pads share it; the
// variant says what differs). Closed, it is a handle ("BT_PAD"); the pointer
// rolling over the handle plays the pad clip from "Ouvrir" to "END", puts
// the active module to sleep and arms the panel's buttons; the pointer
// leaving the hit zone "ZoneHit" (or the window) closes it and the module
// wakes. The module sleeps by reasons (ModuleSleep): over an open credits or
// settings window the handle opens the pad without a second sleep, and its
// closing wakes nothing.
//
// Buttons of the open panel are released at each closing: no wrapper
// outlives the clips of one opening.
class PadKivoluna : public platform::Object, public launcher::IPad {
    struct Passkey {};

public:
    static std::shared_ptr<PadKivoluna> create(PadVariant variant, const engine::ApplicationObjectPtr& capsule,
                                               const platform::MovieClipPtr& menuMC,
                                               const std::shared_ptr<PadWindows>& algo,
                                               std::shared_ptr<ModuleSleep> sleep);
    PadKivoluna(Passkey, PadVariant variant, const engine::ApplicationObjectPtr& capsule,
                const platform::MovieClipPtr& menuMC, const std::shared_ptr<PadWindows>& algo,
                std::shared_ptr<ModuleSleep> sleep);
    ~PadKivoluna() override;

    void open() override;
    // Folds the pad back and wakes the active module (unless a window keeps it asleep).
    void close() override;
    // Folds the pad back and leaves the module asleep (a window opens).
    void closeWithoutUnPause();
    // The handle's state for the active module ("E0" on the summary).
    void refresh() override;
    bool offersRefresh() const override { return true; }
    bool visible() const override;
    void setVisible(bool on) override;
    bool activated() const;
    void setActivated(bool on);
    // Whether the pointer's stage position hits the menu movie's shape.
    bool isRolled() const;
    bool isOpen() const { return _isOpen; }

    // The summary test: the active module's section is the host settings' `magSom`.
    bool isSummary() const;

    PadButtonPtr btnFullscreen, btnCredits, btnMusicOnOff, btnQuality, btnSommaire, btnSousTitres, btnQuit, btnPad;

    const ElasticTooltipPtr& infobulle() const { return _infobulle; }
    const platform::MovieClipPtr& padMC() const { return _padMC; }
    PadVariant variant() const { return _variant; }

    // The callbacks the widget gives its buttons, by tool type.
    void _onClick(const engine::GenericEvent& event);
    void _onRollOver(const engine::GenericEvent& event);
    void _onRollOut(const engine::GenericEvent& event);

    std::string toString() const override { return "[object PadKivoluna]"; }

private:
    void initPadClosed();
    void initPadOpened();
    void refreshPad();
    void closePad();
    void testIsOnHitZone();
    void startHitTest();
    void stopHitTest();
    void releasePanel();
    PadButtonPtr wrap(const platform::MovieClipPtr& clip, const char* toolType, bool allCallbacks);
    platform::MovieClipPtr child(const platform::MovieClipPtr& parent, const char* name) const;
    platform::MovieClipPtr zoneHit() const { return child(_padMC, "ZoneHit"); }
    platform::MovieClipPtr creditsClip() const { return child(_padMC, "BT_CREDITS"); }
    void creditsClipToFrame1();
    std::shared_ptr<engine::HostContainer> host() const;

    PadVariant _variant;
    std::weak_ptr<engine::HostContainer> _host;
    std::weak_ptr<engine::ApplicationObject> _capsule;
    platform::MovieClipPtr _menuMC;
    platform::MovieClipPtr _padMC;
    engine::TimelineManagerPtr _timelineManager;
    engine::TimelinePtr _timeline_;
    std::weak_ptr<PadWindows> _algo;
    std::shared_ptr<ModuleSleep> _sleep;
    bool _isOpen = false;
    bool _tooltipOnStage = false;
    ElasticTooltipPtr _infobulle;
    platform::EventHandler _hitTest, _pointerLeft, _creditsToEnd;
    std::weak_ptr<platform::Stage> _listenedStage;
};

using PadKivolunaPtr = std::shared_ptr<PadKivoluna>;

} // namespace pad::padkivoluna
