/*
 * Keeps the open alerts as a stack of views on the runtime's stage. show() records the text,
 * builds a view and returns a request, while a click or pressButton() ends in close() with the
 * callback wanted and the request's own function ends there without it. Membership in _open
 * decides whether an alert can still be closed, so whichever way comes first wins. The callback is
 * posted to the runtime rather than run inside the click.
 */
#include "platform/dialog/InAppAlertService.h"

#include "platform/core/display/Stage.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/dialog/AlertView.h"

#include <algorithm>

namespace platform {

// One alert on show. It owns the view, while the view's functions refer back to it weakly.
struct InAppAlertService::Open {
    AlertText text;
    std::shared_ptr<AlertView> view;
    RequestTicket ticket;
    std::function<void()> closed;
};

InAppAlertService::InAppAlertService(Runtime& runtime) : _runtime(runtime) {}

// Takes the remaining views off the stage without running their callbacks.
InAppAlertService::~InAppAlertService() {
    // The stage may already be gone with its runtime; the views go with it.
    if (auto stage = _runtime.stage())
        for (auto& open : _open)
            if (open->view->parent()) stage->removeChild(open->view);
}

ServiceRequestPtr InAppAlertService::show(const AlertText& text, std::function<void()> closed) {
    _shown.push_back(text);
    _runtime.services().trace().write("alert: " + text.title + " | " + text.message + " [" + text.button + "]");
    auto open = std::make_shared<Open>();
    open->text = text;
    open->closed = std::move(closed);
    // Strong pointers here would form a cycle: the alert owns its view, and the view owns the
    // button's function. weak_from_this() also needs the service to be owned by a shared pointer;
    // otherwise it is empty and the button closes nothing.
    std::weak_ptr<InAppAlertService> weakSelf = weak_from_this();
    std::weak_ptr<Open> weakOpen = open;
    auto [request, ticket] = ServiceRequest::make([weakSelf, weakOpen] {
        auto self = weakSelf.lock();
        auto o = weakOpen.lock();
        if (self && o) self->close(o, false);
    });
    open->ticket = std::move(ticket);

    const StagePtr& stage = _runtime.stage();
    open->view = AlertView::make(text, stage->stageWidth(), stage->stageHeight(), _runtime.services().fonts(),
                                 [weakSelf, weakOpen] {
                                     auto self = weakSelf.lock();
                                     auto o = weakOpen.lock();
                                     if (self && o) self->close(o, true);
                                 });
    // Whatever the app adds to the stage later, the open alerts stay above it.
    open->view->on(Event::ENTER_FRAME, [weakSelf](Event&) {
        auto self = weakSelf.lock();
        if (!self) return;
        const StagePtr& s = self->_runtime.stage();
        // The last k children must be the k open views, oldest first: with 5 children and 2
        // alerts, children 3 and 4. If not, adding them all again in that order restores the
        // stack; checking first avoids doing so on each frame.
        const int n = s->numChildren(), k = int(self->_open.size());
        bool onTop = n >= k;
        for (int i = 0; onTop && i < k; ++i) onTop = s->getChildAt(n - k + i) == self->_open[std::size_t(i)]->view;
        if (!onTop)
            for (auto& o : self->_open) s->addChild(o->view);
    });
    stage->addChild(open->view);
    _open.push_back(open);
    // A structured binding is not moved implicitly on return, so the move is spelled out.
    return std::move(request);
}

AlertText InAppAlertService::top() const {
    if (_open.empty()) return {"", "", ""};
    return _open.back()->text;
}

std::shared_ptr<AlertView> InAppAlertService::topView() const {
    return _open.empty() ? nullptr : _open.back()->view;
}

// Presses the newest alert's button by the same path as a click; false when none is open.
bool InAppAlertService::pressButton() {
    if (_open.empty()) return false;
    close(_open.back(), true);
    return true;
}

void InAppAlertService::close(const std::shared_ptr<Open>& open, bool runCallback) {
    auto it = std::find(_open.begin(), _open.end(), open);
    // An alert already closed is no longer in the list, so a second close does nothing and the
    // callback is posted at most once.
    if (it == _open.end()) return;
    auto keep = open; // the list may hold its last reference
    // After this `open` may refer to an erased element, since pressButton() passes _open.back() by
    // reference; the rest must use `keep`.
    _open.erase(it);
    if (auto parent = keep->view->parent()) parent->removeChild(keep->view);
    // This also ends the view's frame listener, which would otherwise go on guarding the stack
    // order.
    keep->view->removeAllEventListeners();
    if (!runCallback) return;
    _runtime.services().trace().write("alert closed: " + keep->text.title);
    // Checked again on the loop: a caller that drops its request before then
    // (its screen closed) is not called.
    _runtime.post([ticket = keep->ticket, closed = std::move(keep->closed)]() mutable {
        if (ticket.complete() && closed) closed();
    });
}

} // namespace platform
