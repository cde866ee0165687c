#pragma once
#include "app/popup/IPopup.h"
#include "app/screen/IScreen.h"
#include "hostforapp/HostForApp.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/display/Tween.h"
#include "platform/core/runtime/Timer.h"
#include "supportlib/utils/ApplicationDomainLoader.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Runtime;
class KeyboardEvent;
} // namespace platform

namespace hostforapp {
class HostEvent;
}

namespace app {

// One step of the chapter-menu search: the container searched, its depth
// below the host's "content" layer, and the menu clip once found.
struct SearchToken {
    platform::ContainerPtr container;
    int currentDepth = 0;
    platform::MovieClipPtr menuClip;
};

// The depth-first search for the first timeline clip named "MENU" from
// `token`'s container: children in index order, non-containers skipped,
// containers searched down to a depth of MAX_MENU_DEPTH + 1. True when found
// (in token.menuClip).
bool searchMenuInChildren(SearchToken& token);

// The app's document class: it prepares the stage and the device, loads the
// interface movie, shows the splash (not on iOS), creates the in-app host,
// the home screen and the title page, lays the host's 800 by 600 story area
// out on the screen and fixes the chapter menu after each module change. It
// switches the screens and the popup slot, maps the back key and mutes,
// pauses and wakes the story as the app leaves and regains the foreground.
//
// Start-up survives missing shell files: an interface movie that cannot be
// loaded is traced naming the file and the story starts at once (without a
// splash, loading animation or pause popup).
class VerbelRecit : public platform::Sprite {
    struct Passkey {};

public:
    static constexpr const char* FIRST_MODULE = "REC122_00";
    static constexpr const char* INTERFACE_MOVIE = "swf/Interface.movie";
    static constexpr const char* FONT_BOLD = "VerbelRecit_BariolBold";
    static constexpr const char* FONT_REGULAR = "VerbelRecit_Bariol";
    static constexpr double SPLASH_HOLD_MS = 1400;
    static constexpr double SPLASH_FADE_MS = 600;
    static constexpr double HOME_RETURN_DELAY_MS = 1250;
    static constexpr int MAX_MENU_DEPTH = 50;
    static constexpr double STORY_WIDTH = 800;
    static constexpr double STORY_HEIGHT = 600;

    // Made and started as the platform makes the document: the constructor's
    // steps run here, the stage's when the document is added to the stage.
    static std::shared_ptr<VerbelRecit> create(platform::Runtime& runtime);
    VerbelRecit(Passkey, platform::Runtime& runtime) : _runtime(runtime) {}
    ~VerbelRecit() override;

    // Layout of the host on the screen (also fixContentsScales).
    void layoutHost();
    void fixContentsScales() { layoutHost(); }
    void tryFixLoadBar();
    // The first "MENU" clip under the host's "content" layer, or null.
    platform::MovieClipPtr getModuleMenu() const;
    bool fixMenu();

    // Screen and popup switching (ScreenEvent requests).
    void onChangeScreen(const std::string& id);
    void onShowPopup(const std::string& id);
    void onHidePopup();

    double minScaleX() const { return _minScaleX; }
    double minDecX() const { return _minDecX; }
    const hostforapp::HostForAppPtr& verbelHost() const { return _verbelHost; }
    const std::shared_ptr<IScreen>& currentScreen() const { return _currentScreen; }
    const platform::DisplayObjectPtr& currentPopup() const { return _currentPopup; }
    const std::shared_ptr<IPopup>& popupController() const { return _popupController; }
    const platform::MovieClipPtr& loadAnim() const { return _loadAnim; }
    const platform::SpritePtr& splash() const { return _splash; }
    bool verbelPadFixed() const { return _verbelPadFixed; }
    // Whether the host reported a module that could not start.
    bool hostFailed() const { return _hostFailed; }
    // The per-frame step running after the last module change: 0 none, 1 to 3.
    int chainStep() const { return static_cast<int>(_chain); }
    // How many times the chapter-menu search ran (the search runs again
    // only when the tree under the "content" layer has changed).
    int menuSearches() const { return _menuSearches; }

    const char* className() const override { return "VerbelRecit"; }

private:
    enum class Chain { None, WaitLoadAnim, WaitLoadCompleted, PadFix };
    // Why the story is held asleep; the host sleeps while any holds.
    struct Holds {
        bool screen = false;     // credits or other-apps shown
        bool background = false; // the app is in the background
        bool backKey = false;    // the back key left a chapter; until the title page is up
        bool any() const { return screen || background || backKey; }
    };

    void construct();
    void initExtensions();
    void onStageInit();
    void onInterfaceLoaded();
    void onInterfaceFailed(const std::string& why);
    void showSplash();
    void splashComplete();
    void homeReady();
    void moduleChangeHandler(hostforapp::HostEvent& event);
    void showHomeLater();

    void startChain();
    void stopChain();
    void onChainFrame();
    void checkForLoadAnimBeforePadFix();
    void checkForLoadCompletedBeforePadFix();
    void checkForPadFixRequired();

    void onDeviceKeyDown(platform::KeyboardEvent& event);
    void onDeactivate();
    void onReactivate();
    void desactivateHandler();
    void activateHandler();
    void fixPlayPauseJerking();
    void exitApp();

    void listenToScreen(const std::shared_ptr<IScreen>& screen);
    // The loading animation stands still once nothing loads (it lies
    // beneath the host and the screen, which cover it).
    void updateLoadAnim();
    void forgetPopup();
    void holdStory(bool Holds::*why, bool held);
    // The host engine's layer, or null while the host is not ready.
    std::shared_ptr<platform::Sprite> hostLayer(const std::string& name) const;
    bool loadLayerBusy() const;
    platform::Point screenSize() const;     // W, H: the stage's size
    platform::Point fullScreenSize() const; // Wf, Hf: the device's full screen
    platform::DisplayObjectPtr interfaceChild(const std::string& name) const;
    platform::MovieClipPtr interfaceClip(const std::string& name) const;

    platform::Runtime& _runtime;
    supportlib::ApplicationDomainLoaderPtr interfaceLoader;
    platform::DisplayObjectPtr _interface;
    std::shared_ptr<IScreen> _currentScreen;
    platform::DisplayObjectPtr _currentPopup;
    std::shared_ptr<IPopup> _popupController;
    platform::MovieClipPtr _loadAnim;
    platform::MovieClipPtr _popupPause;
    double _minScaleX = 1;
    double _minDecX = 0;
    hostforapp::HostForAppPtr _verbelHost;
    bool _verbelPadFixed = false;
    platform::SpritePtr _splash;
    platform::TweenPtr _splashTween;
    platform::TimerPtr _homeTimer;
    bool _homeReadyDone = false;
    bool _hostFailed = false;
    Chain _chain = Chain::None;
    bool _contentChanged = true;
    bool _moduleLoading = false; // from a change's announcement until its module has started
    bool _screenShown = false;   // the current screen's movie is shown
    int _menuSearches = 0;
    Holds _holds;

    platform::EventHandler _addedToStage, _firstActivate, _keyDown, _soundDeactivate, _soundReactivate, _storyDeactivate,
        _storyActivate, _chainFrame, _contentAdded, _screenChange, _screenShownHandler, _screenPopup, _popupHide, _popupShow,
        _popupChange;
    std::weak_ptr<platform::Sprite> _watchedContent;
};

using VerbelRecitPtr = std::shared_ptr<VerbelRecit>;

} // namespace app
