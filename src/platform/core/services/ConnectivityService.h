#pragma once
#include "platform/core/services/ServiceRequest.h"

#include <functional>
#include <string>

namespace platform {

class Runtime;

// Whether the network reaches the outside world: a short check of a host
// that the build names (a reachability probe). The runtime holds one
// (RuntimeServices::connectivity): the null one, never reachable, until the
// driver wires the probe over the runtime's HTTP service.
class ConnectivityService {
public:
    virtual ~ConnectivityService() = default;
    // Starts a check. `done(reachable)` runs once, on the frame loop and
    // never inside check(), unless the returned request is cancelled or
    // destroyed first.
    virtual ServiceRequestPtr check(std::function<void(bool reachable)> done) = 0;
};

// No network: every check reports the host unreachable (on the frame loop).
class NullConnectivityService : public ConnectivityService {
public:
    explicit NullConnectivityService(PostToLoop post) : _post(std::move(post)) {}
    ServiceRequestPtr check(std::function<void(bool reachable)> done) override;

private:
    PostToLoop _post;
};

// The probe: one GET of `url` through the runtime's HTTP service (whichever
// it holds at the time of the check: the libcurl client, or a test's
// recording stand-in, which then sees the probe's request). Any HTTP answer,
// whatever its status, means reachable; a failure or no answer within
// `timeoutMs` means unreachable.
class HttpConnectivityProbe : public ConnectivityService {
public:
    static constexpr double kDefaultTimeoutMs = 3000;
    HttpConnectivityProbe(Runtime& runtime, std::string url, double timeoutMs = kDefaultTimeoutMs);
    ServiceRequestPtr check(std::function<void(bool reachable)> done) override;
    const std::string& url() const { return _url; }

private:
    Runtime& _runtime;
    std::string _url;
    double _timeoutMs;
};

} // namespace platform
