#pragma once
#include <functional>
#include <memory>

namespace platform {

class RequestTicket;

// Queues work on the frame loop (Runtime::post): how a service that has no
// runtime of its own, such as a null object, still answers on the loop.
using PostToLoop = std::function<void(std::function<void()>)>;

// The caller's end of a request made to a service (an HTTP transfer, a
// connectivity check, an open alert). While the caller holds it, the
// request's callback may still run, once, on the frame loop; destroying it
// (or cancel()) ends the request at once, so the callbacks of a screen that
// was closed never run.
class ServiceRequest {
public:
    ~ServiceRequest() { cancel(); }
    ServiceRequest(const ServiceRequest&) = delete;
    ServiceRequest& operator=(const ServiceRequest&) = delete;

    // True until the callback has run or the request was cancelled.
    bool pending() const;
    // Ends the request; its callback will not run. Nothing when it is over.
    void cancel();

    // A new request and the service's end of it. `onCancel` runs once when
    // the caller cancels before the request is over (the service stops its
    // work there); never when the request completes.
    static std::pair<std::unique_ptr<ServiceRequest>, RequestTicket> make(std::function<void()> onCancel = {});

    struct State {
        bool pending = true;
        std::function<void()> onCancel;
    };

private:
    explicit ServiceRequest(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

using ServiceRequestPtr = std::unique_ptr<ServiceRequest>;

// The service's end of a request: tells whether the caller still waits and
// marks the request over before its callback runs.
class RequestTicket {
public:
    RequestTicket() = default;
    explicit RequestTicket(std::shared_ptr<ServiceRequest::State> state) : _state(std::move(state)) {}
    // True while the caller waits (not cancelled, not completed).
    bool live() const { return _state && _state->pending; }
    // Marks the request over; true when its callback is to run now (it was
    // neither cancelled nor completed before).
    bool complete();

private:
    std::shared_ptr<ServiceRequest::State> _state;
};

} // namespace platform
