#pragma once
#include "platform/core/services/ServiceRequest.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// One HTTP GET. Only "https://" addresses are fetched (with the system's
// certificates, or the test's authority given to the client); redirects are
// not followed (a 3xx is an answer).
struct HttpRequest {
    std::string url;
    double connectTimeoutMs = 5000;
    // The whole transfer, connection included.
    double timeoutMs = 10000;
    // A body beyond this ends the transfer as TooLarge.
    std::size_t maxBodyBytes = 256 * 1024;
};

struct HttpResponse {
    enum class Outcome {
        Answered, // an HTTP answer, whatever its status
        Failed,   // no answer: refused, unknown host, certificate, broken transfer
        TimedOut, // no whole answer within the time-outs
        TooLarge, // the body passed maxBodyBytes (status holds the answer's)
        Refused,  // not sent: an address that is not https, or no network service
    };
    Outcome outcome = Outcome::Failed;
    long status = 0;  // the HTTP status, 0 without an answer
    std::string body; // empty unless Answered
    // Why there is no answer, in one line that never holds the address
    // (it may carry an e-mail address).
    std::string error;

    bool answered() const { return outcome == Outcome::Answered; }
    bool succeeded() const { return answered() && status >= 200 && status < 300; }
};

const char* outcomeName(HttpResponse::Outcome outcome);

using HttpCallback = std::function<void(const HttpResponse&)>;

// HTTP for the app: requests answered on the frame loop, never blocking it.
// The runtime holds one (RuntimeServices::http): the null service until the
// driver wires the libcurl client; tests put in RecordingHttpService.
class HttpService {
public:
    virtual ~HttpService() = default;
    // Starts a GET. `done` runs once, on the frame loop and never inside
    // get(), unless the returned request is cancelled or destroyed first.
    virtual ServiceRequestPtr get(const HttpRequest& request, HttpCallback done) = 0;
};

// No network: every request is refused (reported on the frame loop).
class NullHttpService : public HttpService {
public:
    explicit NullHttpService(PostToLoop post) : _post(std::move(post)) {}
    ServiceRequestPtr get(const HttpRequest& request, HttpCallback done) override;

private:
    PostToLoop _post;
};

// The headless stand-in: records each request and answers only when a test
// says so. Answers are delivered on the frame loop (Runtime::post), the way
// the real client's are.
class RecordingHttpService : public HttpService {
public:
    explicit RecordingHttpService(PostToLoop post) : _post(std::move(post)) {}
    ServiceRequestPtr get(const HttpRequest& request, HttpCallback done) override;

    struct Recorded {
        HttpRequest request;
        bool answered = false;
        // The caller dropped or cancelled the request before any answer.
        bool cancelled() const { return !answered && !ticket.live(); }
        bool waiting() const { return !answered && ticket.live(); }
        RequestTicket ticket;
        HttpCallback done;
    };
    // Every request made, in order.
    const std::vector<Recorded>& requests() const { return _requests; }
    // The requests still waiting for an answer.
    std::size_t waiting() const;
    // Answers request `index` (in requests()); false when it is not waiting.
    bool answer(std::size_t index, HttpResponse response);
    // Answers the oldest waiting request; false when none waits.
    bool answerNext(HttpResponse response);
    // Shorthands for answers.
    static HttpResponse ok(std::string body, long status = 200);
    static HttpResponse failure(HttpResponse::Outcome outcome = HttpResponse::Outcome::Failed);

private:
    PostToLoop _post;
    std::vector<Recorded> _requests;
};

} // namespace platform
