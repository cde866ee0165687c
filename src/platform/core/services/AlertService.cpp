/*
 * Records each alert at once, then posts its closing, which runs `closed` only if the ticket
 * completes and a callback was given.
 */
#include "platform/core/services/AlertService.h"

namespace platform {

ServiceRequestPtr NullAlertService::show(const AlertText& alert, std::function<void()> closed) {
    _shown.push_back(alert);
    auto [request, ticket] = ServiceRequest::make();
    _post([ticket = std::move(ticket), closed = std::move(closed)]() mutable {
        if (ticket.complete() && closed) closed();
    });
    return std::move(request);
}

} // namespace platform
