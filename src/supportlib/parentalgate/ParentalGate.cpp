/*
 * Runs a press-and-hold check through listeners on the stage. show() puts up the view and listens
 * for frames; the first frame adds the mouse-down listener, a press starts the clock, and later
 * frames update the view until the hold time is reached. A release, a deactivation or the pointer
 * leaving ends the showing as a failure. Either way the view is hidden and the listeners are
 * removed before the callback runs. init() must come before show().
 */
#include "supportlib/parentalgate/ParentalGate.h"

#include "platform/core/events/Event.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/values/Value.h"
#include "supportlib/utils/MobileUtils.h"

#include <cmath>
#include <stdexcept>

namespace supportlib {

using namespace platform;

ParentalGate::~ParentalGate() {
    // No listener may outlive the gate on a stage that does.
    for (auto [type, slot] : slots()) stopListening(type, *slot);
}

void ParentalGate::init(const IParentalGateParamsPtr& params) {
    _params = params;
    if (params && params->stage()) MobileUtils::setStage(params->stage());
}

void ParentalGate::show(Callback success, Callback failure) {
    if (!_params) throw std::logic_error("ParentalGate: show before init");
    if (!_params->enabledOnAndroid() && MobileUtils::os(_runtime.deviceProfile()) == MobileUtils::ANDROID) {
        if (success) success();
        return;
    }
    if (!_params->stage()) throw std::logic_error("ParentalGate: the stage of its parameters is gone");
    // A showing over a showing starts afresh: the earlier one's listeners go.
    if (_listening) hideView();
    _success = std::move(success);
    _failure = std::move(failure);
    showView();
}

// A showing cut short here calls neither callback. Afterwards show() throws until init() is called
// again.
void ParentalGate::dispose() {
    if (_listening) hideView();
    _params.reset();
    _success = nullptr;
    _failure = nullptr;
    if (_view) _view->dispose();
    _view.reset();
}

namespace {
// The duration as text: whole numbers without a fraction ("2"), others as the shortest decimal.
std::string durationText(double seconds) { return Value(seconds).toText(); }
} // namespace

void ParentalGate::showView() {
    // -1 means that no press has started; onUpdateView() tests for it.
    _startTime = -1;
    Record values{{"duration", durationText(_params->duration())}};
    std::string message = TokenUtil::replaceTokens(_params->text().value_or(""), &values);
    // The view is reused by later showings until dispose(), so a view factory changed in between
    // is not consulted.
    if (!_view) _view = createView();
    StagePtr stage = _params->stage();
    _view->init(stage, getViewScaleFactor());
    _view->updateMessage(message).show();
    _view->updateVisuals(0, 100);
    // Must be set before listen(), which does nothing without a stage.
    _stage = stage;
    _pressArmed = false;
    _listening = true;
    listen(Event::ENTER_FRAME, _frameHandler, &ParentalGate::onUpdateView);
}

void ParentalGate::hideView() {
    _pressArmed = false;
    for (auto [type, slot] : slots()) stopListening(type, *slot);
    _listening = false;
    if (_view) _view->hide();
}

double ParentalGate::getViewScaleFactor() const {
    // The scale is 1 at a height of 768 and 2 at 1536.
    return _runtime.deviceProfile().fullScreenHeight / 768.0;
}

IParentalGateViewPtr ParentalGate::createView() { return _params->viewClass()(_runtime); }

void ParentalGate::onUpdateView() {
    // Mouse-down is listened for only from the first frame on, so a press made before it does not
    // start the clock.
    if (!_pressArmed) {
        _view->updateVisuals(0, 100).updateLayout();
        _pressArmed = true;
        listen(MouseEvent::MOUSE_DOWN, _downHandler, &ParentalGate::onMouseDown);
    }
    if (_startTime == -1) return;
    auto stage = _stage.lock();
    // A release the gate never heard of: the press is over.
    if (!stage || !stage->pointerDown()) return userInteractionEnded();
    int elapsed = _runtime.getTimer() - _startTime;
    // A duration of 2 gives 2000 ms: at 1999 the view is updated, at 2000 the gate succeeds. The
    // pointer test above comes first, so a press no longer held fails even when enough time has
    // passed.
    int total = static_cast<int>(std::trunc(1000 * _params->duration()));
    if (elapsed < total)
        _view->updateVisuals(elapsed, total);
    else
        userActionSuccess();
}

void ParentalGate::onMouseDown() {
    // Another mouse-down during the showing restarts the clock; listen() skips the slots already
    // filled.
    _startTime = _runtime.getTimer();
    listen(MouseEvent::MOUSE_UP, _upHandler, &ParentalGate::onMouseUp);
    listen(Event::DEACTIVATE, _deactivateHandler, &ParentalGate::onMouseUp);
    listen(Event::MOUSE_LEAVE, _leaveHandler, &ParentalGate::onMouseUp);
}

void ParentalGate::onMouseUp() { userInteractionEnded(); }

void ParentalGate::userInteractionEnded() {
    hideView();
    // Copied first: the callback may show the gate again or dispose of it.
    if (Callback failure = _failure) failure();
}

void ParentalGate::userActionSuccess() {
    hideView();
    if (Callback success = _success) success();
}

// Both hideView() and the destructor remove listeners through this table, so a listener missing
// from it would stay on the stage.
std::array<std::pair<const char*, EventHandler*>, 5> ParentalGate::slots() {
    return {{{Event::ENTER_FRAME, &_frameHandler},
             {MouseEvent::MOUSE_DOWN, &_downHandler},
             {MouseEvent::MOUSE_UP, &_upHandler},
             {Event::DEACTIVATE, &_deactivateHandler},
             {Event::MOUSE_LEAVE, &_leaveHandler}}};
}

void ParentalGate::listen(const char* type, EventHandler& slot, void (ParentalGate::*method)()) {
    auto stage = _stage.lock();
    // A filled slot means the listener is already registered; a second registration would
    // overwrite the handler needed to remove the first.
    if (!stage || slot) return;
    // The gate has to be owned by a shared_ptr, otherwise this pointer is empty and the handlers
    // do nothing.
    std::weak_ptr<ParentalGate> weak = weak_from_this();
    slot = makeHandler([weak, method](Event&) {
        // The _listening test silences a handler that is still called after hideView().
        if (auto self = weak.lock(); self && self->_listening) ((*self).*method)();
    });
    stage->addEventListener(type, slot);
}

void ParentalGate::stopListening(const char* type, EventHandler& slot) {
    if (!slot) return;
    if (auto stage = _stage.lock()) stage->removeEventListener(type, slot);
    // Cleared even when the stage is gone, so that the next showing can fill the slot again.
    slot.reset();
}

} // namespace supportlib
