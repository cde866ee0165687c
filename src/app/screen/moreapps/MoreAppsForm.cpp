// The other-apps screen's newsletter form: focus, Enter and the keyboard's
// closing, the probe, the e-mail rule, the sign-up request and its answer.
#include "app/configuration/NewsletterFlagStore.h"
#include "app/screen/moreapps/EmailRule.h"
#include "app/screen/moreapps/MoreAppsScreen.h"
#include "platform/appdata/JsonReader.h"
#include "platform/core/display/Stage.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/services/ConnectivityService.h"
#include "supportlib/context/ICorvaneContext.h"
#include "supportlib/utils/MobileUtils.h"

namespace app {

using namespace platform;

// Positions are given for a layout 1024 wide and multiplied by s. The focus handlers are attached
// here, while the done and key handlers are only made here and attached later by
// listenKeyboardClosing() and listenKeys().
void MoreAppsScreen::buildForm(double s) {
    _emailPrompt = std::make_shared<TextField>();
    _emailPrompt->setBoxSize(760, 150);
    _emailPrompt->setEmbedFonts(true);
    _emailPrompt->setMultiline(true);
    _emailPrompt->setWordWrap(true);
    TextFormat prompt;
    prompt.font = FONT;
    prompt.size = 27.5;
    prompt.color = 0x666666;
    prompt.bold = true;
    prompt.align = "right";
    prompt.leading = -6;
    _emailPrompt->setDefaultTextFormat(prompt);
    _emailPrompt->setSelectable(false);
    _emailPrompt->setText(bundleText("keep_me_informed"));
    _emailPrompt->setScaleX(s);
    _emailPrompt->setScaleY(s);
    // The box is 760 wide and its text right-aligned, so the prompt ends 30 units left of the 500
    // mark: at s = 2, x is -580 and the right edge is -580 + 1520 = 940.
    _emailPrompt->setX((500 - (760 + 30)) * s);
    _emailPrompt->setY(topBarHeight() + 5 * s);
    addChild(_emailPrompt);

    _emailInput = std::make_shared<TextField>();
    _emailInput->setType(TextField::Type::Input);
    _emailInput->setBoxSize(375, 37);
    _emailInput->setEmbedFonts(true);
    TextFormat field;
    field.font = FONT;
    field.size = 30;
    field.color = 0x8A8A8A;
    field.bold = true;
    _emailInput->setDefaultTextFormat(field);
    _emailInput->setMaxChars(static_cast<int>(EmailRule::MAX_LENGTH));
    // Kept apart from the field, because onFocus() compares the two to tell the untouched hint
    // from something the user typed.
    _placeholder = bundleText("email_address");
    _emailInput->setText(_placeholder);
    _emailInput->setScaleX(s);
    _emailInput->setScaleY(s);
    _emailInput->setX(_emailBg->x() + 500 * _emailBg->scaleX());
    _emailInput->setY(85 * s);
    std::weak_ptr<MoreAppsScreen> weak = self();
    _onFocusIn = makeHandler([weak](Event&) {
        if (auto sc = weak.lock(); sc && !sc->_destroyed) sc->onFocus();
    });
    _onFocusOutHandler = makeHandler([weak](Event&) {
        if (auto sc = weak.lock(); sc && !sc->_destroyed) sc->onFocusOut();
    });
    _onDoneHandler = makeHandler([weak](Event&) {
        if (auto sc = weak.lock(); sc && !sc->_destroyed) sc->onDone();
    });
    _onKey = makeHandler([weak](Event& e) {
        if (auto sc = weak.lock(); sc && !sc->_destroyed) sc->onKeyDown(static_cast<KeyboardEvent&>(e).keyCode());
    });
    _emailInput->addEventListener(FocusEvent::FOCUS_IN, _onFocusIn);
    _emailInput->addEventListener(FocusEvent::FOCUS_OUT, _onFocusOutHandler);
    addChild(_emailInput);
}

void MoreAppsScreen::listenKeys(bool on) {
    // The flag mirrors whether the handler is on the stage, so repeated calls neither add it twice
    // nor remove it when absent.
    if (on == _listeningKeys) return;
    _listeningKeys = on;
    const StagePtr& stage = _runtime.stage();
    if (on)
        stage->addEventListener(KeyboardEvent::KEY_DOWN, _onKey);
    else
        stage->removeEventListener(KeyboardEvent::KEY_DOWN, _onKey);
}

// On the desktop the field losing its focus is the on-screen keyboard closing.
void MoreAppsScreen::listenKeyboardClosing(bool on) {
    // A subscribed user gets no form, so the field can be null when destroy() calls this.
    if (on == _listeningKeyboard || !_emailInput) return;
    _listeningKeyboard = on;
    if (on)
        _emailInput->addEventListener(FocusEvent::FOCUS_OUT, _onDoneHandler);
    else
        _emailInput->removeEventListener(FocusEvent::FOCUS_OUT, _onDoneHandler);
}

void MoreAppsScreen::onFocus() {
    // Only the hint is cleared; an address typed earlier survives leaving the field and coming
    // back.
    if (_emailInput->text() == _placeholder) _emailInput->setText("");
    listenKeys(true);
    if (!supportlib::MobileUtils::isIOS(_runtime.deviceProfile())) listenKeyboardClosing(true);
}

void MoreAppsScreen::onFocusOut() {
    TweenTarget target;
    target.y = 0;
    // The tween is kept so that destroy() can kill it before it ends.
    _slide = Tween::to(_runtime, self(), 300, target);
}

void MoreAppsScreen::onDone() {
    // The listener serves one closing only; the next onFocus() puts it back where the platform
    // uses it.
    listenKeyboardClosing(false);
    if (_monitor || _networkPopupShown || _emaiRequestPending) return;
    if (NewsletterFlagStore::getInstance(_runtime).isSubscribed()) return;
    startProbe();
}

void MoreAppsScreen::onKeyDown(unsigned keyCode) {
    // No second request while one is pending, whichever way the form is sent.
    if (keyCode != Keyboard::ENTER || _monitor || _networkPopupShown || _emaiRequestPending) return;
    // Enter is ignored from here until onFocus() or onCloseNetworkPopup() listens again. If the
    // field then loses focus as well, onDone() finds _monitor set and starts no second probe.
    listenKeys(false);
    startProbe();
}

void MoreAppsScreen::startProbe() {
    std::weak_ptr<MoreAppsScreen> weak = self();
    _monitor = _runtime.services().connectivity().check([weak](bool reachable) {
        if (auto s = weak.lock(); s && !s->_destroyed) s->checkStatusForEmail(reachable);
    });
}

void MoreAppsScreen::checkStatusForEmail(bool reachable) {
    // Moving the request out empties _monitor, which the send checks read as "no probe running",
    // yet keeps the object alive while its own callback is still on the stack.
    ServiceRequestPtr done = std::move(_monitor);
    if (_networkPopupShown) return;
    if (reachable) return showEmailPopup();
    _networkPopupShown = true;
    showAlert("limited_connection_msg", "limited_connection", bundleText("ok"), &MoreAppsScreen::onCloseNetworkPopup);
}

// Despite its name, this sends the sign-up request; an alert appears only when the address is
// refused or no URL can be had.
void MoreAppsScreen::showEmailPopup() {
    if (_networkPopupShown || _emaiRequestPending) return;
    // The text is read after the probe has answered, so changes made while it ran count.
    const std::string email = _emailInput->text();
    if (!EmailRule::isValid(email)) {
        _networkPopupShown = true;
        showAlert("email_invalid_msg", "email_invalid", bundleText("ok"), &MoreAppsScreen::onCloseNetworkPopup);
        return;
    }
    const auto& urlLib = supportlib::_corvane(_runtime)->urlLib();
    // registerEmailUrl() takes no argument, so the address has to be in the parameters before it
    // is called.
    urlLib->params()->setUserEmail(email);
    const std::optional<std::string> url = urlLib->registerEmailUrl();
    if (!url) { // the URL library has traced why: nothing is sent
        showAlert("email_error", "inscription_incomplete", "OK", &MoreAppsScreen::nothingFollows);
        return;
    }
    HttpRequest request;
    request.url = *url;
    request.timeoutMs = _requestTimeoutMs;
    request.maxBodyBytes = ANSWER_MAX_BYTES;
    std::weak_ptr<MoreAppsScreen> weak = self();
    // Set before get(), so that an answer arriving inside that call would still have its reset in
    // onMailSaved() take effect last.
    _emaiRequestPending = true;
    _request = _runtime.services().http().get(request, [weak](const HttpResponse& response) {
        if (auto s = weak.lock(); s && !s->_destroyed) s->onMailSaved(response);
    });
}

void MoreAppsScreen::onCloseNetworkPopup() {
    _networkPopupShown = false;
    // Enter took its listener off before the probe; this puts it back so the corrected address can
    // be sent without focusing the field again.
    listenKeys(true);
}

void MoreAppsScreen::onMailSaved(const HttpResponse& response) {
    ServiceRequestPtr done = std::move(_request);
    _emaiRequestPending = false;
    // Only a JSON answer of success (an HTTP success whose `success` is
    // true) signs up; a failure, a time-out, an HTTP error or any other
    // text is the failure alert, and the form may be sent again.
    bool signedUp = false;
    if (response.succeeded()) {
        JsonRead answer = readJson(response.body, "newsletter answer");
        if (answer) {
            // A readable answer without a usable "success" value, such as {}, counts as false.
            signedUp = jsonBool(*answer.value, "success").value_or(false);
        } else {
            _runtime.services().trace().write(answer.error);
        }
    } else {
        _runtime.services().trace().write(std::string("newsletter answer: ") + outcomeName(response.outcome) +
                                          (response.status ? " (HTTP " + std::to_string(response.status) + ")" : ""));
    }
    if (signedUp) {
        // Recorded before the alert is closed: the form is still visible until then, and onDone()
        // reads this flag to send nothing more.
        NewsletterFlagStore::getInstance(_runtime).subscribe();
        showAlert("email_confirmed", "inscription_complete", "OK", &MoreAppsScreen::inscriptionComplete);
    } else {
        showAlert("email_error", "inscription_incomplete", "OK", &MoreAppsScreen::nothingFollows);
    }
}

void MoreAppsScreen::inscriptionComplete() {
    listenKeys(false);
    // This comes before the focus is dropped, because losing focus would otherwise run onDone()
    // through the listener.
    listenKeyboardClosing(false);
    const StagePtr& stage = _runtime.stage();
    if (stage->focus() == _emailInput) stage->setFocus(nullptr);
    _emailPrompt->setVisible(false);
    _emailInput->setVisible(false);
    const double top = topBarHeight();
    // The page grows over the form's band: on a stage of 2048 by 1536 the bar is 140 high, so the
    // view gets y = 140 and a height of 1396.
    if (_webView) _webView->setViewPort({0, top, double(stage->stageWidth()), stage->stageHeight() - top});
    NewsletterFlagStore::getInstance(_runtime).subscribe();
}

} // namespace app
