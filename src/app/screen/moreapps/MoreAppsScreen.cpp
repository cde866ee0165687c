// The other-apps screen's images, layout, close button, web view and alerts.
#include "app/screen/moreapps/MoreAppsScreen.h"

#include "app/audio/SoundManager.h"
#include "app/configuration/NewsletterFlagStore.h"
#include "app/configuration/RecitBundle.h"
#include "app/events/ScreenEvent.h"
#include "app/screen/ScreenConstants.h"
#include "platform/core/display/Stage.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/services/AlertService.h"
#include "platform/core/services/WebViewNavigation.h"
#include "supportlib/context/ICorvaneContext.h"

namespace app {

using namespace platform;

std::shared_ptr<MoreAppsScreen> MoreAppsScreen::create(Runtime& runtime, double requestTimeoutMs) {
    auto screen = std::make_shared<MoreAppsScreen>(Passkey{}, runtime, requestTimeoutMs);
    screen->setName(ScreenConstants::MOREAPPS_SCREEN);
    // The screen has to be owned by a shared pointer already, because loadAssets() takes a weak
    // reference to it.
    screen->loadAssets();
    return screen;
}

MoreAppsScreen::~MoreAppsScreen() {
    // The shell calls destroy(); this is for a screen dropped without it.
    if (_webView) _webView->dispose();
}

std::string MoreAppsScreen::bundleText(const char* key) const {
    // A key the bundle lacks gives an empty text rather than an error.
    return RecitBundle::of(_runtime).getString(key).value_or("");
}

// This and bandHeight() give 0 until init() has made the bar and the band.
double MoreAppsScreen::topBarHeight() const { return _topBarBground ? _topBarBground->height() : 0; }

double MoreAppsScreen::bandHeight() const { return _emailBg ? _emailBg->height() : 0; }

// One loader fetches the images one after another, and _numLoadedAssets is the index of the next.
// The listeners are added on the first call only; assetLoaded() calls back here for each further
// image.
void MoreAppsScreen::loadAssets() {
    if (!_loader) {
        _loader = std::make_shared<supportlib::ApplicationDomainLoader>(_runtime);
        std::weak_ptr<MoreAppsScreen> weak = self();
        _onLoaded = makeHandler([weak](Event&) {
            if (auto s = weak.lock(); s && !s->_destroyed) s->assetLoaded();
        });
        _onLoadFailed = makeHandler([weak](Event&) {
            if (auto s = weak.lock(); s && !s->_destroyed) s->assetFailed();
        });
        _loader->addEventListener(Event::COMPLETE, _onLoaded);
        _loader->addEventListener(ErrorEvent::IO_ERROR, _onLoadFailed);
    }
    _loader->load(std::string(ASSETS_FOLDER) + ASSETS_URL[static_cast<std::size_t>(_numLoadedAssets)]);
}

void MoreAppsScreen::assetLoaded() {
    auto loaded = as<Bitmap>(_loader->content());
    // Content that is no bitmap takes the failure path. The counter has not moved yet, so the
    // trace in assetFailed() names the right image.
    if (!loaded || !loaded->bitmapData()) return assetFailed();
    // A bitmap of our own over the same pixels: the loader keeps its own
    // child, and gives it up at the next load.
    _assets.push_back(std::make_shared<Bitmap>(loaded->bitmapData(), true));
    // With a list of four, the counter becomes 1, 2 and 3 and loads again each time; at 4 the
    // loader is emptied and the layout built.
    if (++_numLoadedAssets < static_cast<int>(ASSETS_URL.size())) return loadAssets();
    _loader->unload();
    init();
}

void MoreAppsScreen::assetFailed() {
    // Traced by the loader with the file; the screen cannot be built, so
    // the user goes back home rather than stay on an empty screen.
    _runtime.services().trace().write(std::string("other-apps screen: image not loaded: ") + ASSETS_FOLDER +
                                      ASSETS_URL[static_cast<std::size_t>(_numLoadedAssets)]);
    // The request may lead a listener to release this screen while the dispatch is still running.
    auto keep = self();
    ScreenEvent request(ScreenEvent::CHANGE_SCREEN, ScreenConstants::HOME_SCREEN);
    dispatchEvent(request);
}

// Runs once all images are in and picks them by index, so the order of ASSETS_URL matters.
// Children added later lie above earlier ones, which puts the close area over the picture of the
// button.
void MoreAppsScreen::init() {
    const StagePtr& stage = _runtime.stage();
    const double W = stage->stageWidth();
    // At a stage width of 2048, s is 2 and the bar is 140 high.
    const double s = W / 1024;

    _topBarBground = std::make_shared<Sprite>();
    _topBarBground->graphics().beginFill(TOP_BAR_COLOR, 1);
    _topBarBground->graphics().drawRect(0, 0, W, 70 * s);
    _topBarBground->graphics().endFill();
    addChild(_topBarBground);

    _header = _assets[0];
    _header->setScaleX(s);
    _header->setScaleY(s);
    _header->setX((W - _header->width()) / 2);
    _header->setY(0);
    addChild(_header);

    _emailBg = _assets[2];
    // The band is fitted by its own pixel width, not by s: an image 2048 wide on a stage 1024 wide
    // is scaled by 0.5.
    const double bandScale = W / _emailBg->bitmapData()->width();
    _emailBg->setScaleX(bandScale);
    _emailBg->setScaleY(bandScale);
    _emailBg->setY(topBarHeight());
    addChild(_emailBg);

    _closeButtonGFX = _assets[3];
    _closeButtonGFX->setScaleX(s);
    _closeButtonGFX->setScaleY(s);
    _closeButtonGFX->setX(W - _closeButtonGFX->width());
    _closeButtonGFX->setY(-1);
    addChild(_closeButtonGFX);

    // A transparent square takes the clicks in place of the picture, so the touch area does not
    // depend on the image. At s = 2 it covers 150 by 150 and starts at x = W - 150.
    _closeButton = std::make_shared<Sprite>();
    _closeButton->graphics().beginFill(0xFFFFFF, 1);
    _closeButton->graphics().drawRect(0, 0, 75, 75);
    _closeButton->graphics().endFill();
    _closeButton->setAlpha(0);
    _closeButton->setScaleX(s);
    _closeButton->setScaleY(s);
    _closeButton->setX(W - 75 * s);
    _closeButton->setY(5);
    _closeButton->setButtonMode(true);
    _closeButton->setUseHandCursor(true);
    std::weak_ptr<MoreAppsScreen> weak = self();
    _onClose = makeHandler([weak](Event&) {
        if (auto sc = weak.lock(); sc && !sc->_destroyed) sc->onClickCloseButton();
    });
    _closeButton->addEventListener(MouseEvent::CLICK, _onClose);
    addChild(_closeButton);

    const bool subscribed = NewsletterFlagStore::getInstance(_runtime).isSubscribed();
    // For a subscribed user the prompt and the field stay null, which is why later code checks
    // _emailInput, and the page starts right under the bar, covering the band.
    if (!subscribed) buildForm(s);
    openWebView(subscribed ? topBarHeight() : topBarHeight() + bandHeight());
    _built = true;
}

void MoreAppsScreen::openWebView(double top) {
    const StagePtr& stage = _runtime.stage();
    _webView = _runtime.services().webViews().open();
    _webView->setViewPort({0, top, double(stage->stageWidth()), stage->stageHeight() - top});
    std::weak_ptr<MoreAppsScreen> weak = self();
    // Set before load(), so that an error from the first page is not missed.
    _webView->setErrorHandler([weak](const WebViewError& error) {
        if (auto s = weak.lock(); s && !s->_destroyed) s->onWebViewError(error);
    });
    const std::optional<std::string> url = supportlib::_corvane(_runtime)->urlLib()->otherAppsUrl();
    // The page's address is a setting of the build; only a page over TLS is shown.
    if (!url || WebViewNavigation::schemeOf(*url) != "https") {
        _runtime.services().trace().write("other-apps screen: the other-apps page is not an https address; not shown");
        // The view stays open without a page, and destroy() still disposes of it.
        return;
    }
    _webView->load(*url);
}

void MoreAppsScreen::onWebViewError(const WebViewError& error) {
    // The page's own links to the store and elsewhere are handed on by the
    // view's navigation rule; only a page that cannot be reached is told.
    if (error.code == WebViewError::NO_CONNECTION)
        showAlert("limited_connection_msg", "limited_connection", bundleText("ok"), &MoreAppsScreen::nothingFollows);
}

void MoreAppsScreen::onClickCloseButton() {
    auto keep = self();
    SoundManager::getInstance(_runtime).playSFX(SoundManager::TAP_SFX4);
    ScreenEvent request(ScreenEvent::CHANGE_SCREEN, ScreenConstants::HOME_SCREEN);
    dispatchEvent(request);
}

// Title and message are bundle keys, but the button is the finished text. The given method runs
// when the alert closes, unless the screen has been destroyed by then.
void MoreAppsScreen::showAlert(const char* messageKey, const char* titleKey, const std::string& button,
                               void (MoreAppsScreen::*closed)()) {
    // Finished alerts are dropped before the new one is added, so the list does not grow with each
    // message.
    std::erase_if(_alerts, [](const ServiceRequestPtr& r) { return !r || !r->pending(); });
    std::weak_ptr<MoreAppsScreen> weak = self();
    AlertText text{bundleText(titleKey), bundleText(messageKey), button};
    _alerts.push_back(_runtime.services().alerts().show(text, [weak, closed] {
        if (auto s = weak.lock(); s && !s->_destroyed) ((*s).*closed)();
    }));
}

void MoreAppsScreen::destroy() {
    if (_destroyed) return;
    // Set before anything is released, so a callback set off by the steps below finds the screen
    // closed and does nothing.
    _destroyed = true;
    if (_loader) {
        _loader->removeEventListener(Event::COMPLETE, _onLoaded);
        _loader->removeEventListener(ErrorEvent::IO_ERROR, _onLoadFailed);
        _loader->unload();
        _loader.reset();
    }
    _monitor.reset();
    _request.reset();
    _emaiRequestPending = false;
    _alerts.clear();
    if (_webView) {
        _webView->dispose();
        _webView.reset();
    }
    // The stage outlives this screen, so its key listener would stay behind if it were not removed
    // here.
    listenKeys(false);
    listenKeyboardClosing(false);
    // A slide still running would go on moving a screen that is being taken down.
    if (_slide) _slide->kill();
    _slide.reset();
    if (_emailInput) {
        _emailInput->removeEventListener(FocusEvent::FOCUS_IN, _onFocusIn);
        _emailInput->removeEventListener(FocusEvent::FOCUS_OUT, _onFocusOutHandler);
    }
    if (_closeButton) _closeButton->removeEventListener(MouseEvent::CLICK, _onClose);
}

} // namespace app
