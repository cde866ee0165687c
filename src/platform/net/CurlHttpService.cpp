/*
 * Fetches https addresses with one libcurl multi handle that is stepped whenever the runtime's
 * clock moves. get() puts a Transfer in the list, pump() drives the sockets, and collect() turns
 * finished transfers into responses and posts them to the runtime, where the callback runs if the
 * ticket still completes. Refused requests are posted the same way, so callers get every answer
 * through one path. libcurl and the cancel function hold raw pointers to list entries, so an entry
 * must keep its address until it is dropped.
 */
#include "platform/net/CurlHttpService.h"

#include "platform/core/runtime/Runtime.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <list>
#include <optional>

namespace platform {

namespace {
// libcurl's process-wide set-up, done once before the first client.
void initCurlOnce() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

bool isHttps(const std::string& url) {
    static constexpr char kScheme[] = "https://";
    if (url.size() <= sizeof kScheme - 1) return false;
    for (std::size_t i = 0; i < sizeof kScheme - 1; ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    return true;
}

// The lower bound keeps 0 away from libcurl, which would read it as a request for its default time
// limit rather than for an immediate one. The upper bound is one hour.
long milliseconds(double ms) { return static_cast<long>(std::clamp(ms, 1.0, 3600.0 * 1000)); }

using Clock = std::chrono::steady_clock;
} // namespace

struct CurlHttpService::Impl {
    struct Transfer {
        CURL* easy = nullptr;
        std::string body;
        std::size_t maxBody = 0;
        bool tooLarge = false;
        RequestTicket ticket;
        HttpCallback done;
    };

    Runtime& runtime;
    CurlHttpOptions options;
    CURLM* multi = nullptr;
    // A list, because its entries stay in place while others are added or removed.
    std::list<Transfer> transfers;
    int clockListener = 0;
    // Real and virtual time when transfers got under way (see pump).
    std::optional<std::pair<Clock::time_point, double>> anchor;

    Impl(Runtime& rt, CurlHttpOptions o) : runtime(rt), options(std::move(o)) {
        initCurlOnce();
        multi = curl_multi_init();
    }
    // Easy handles must leave the multi handle before it is cleaned up. The callbacks of transfers
    // dropped here are not called.
    ~Impl() {
        for (auto& t : transfers) drop(t);
        if (multi) curl_multi_cleanup(multi);
    }
    void drop(Transfer& t) {
        if (!t.easy) return;
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }

    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        // Subtracting avoids overflow in the sum, and body never grows past maxBody, so the
        // difference cannot wrap. With a bound of 10 and 8 bytes held, 2 more fit and 3 end the
        // transfer.
        if (n > t->maxBody - t->body.size()) {
            t->tooLarge = true;
            return 0; // ends the transfer
        }
        t->body.append(data, n);
        return n;
    }

    bool start(Transfer& t, const HttpRequest& request) {
        CURL* e = curl_easy_init();
        if (!e) return false;
        t.easy = e;
        t.maxBody = request.maxBodyBytes;
        curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (options.caFile) {
            curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile->c_str());
            // Clears the default certificate directory, so that only the given file decides which
            // authorities are accepted.
            curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
        }
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeoutMs));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, milliseconds(request.timeoutMs));
        // Stops a body whose announced length is already too large; write() counts the bytes that
        // really arrive, for answers that announce none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
        // Keeps libcurl from using signals for its time-outs, which would affect the whole
        // process.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_NOPROGRESS, 1L);
        curl_easy_setopt(e, CURLOPT_USERAGENT, "verbel");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::write);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            drop(t);
            return false;
        }
        return true;
    }

    HttpResponse response(Transfer& t, CURLcode code) const {
        HttpResponse r;
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = status;
        // The code covers only the transfer itself, so an HTTP status such as 404 is still
        // Answered, with its body.
        if (code == CURLE_OK) {
            r.outcome = HttpResponse::Outcome::Answered;
            r.body = std::move(t.body);
            return r;
        }
        // tooLarge has to be checked because a stop by write() reaches us as a general write
        // error, which would otherwise count as Failed.
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            r.outcome = HttpResponse::Outcome::TooLarge;
        else if (code == CURLE_OPERATION_TIMEDOUT)
            r.outcome = HttpResponse::Outcome::TimedOut;
        else if (code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT)
            r.outcome = HttpResponse::Outcome::Refused;
        else
            r.outcome = HttpResponse::Outcome::Failed;
        // libcurl's own text for the code: it names no address.
        r.error = curl_easy_strerror(code);
        return r;
    }

    // Answers the finished transfers on the frame loop.
    void collect() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
            if (!t) continue;
            // The response must be built before drop(): it queries the easy handle, and msg is no
            // longer valid once that handle leaves the multi handle.
            HttpResponse r = response(*t, msg->data.result);
            drop(*t);
            // The closure takes the ticket, callback and response with it, since the Transfer is
            // erased right after and the closure may run later.
            runtime.post([ticket = t->ticket, done = std::move(t->done), r = std::move(r)]() mutable {
                if (ticket.complete() && done) done(r);
            });
            transfers.remove_if([t](const Transfer& x) { return &x == t; });
        }
    }

    void perform() {
        int running = 0;
        curl_multi_perform(multi, &running);
        collect();
    }

    // On every move of the runtime's clock.
    void pump(double nowMs) {
        if (transfers.empty()) {
            anchor.reset();
            return;
        }
        // Set at the first pump that finds a transfer and kept until the list is empty, so
        // transfers that join later share the same anchor.
        if (!anchor) anchor = {{Clock::now(), nowMs}};
        perform();
        // Hold the clock back to real time while transfers are under way.
        for (;;) {
            if (transfers.empty()) break;
            const double real =
                std::chrono::duration<double, std::milli>(Clock::now() - anchor->first).count();
            // If the virtual clock has moved 100 ms since the anchor but only 30 ms have really
            // passed, ahead is 70: the loop polls for up to 50 ms, then for the remaining 20. When
            // real time has kept up, it leaves at once.
            const double ahead = (nowMs - anchor->second) - real;
            if (ahead < 1) break;
            int ready = 0;
            curl_multi_poll(multi, nullptr, 0, static_cast<int>(std::min(ahead, 50.0)), &ready);
            perform();
        }
        if (transfers.empty()) anchor.reset();
    }
};

CurlHttpService::CurlHttpService(Runtime& runtime, CurlHttpOptions options)
    : _impl(std::make_shared<Impl>(runtime, std::move(options))) {
    // The listener holds a weak pointer so that it does not keep Impl alive; the lock keeps Impl
    // in place while a pump is running.
    std::weak_ptr<Impl> weak = _impl;
    _impl->clockListener = runtime.addClockListener([weak](double nowMs) {
        if (auto impl = weak.lock()) impl->pump(nowMs);
    });
}

CurlHttpService::~CurlHttpService() { _impl->runtime.removeClockListener(_impl->clockListener); }

std::size_t CurlHttpService::active() const { return _impl->transfers.size(); }

ServiceRequestPtr CurlHttpService::get(const HttpRequest& request, HttpCallback done) {
    Impl& impl = *_impl;
    // Moves done into the posted closure, so it can be used once per call. why is kept as a bare
    // pointer and must therefore be a string literal.
    auto refuse = [&](const char* why) {
        auto [handle, ticket] = ServiceRequest::make();
        impl.runtime.post([ticket = std::move(ticket), done = std::move(done), why]() mutable {
            if (!ticket.complete()) return;
            HttpResponse r;
            r.outcome = HttpResponse::Outcome::Refused;
            r.error = why;
            done(r);
        });
        return std::move(handle);
    };
    if (!isHttps(request.url)) return refuse("only https addresses are fetched");

    impl.transfers.emplace_back();
    Impl::Transfer& t = impl.transfers.back();
    Impl::Transfer* at = &t;
    std::weak_ptr<Impl> weak = _impl;
    auto [handle, ticket] = ServiceRequest::make([weak, at] {
        auto owner = weak.lock();
        if (!owner) return;
        // The address is only compared with entries in the list and is not followed unless it is
        // found there.
        for (auto it = owner->transfers.begin(); it != owner->transfers.end(); ++it)
            if (&*it == at) {
                owner->drop(*it);
                owner->transfers.erase(it);
                return;
            }
    });
    t.ticket = ticket;
    t.done = std::move(done);
    if (!impl.start(t, request)) {
        // refuse() captures done by reference, so the callback has to be moved back before the
        // entry holding it is removed.
        done = std::move(t.done);
        impl.transfers.pop_back();
        handle->cancel();
        return refuse("the transfer could not be set up");
    }
    // A structured binding is not moved implicitly on return, hence the explicit move.
    return std::move(handle);
}

} // namespace platform
