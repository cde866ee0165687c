#include "platform/core/services/ConnectivityService.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/services/HttpService.h"

#include <algorithm>

namespace platform {

ServiceRequestPtr NullConnectivityService::check(std::function<void(bool)> done) {
    auto [request, ticket] = ServiceRequest::make();
    _post([ticket = std::move(ticket), done = std::move(done)]() mutable {
        if (ticket.complete()) done(false);
    });
    return std::move(request);
}

HttpConnectivityProbe::HttpConnectivityProbe(Runtime& runtime, std::string url, double timeoutMs)
    : _runtime(runtime), _url(std::move(url)), _timeoutMs(timeoutMs) {}

ServiceRequestPtr HttpConnectivityProbe::check(std::function<void(bool)> done) {
    HttpRequest get;
    get.url = _url;
    get.connectTimeoutMs = std::min(_timeoutMs, get.connectTimeoutMs);
    get.timeoutMs = _timeoutMs;
    // The body is not read: a small bound ends a big page early, and a
    // page cut there still proves the host answered.
    get.maxBodyBytes = 16 * 1024;
    // The probe's request lives as long as the caller's: cancelling the
    // check cancels the transfer.
    auto transfer = std::make_shared<ServiceRequestPtr>();
    auto [request, ticket] = ServiceRequest::make([transfer] { transfer->reset(); });
    *transfer = _runtime.services().http().get(
        get, [ticket = std::move(ticket), done = std::move(done)](const HttpResponse& response) mutable {
            if (!ticket.complete()) return;
            done(response.answered() || response.outcome == HttpResponse::Outcome::TooLarge);
        });
    return std::move(request);
}

} // namespace platform
