/*
 * Loads a movie, shows its Credits clip and steps through its pages on clicks, filling the text
 * fields of each page from the bundle. create starts the load; onUILoaded then arms the input and
 * sends COMPLETE, while onUIFailed reports the reason and leaves. Leaving is only a request:
 * goHome sends CHANGE_SCREEN, and the teardown waits for destroy.
 */
#include "app/screen/CreditScreen.h"

#include "app/audio/SoundManager.h"
#include "app/configuration/RecitBundle.h"
#include "app/events/ScreenEvent.h"
#include "app/screen/ScreenConstants.h"
#include "platform/core/display/Stage.h"
#include "platform/core/display/TextField.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "supportlib/utils/MobileUtils.h"

namespace app {

using namespace platform;

// A blank is only remembered, then written before the next visible character, so trailing white
// space never reaches the result. Leading white space is dropped because out is still empty: "  a
// \n b " gives "a b".
std::string condenseWhite(const std::string& text) {
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

std::shared_ptr<CreditScreen> CreditScreen::create(Runtime& runtime) {
    auto screen = std::make_shared<CreditScreen>(Passkey{}, runtime);
    screen->setName(ScreenConstants::CREDITS_SCREEN);
    screen->_uiLoader = std::make_shared<supportlib::ApplicationDomainLoader>(runtime);
    std::weak_ptr<CreditScreen> weak = screen;
    screen->_uiLoader->on(Event::COMPLETE, [weak](Event&) {
        // The screen can outlive destroy() while someone still holds it, so the flag is tested as
        // well as the pointer.
        if (auto s = weak.lock(); s && !s->_destroyed) s->onUILoaded();
    });
    screen->_uiLoader->on(ErrorEvent::IO_ERROR, [weak](Event& e) {
        auto* error = dynamic_cast<ErrorEvent*>(&e);
        if (auto s = weak.lock(); s && !s->_destroyed) s->onUIFailed(error ? error->text() : std::string());
    });
    screen->_uiLoader->load(MOVIE);
    return screen;
}

void CreditScreen::onUIFailed(const std::string& why) {
    trace("CreditScreen:", MOVIE, "could not be loaded:", why);
    _runtime.diagnostics().report("CreditScreen", std::string(MOVIE) + ": " + why);
    goHome();
}

void CreditScreen::onUILoaded() {
    _uiLoader->removeAllEventListeners();
    _ui = _uiLoader->content();
    _credits = clipNamed(_ui, "Credits");
    // A movie that loads without this clip counts as a failed load: the screen asks to go home and
    // COMPLETE is not sent.
    if (!_credits) return onUIFailed("it has no clip named Credits");
    _credits->stop();
    addChild(_ui);
    _currentPage = 1;
    // Only the first page has a frame per platform; later pages use "page2" to "page4" everywhere.
    const char* first = supportlib::MobileUtils::isIOS(_runtime.deviceProfile()) ? "page1" : "page1_and";
    _credits->gotoAndStop(std::string(first));
    trace("CreditScreen:", first);
    init();
    Event done(Event::COMPLETE);
    dispatchEvent(done);
}

void CreditScreen::init() {
    std::weak_ptr<CreditScreen> weak = self<CreditScreen>();
    _home.arm(clipNamed(_credits, "btn_home"), [weak] {
        if (auto s = weak.lock()) s->onClickHome();
    });
    // Listens on the whole clip, which stays in place while its frames change, so one handler
    // serves all pages.
    _pageTurn = _credits->on(MouseEvent::CLICK, [weak](Event&) {
        if (auto s = weak.lock()) s->onClickNextPage();
    });
    layoutItems();
    fillTexts();
}

void CreditScreen::layoutItems() {
    // Converts stage x 20 into this screen's coordinates: with the screen moved right by 100 and
    // unscaled, x becomes -80.
    if (auto home = _home.clip()) home->setX(globalToLocal(Point{20, 0}).x);
}

// Has to run after every frame change, since the new frame can bring other fields. Only direct
// children of the clip are visited; a field's name is its bundle key, and a missing key empties
// the field.
void CreditScreen::fillTexts() {
    const RecitBundle& bundle = RecitBundle::of(_runtime);
    const bool ios = supportlib::MobileUtils::isIOS(_runtime.deviceProfile());
    for (int i = 0; i < _credits->numChildren(); ++i) {
        auto field = std::dynamic_pointer_cast<TextField>(_credits->getChildAt(i));
        if (!field) continue;
        field->setMultiline(true);
        field->setWordWrap(true);
        field->setAutoSize(TextField::AutoSize::Left);
        std::string html = condenseWhite(bundle.getString(field->name()).value_or(""));
        // On iOS the legal text gets a second entry, joined without a blank because both parts are
        // trimmed.
        if (ios && field->name() == "page1_legal_text") html += condenseWhite(bundle.getString("page1_legal_iOS").value_or(""));
        field->setHtmlText(html);
    }
}

void CreditScreen::onClickHome() {
    SoundManager::getInstance(_runtime).playSFX(SoundManager::TAP_SFX2);
    goHome();
}

void CreditScreen::onClickNextPage() {
    // The home button's own click bubbles here after the shell has ended the screen.
    if (_destroyed) return;
    SoundManager::getInstance(_runtime).playSFX(SoundManager::TAP_SFX3);
    ++_currentPage;
    // The tap on page 4 makes the counter 5, which leaves the screen before a frame "page5" is
    // asked for.
    if (_currentPage > PAGES) return goHome();
    _credits->gotoAndStop(std::string("page") + std::to_string(_currentPage));
    trace("CreditScreen: page", _currentPage);
    fillTexts();
}

void CreditScreen::goHome() {
    // A listener may release the screen during the dispatch; keep holds it until the call returns.
    auto keep = self<CreditScreen>();
    ScreenEvent home(ScreenEvent::CHANGE_SCREEN, ScreenConstants::HOME_SCREEN);
    dispatchEvent(home);
}

void CreditScreen::destroy() {
    // Set first, so that a load or page-turn callback arriving during or after the teardown does
    // nothing.
    _destroyed = true;
    _home.disarm();
    // After a failed load there may be no clip or handler to remove, hence both tests.
    if (_credits && _pageTurn) _credits->removeEventListener(MouseEvent::CLICK, _pageTurn);
    _pageTurn.reset();
    if (_uiLoader) {
        _uiLoader->removeAllEventListeners();
        _uiLoader->unload();
    }
}

} // namespace app
