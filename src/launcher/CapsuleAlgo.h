#pragma once
#include "engine/Engine.h"
#include "engine/config/Config.h"
#include "engine/config/HostConfig.h"
#include "engine/medias/MediaSwf.h"
#include "engine/typeargument/ModuleCallerParameter.h"
#include "launcher/HoteAS2.h"
#include "launcher/Menu.h"
#include "launcher/Module.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/values/Object.h"

#include <memory>
#include <string>

namespace platform {
class Runtime;
}

namespace launcher {

class LauncherHost;

// The launcher controller: applies the host settings, adds the layers
// "activeAS2Module" and "activeModule" below "menu", masks the scene to 800
// by 600, plays the host load animation, starts the pad module as its menu,
// loads the legacy host through the bridge, opens the first module ("ModuleId"
// of the start parameters, else `firstModuleToLaunch`; none in demo mode)
// and carries out every module change and music or subtitles switch.
//
// The start-up is chained: the pad module has started before the legacy host
// loads, and the legacy host has reported ready before the first module
// opens. A legacy host that cannot be loaded is reported and the launcher
// goes on without legacy modules.
//
// One change at a time: a request while one is under way is refused and
// traced. A change that is cancelled or fails (no resource with that id, a
// module that cannot start) puts the menu back as the running module wants
// it and reports the error naming the id; the running module stays.
class CapsuleAlgo : public platform::Object {
    struct Passkey {};

public:
    static constexpr double MASK_WIDTH = 800;
    static constexpr double MASK_HEIGHT = 600;

    // Builds the controller on the host object, whose engine is ready, and
    // runs the start-up.
    static std::shared_ptr<CapsuleAlgo> create(const std::shared_ptr<LauncherHost>& host);
    CapsuleAlgo(Passkey, const std::shared_ptr<LauncherHost>& host);

    void start();
    void createLayers();
    void maskShow();
    void maskHide();
    void showAnim();
    void loadMenu();
    void menuIsStarted();
    void hostAS2Load();
    void hostIsInitialized();
    void activeModuleDestroy();
    void moduleAnimIsInit(const platform::Record& report = {});
    void moduleIsInit();
    void waitLoadAnimEnd();
    void moduleStart();
    void moduleIsStart();
    void moduleAnimShow();
    void moduleAnimHide();
    void changeModule(const platform::Record& options);
    void print(const platform::Record& options);
    void destroy() {}

    // The active slot's media holds the module's capsule or legacy proxy.
    platform::ObjectPtr activeModule() const;
    const engine::EnginePtr& engine() const { return _engine; }
    platform::Runtime& runtime() const;
    const engine::MediaSwfPtr& load_anim() const { return _loadAnim; }
    bool musicOn() const;
    void setMusicOn(bool on);
    bool subtitlesOn() const;
    void setSubtitlesOn(bool on);

    const ModulePtr& activeSlot() const { return _activeSlot; }
    const ModulePtr& nextSlot() const { return _nextSlot; }
    const MenuPtr& menu() const { return _menu; }
    const HoteAS2Ptr& bridge() const { return _bridge; }
    // The overlay of the Ctrl+Alt key, while it shows.
    const platform::DisplayObjectPtr& overlay() const { return _overlay; }
    // True from a change request until its module is ready (or it ends).
    bool changing() const { return _changing; }
    // Shows or hides layer "activeAS2Module".
    void showLegacyLayer(bool visible);

    std::shared_ptr<engine::HostConfig> hostConfig;
    std::shared_ptr<engine::Config> config;
    bool launchFirstModule = true;
    std::shared_ptr<platform::Sprite> mask;

    std::string toString() const override { return "[object CapsuleAlgo]"; }

private:
    void openModule(const engine::ModuleCallerParameterPtr& request);
    void getConfigReturn(const platform::Record& identity);
    void slotReady(const ModulePtr& slot);
    void changeFailed(const std::string& id, const std::string& message);
    void restoreMenu();
    void overlayKey(bool ctrl, bool alt);
    void stopWaitingForAnim();
    void legacyHostMissing(const std::string& message);

    std::weak_ptr<LauncherHost> _host;
    engine::EnginePtr _engine;
    engine::MediaSwfPtr _loadAnim;
    MenuPtr _menu;
    ModulePtr _activeSlot, _nextSlot;
    HoteAS2Ptr _bridge;
    platform::DisplayObjectPtr _overlay;
    engine::ModuleCallerParameterPtr _request;
    platform::EventHandler _keyHandler, _animFrameHandler;
    bool _changing = false;
    bool _firstStarted = false;
};

using CapsuleAlgoPtr = std::shared_ptr<CapsuleAlgo>;

} // namespace launcher
