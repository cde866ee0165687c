#pragma once
#include "engine/Engine.h"
#include "engine/medias/MediaSwf.h"
#include "engine/timelines/TimelineManager.h"
#include "pad/padkivoluna/CreditBox.h"
#include "pad/padkivoluna/ModuleSleep.h"
#include "pad/padkivoluna/PadKivoluna.h"
#include "pad/padkivoluna/PadVariant.h"
#include "pad/padkivoluna/ReglagesBox.h"

#include <memory>

namespace pad::padkivoluna {

// What the three pad controllers share: the menu movie shown on the pad
// capsule, the widget, and the credits and settings windows, each open at
// most once, built anew at each opening, each keeping the active module
// asleep while it is open.
class PadController : public PadWindows, public platform::Object {
protected:
    explicit PadController(PadVariant variant);
    // The construction steps; the package's controller calls it once made.
    void build(const engine::EnginePtr& engine);

public:
    ~PadController() override;

    void creditShow() override;
    void creditHide();
    void reglagesShow() override;
    void reglagesHide();
    // Stops every sound of the pad's engine.
    void destroy();

    const PadKivolunaPtr& pad() const { return _pad; }
    const CreditBoxPtr& creditBox() const { return _creditBox; }
    const ReglagesBoxPtr& reglagesBox() const { return _reglagesBox; }
    const std::shared_ptr<ModuleSleep>& moduleSleep() const { return _sleep; }
    PadVariant variant() const { return _variant; }

    std::string toString() const override { return "[object CapsuleAlgo]"; }

private:
    // The window movie of `code` shown on the pad capsule, above what is there.
    engine::MediaSwfPtr showWindow(const char* code);
    void hideWindow(engine::MediaSwfPtr& movie);

    PadVariant _variant;
    std::weak_ptr<engine::Engine> _engine;
    engine::MediaSwfPtr _menuMovie;
    engine::TimelineManagerPtr _timelineManager;
    std::shared_ptr<ModuleSleep> _sleep;
    PadKivolunaPtr _pad;
    engine::MediaSwfPtr _creditsMovie;
    CreditBoxPtr _creditBox;
    engine::MediaSwfPtr _reglagesMovie;
    ReglagesBoxPtr _reglagesBox;
};

} // namespace pad::padkivoluna
