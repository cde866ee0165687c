#pragma once
#include "app/screen/IScreen.h"
#include "app/screen/ShellButton.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/services/ServiceRequest.h"
#include "supportlib/utils/ApplicationDomainLoader.h"

#include <memory>
#include <string>

namespace platform {
class Runtime;
}

namespace app {

// The home overlay, "home", over the title page: the other-apps button
// (parental gate, then a connectivity probe: the other-apps screen, or the
// no-connection alert) and the credits button (parental gate, then the
// credits). An overlay movie that cannot be loaded is traced naming the file
// and leaves the story without the overlay. Sends "complete" once its movie
// is shown (or has failed). Make it with create().
class HomeScreen : public IScreen {
    struct Passkey {};

public:
    static constexpr const char* MOVIE = "swf/Game_menu.movie";
    // The no-connection alert's fixed texts.
    static constexpr const char* NO_CONNECTION_MESSAGE =
        "Vous n’avez pas de connexion internet. Merci de vérifier vos paramètres réseaux.";
    static constexpr const char* NO_CONNECTION_TITLE = "Connection Limitée";
    static constexpr const char* NO_CONNECTION_BUTTON = "OK";

    static std::shared_ptr<HomeScreen> create(platform::Runtime& runtime);
    HomeScreen(Passkey, platform::Runtime& runtime) : _runtime(runtime) {}

    void destroy() override;

    const platform::DisplayObjectPtr& ui() const { return _ui; }
    // The input shield, while it lies over the app.
    const platform::SpritePtr& mouseShield() const { return _spMouseShield; }
    bool probing() const { return static_cast<bool>(_monitor); }
    bool networkPopupShown() const { return _networkPopupShown; }

    const char* className() const override { return "HomeScreen"; }

private:
    void onUILoaded();
    void shown();
    void init();
    void setAssetsLocale();
    void onClickMoreApps();
    void createMouseShield();
    void destroyMouseShield();
    void tryOpenMoreApps();
    void parentalGateCanceled();
    void checkStatusForMoreApps(bool reachable);
    void onClickCredits();
    void doOpenCredits();
    void requestScreen(const char* id);

    platform::Runtime& _runtime;
    supportlib::ApplicationDomainLoaderPtr _uiLoader;
    platform::DisplayObjectPtr _ui;
    // The running probe and the open alert (ended with the screen).
    platform::ServiceRequestPtr _monitor;
    platform::ServiceRequestPtr _alert;
    bool _networkPopupShown = false;
    platform::SpritePtr _spMouseShield;
    platform::EventHandler _shieldDown, _shieldUp;
    ShellButton _moreApps, _credits;
    bool _destroyed = false;
};

} // namespace app
