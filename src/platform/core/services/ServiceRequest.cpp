/*
 * Both ends of a request share one State, and whichever of cancel() and complete() clears its
 * pending flag first decides the outcome; the other then does nothing.
 */
#include "platform/core/services/ServiceRequest.h"

namespace platform {

std::pair<std::unique_ptr<ServiceRequest>, RequestTicket> ServiceRequest::make(std::function<void()> onCancel) {
    auto state = std::make_shared<State>();
    state->onCancel = std::move(onCancel);
    return {std::unique_ptr<ServiceRequest>(new ServiceRequest(state)), RequestTicket(state)};
}

bool ServiceRequest::pending() const { return _state->pending; }

void ServiceRequest::cancel() {
    if (!_state->pending) return;
    // Cleared before onCancel runs, so a cancel() or complete() made from inside it finds the
    // request over.
    _state->pending = false;
    // Taken out first: the service's clean-up may drop the state's last other owner.
    auto onCancel = std::move(_state->onCancel);
    _state->onCancel = nullptr;
    if (onCancel) onCancel();
}

bool RequestTicket::complete() {
    if (!live()) return false;
    _state->pending = false;
    _state->onCancel = nullptr;
    return true;
}

} // namespace platform
