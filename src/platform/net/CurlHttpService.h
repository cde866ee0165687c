#pragma once
#include "platform/core/services/HttpService.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

class Runtime;

struct CurlHttpOptions {
    // The certificate authority to trust instead of the system's (a test's
    // own authority); the system's certificates when absent.
    std::optional<std::filesystem::path> caFile;
};

// HTTP on libcurl's multi interface, driven from the runtime's clock: each
// time the clock moves, the transfers under way go on without waiting, and
// the finished ones are answered through the runtime's completion queue (on
// the frame loop, before the next timer or frame). A transfer never blocks
// the loop in a window. Headless, where the virtual clock runs as fast as it
// can, the clock is held back to real time while a transfer is under way (it
// waits on the sockets instead), so that time-outs and answers fall at the
// same virtual times as they would in a window.
//
// Only https addresses are fetched, with the peer's certificate and name
// checked; no redirect is followed; a body beyond the request's bound ends
// the transfer. Errors never name the address (it may carry an e-mail).
class CurlHttpService : public HttpService {
public:
    CurlHttpService(Runtime& runtime, CurlHttpOptions options = {});
    ~CurlHttpService() override;
    CurlHttpService(const CurlHttpService&) = delete;
    CurlHttpService& operator=(const CurlHttpService&) = delete;

    ServiceRequestPtr get(const HttpRequest& request, HttpCallback done) override;
    // Transfers under way.
    std::size_t active() const;

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

} // namespace platform
