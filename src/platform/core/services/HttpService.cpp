/*
 * Supplies the HTTP services that work without a network: one refuses every request, the other
 * holds requests until a test answers them. Both hand the caller a request and keep its ticket,
 * and the posted callback runs `done` only if that ticket still completes.
 */
#include "platform/core/services/HttpService.h"

namespace platform {

const char* outcomeName(HttpResponse::Outcome outcome) {
    switch (outcome) {
    case HttpResponse::Outcome::Answered: return "answered";
    case HttpResponse::Outcome::Failed: return "failed";
    case HttpResponse::Outcome::TimedOut: return "timed out";
    case HttpResponse::Outcome::TooLarge: return "too large";
    case HttpResponse::Outcome::Refused: return "refused";
    }
    // Reached only by a value outside the enumerators.
    return "failed";
}

ServiceRequestPtr NullHttpService::get(const HttpRequest&, HttpCallback done) {
    auto [request, ticket] = ServiceRequest::make();
    _post([ticket = std::move(ticket), done = std::move(done)]() mutable {
        if (!ticket.complete()) return;
        HttpResponse response;
        response.outcome = HttpResponse::Outcome::Refused;
        response.error = "no network service";
        done(response);
    });
    return std::move(request);
}

ServiceRequestPtr RecordingHttpService::get(const HttpRequest& httpRequest, HttpCallback done) {
    auto [request, ticket] = ServiceRequest::make();
    _requests.push_back({httpRequest, false, std::move(ticket), std::move(done)});
    return std::move(request);
}

std::size_t RecordingHttpService::waiting() const {
    std::size_t n = 0;
    for (const auto& r : _requests) n += r.waiting() ? 1 : 0;
    return n;
}

bool RecordingHttpService::answer(std::size_t index, HttpResponse response) {
    // Answered, cancelled and out-of-range requests are all turned down, so nothing is posted for
    // them.
    if (index >= _requests.size() || !_requests[index].waiting()) return false;
    Recorded& r = _requests[index];
    // Set before posting, so a second answer() made before the loop runs returns false.
    r.answered = true;
    // The ticket and callback are copied, not referenced, because a later get() can reallocate
    // _requests before this runs.
    _post([ticket = r.ticket, done = r.done, response = std::move(response)]() mutable {
        if (ticket.complete()) done(response);
    });
    return true;
}

bool RecordingHttpService::answerNext(HttpResponse response) {
    // Entries are never removed, so indexes stay stable; with 0 answered, 1 cancelled and 2 live,
    // this answers 2.
    for (std::size_t i = 0; i < _requests.size(); ++i)
        if (_requests[i].waiting()) return answer(i, std::move(response));
    return false;
}

HttpResponse RecordingHttpService::ok(std::string body, long status) {
    HttpResponse r;
    r.outcome = HttpResponse::Outcome::Answered;
    r.status = status;
    r.body = std::move(body);
    return r;
}

HttpResponse RecordingHttpService::failure(HttpResponse::Outcome outcome) {
    HttpResponse r;
    r.outcome = outcome;
    r.error = outcomeName(outcome);
    return r;
}

} // namespace platform
