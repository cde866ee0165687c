#pragma once
#include "app/screen/IScreen.h"
#include "platform/core/display/Bitmap.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/display/TextField.h"
#include "platform/core/display/Tween.h"
#include "platform/core/services/HttpService.h"
#include "platform/core/services/ServiceRequest.h"
#include "platform/core/services/WebViewService.h"
#include "supportlib/utils/ApplicationDomainLoader.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Runtime;
}

namespace app {

// The other-apps screen, "moreApps": a top bar (header, close button), the
// newsletter form while the user has not signed up (a prompt and an e-mail
// field over a band), and a web view of the publisher's other-apps page
// below. The form sends one request per valid address, after a
// connectivity probe; a JSON answer whose `success` is true signs up for
// good. destroy() ends everything the screen started (image loads, probe,
// request, alerts, web view, listeners): nothing of a closed screen runs
// later. Make it with create().
class MoreAppsScreen : public IScreen {
    struct Passkey {};

public:
    static constexpr std::array<const char*, 4> ASSETS_URL = {"Nos_Apps_Header.png", "textFieldBg.png",
                                                              "Email_Other_Apps.jpg", "Autresapps_Close_Btn.png"};
    static constexpr const char* ASSETS_FOLDER = "images/";
    static constexpr const char* FONT = "sk Bariol Bold";
    static constexpr std::uint32_t TOP_BAR_COLOR = 0xFF0055;
    // How long the form's request may take (by default), and its answer's bound.
    static constexpr double REQUEST_TIMEOUT_MS = 10000;
    static constexpr std::size_t ANSWER_MAX_BYTES = 16 * 1024;

    // `requestTimeoutMs`: the sign-up request's time-out (tests shorten it).
    static std::shared_ptr<MoreAppsScreen> create(platform::Runtime& runtime,
                                                  double requestTimeoutMs = REQUEST_TIMEOUT_MS);
    MoreAppsScreen(Passkey, platform::Runtime& runtime, double requestTimeoutMs)
        : _runtime(runtime), _requestTimeoutMs(requestTimeoutMs) {}
    ~MoreAppsScreen() override;

    void destroy() override;

    // What tests read.
    bool built() const { return _built; }
    const std::shared_ptr<platform::WebView>& webView() const { return _webView; }
    const platform::TextFieldPtr& emailInput() const { return _emailInput; }
    const platform::TextFieldPtr& emailPrompt() const { return _emailPrompt; }
    const platform::SpritePtr& closeButton() const { return _closeButton; }
    bool probing() const { return static_cast<bool>(_monitor); }
    bool networkPopupShown() const { return _networkPopupShown; }
    bool requestPending() const { return _emaiRequestPending; }
    double topBarHeight() const;
    double bandHeight() const;

    const char* className() const override { return "MoreAppsScreen"; }

private:
    std::shared_ptr<MoreAppsScreen> self() {
        return std::static_pointer_cast<MoreAppsScreen>(shared_from_this());
    }
    std::string bundleText(const char* key) const;

    // The images and the layout (MoreAppsScreen.cpp).
    void loadAssets();
    void assetLoaded();
    void assetFailed();
    void init();
    void buildForm(double s);
    void openWebView(double top);
    void onWebViewError(const platform::WebViewError& error);
    void onClickCloseButton();
    // An alert of the screen; `closed` runs when its button is pressed,
    // unless the screen was closed first.
    void showAlert(const char* messageKey, const char* titleKey, const std::string& button,
                   void (MoreAppsScreen::*closed)());

    // The form (MoreAppsForm.cpp).
    void onFocus();
    void onFocusOut();
    void onDone();
    void onKeyDown(unsigned keyCode);
    void listenKeys(bool on);
    void listenKeyboardClosing(bool on);
    void startProbe();
    void checkStatusForEmail(bool reachable);
    void showEmailPopup();
    void onCloseNetworkPopup();
    void onMailSaved(const platform::HttpResponse& response);
    void inscriptionComplete();
    void nothingFollows() {}

    platform::Runtime& _runtime;
    const double _requestTimeoutMs;
    std::vector<platform::BitmapPtr> _assets;
    int _numLoadedAssets = 0;
    supportlib::ApplicationDomainLoaderPtr _loader;
    platform::EventHandler _onLoaded, _onLoadFailed;
    platform::SpritePtr _topBarBground;
    platform::BitmapPtr _header, _emailBg, _closeButtonGFX;
    platform::SpritePtr _closeButton;
    platform::EventHandler _onClose;
    platform::TextFieldPtr _emailPrompt, _emailInput;
    std::string _placeholder;
    platform::EventHandler _onFocusIn, _onFocusOutHandler, _onDoneHandler, _onKey;
    bool _listeningKeys = false, _listeningKeyboard = false;
    platform::TweenPtr _slide;
    std::shared_ptr<platform::WebView> _webView;
    platform::ServiceRequestPtr _monitor;
    platform::ServiceRequestPtr _request;
    std::vector<platform::ServiceRequestPtr> _alerts;
    bool _networkPopupShown = false;
    bool _emaiRequestPending = false;
    bool _built = false;
    bool _destroyed = false;
};

using MoreAppsScreenPtr = std::shared_ptr<MoreAppsScreen>;

} // namespace app
