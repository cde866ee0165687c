// The libcurl client against the loopback HTTPS server: answers, HTTP
// errors, time-outs, refusals and bounds reach the caller on the frame loop,
// and a dropped request neither calls back nor keeps its transfer.
#include "support/LoopbackHttpsServer.h"
#include "support/TestRuntime.h"
#include "platform/core/services/ConnectivityService.h"
#include "platform/net/CurlHttpService.h"

#include <gtest/gtest.h>

#include <optional>

using namespace platform;
using Outcome = HttpResponse::Outcome;

namespace {

// Each test starts a request, then plays frames on the test runtime until the callback has stored
// an answer. fetch() does both with the help of playUntil(); tests that drop a request or destroy
// a client hold the handle themselves and advance the clock directly. The suite's server must
// exist before the fixture is built, because `http` takes its CA file in a member initialiser.
// `rt` is declared first since the client is made from it.
class CurlHttp : public testsupport::LoopbackServerSuite {
protected:
    TestRuntime rt;
    std::shared_ptr<CurlHttpService> http = std::make_shared<CurlHttpService>(rt, CurlHttpOptions{server->caFile()});
    CurlHttp() { rt.services().setHttp(http); }

    // Plays frames until `done` holds or `maxMs` of the runtime's clock have passed.
    template <class Done>
    bool playUntil(Done done, double maxMs = 8000) {
        // The limit is counted on the runtime's clock, so the last step can pass it by up to one
        // frame; a condition that already holds plays no frame.
        const double end = rt.now() + maxMs;
        while (!done() && rt.now() < end) rt.advanceBy(rt.frameInterval());
        // Asked once more, since the frame that passed the limit may also have brought the answer.
        return done();
    }
    std::optional<HttpResponse> fetch(HttpRequest request) {
        std::optional<HttpResponse> got;
        // The handle must live through playUntil(), because dropping it ends the transfer.
        // Declared after `got`, it is also destroyed before the variable its callback writes to.
        auto handle = http->get(request, [&](const HttpResponse& r) { got = r; });
        EXPECT_FALSE(got) << "answered inside get()";
        playUntil([&] { return got.has_value(); });
        return got;
    }
    static HttpRequest at(const std::string& path) {
        HttpRequest r;
        // base() already ends in a slash, so paths are given without one.
        r.url = server->base() + path;
        return r;
    }
};

TEST_F(CurlHttp, AnAnswerArrivesWithItsStatusAndBodyAndTheServerSeesTheExactPath) {
    const std::string path = "newsletter/success/A.B%40C.FR/APPZIRVELK/AND/TABLET/FR/EN/FULL.json?x=1";
    auto got = fetch(at(path));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->outcome, Outcome::Answered) << got->error;
    EXPECT_EQ(got->status, 200);
    EXPECT_TRUE(got->succeeded());
    EXPECT_EQ(got->body, R"({"success": true})");
    ASSERT_FALSE(server->requests().empty());
    // %40 must arrive as written: a client that decoded it to @ or dropped the query would fail
    // here.
    EXPECT_EQ(server->requests().back(), "/" + path);

    got = fetch(at("newsletter/error/x.json"));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->outcome, Outcome::Answered);
    EXPECT_EQ(got->status, 500);
    EXPECT_FALSE(got->succeeded()) << "an HTTP error is no success, whatever its body";
}

TEST_F(CurlHttp, FailuresAreReportedWithoutTheAddress) {
    struct Case {
        const char* what;
        HttpRequest request;
        Outcome outcome;
    };
    HttpRequest silent = at("newsletter/silent/SECRET%40MAIL.FR.json");
    // Well below the 8000 ms playUntil() allows, so the request's own time-out is what ends the
    // wait.
    silent.timeoutMs = 600;
    HttpRequest closed;
    closed.url = testsupport::closedLoopbackUrl();
    HttpRequest plain;
    plain.url = "http://127.0.0.1:" + server->port() + "/probe";
    HttpRequest big = at("nos-apps/en/");
    big.maxBodyBytes = 64;
    const Case cases[] = {
        {"no answer within the time-out", silent, Outcome::TimedOut},
        {"a closed port", closed, Outcome::Failed},
        {"an http address", plain, Outcome::Refused},
        {"a body beyond the bound", big, Outcome::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto got = fetch(c.request);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->outcome, c.outcome) << outcomeName(got->outcome) << ": " << got->error;
        EXPECT_FALSE(got->error.empty());
        EXPECT_EQ(got->error.find("SECRET"), std::string::npos);
        EXPECT_EQ(got->error.find("127.0.0.1"), std::string::npos);
        // Holds for the oversized body too: a part received before the bound is not handed over.
        EXPECT_TRUE(got->body.empty());
    }
}

TEST_F(CurlHttp, TheTestsAuthorityIsTrustedOnlyByTheClientGivenIt) {
    auto systemTrust = std::make_shared<CurlHttpService>(rt);
    rt.services().setHttp(systemTrust);
    std::optional<HttpResponse> got;
    auto handle = systemTrust->get(at("probe"), [&](const HttpResponse& r) { got = r; });
    playUntil([&] { return got.has_value(); });
    ASSERT_TRUE(got);
    EXPECT_EQ(got->outcome, Outcome::Failed) << "a certificate of an unknown authority was accepted";
}

TEST_F(CurlHttp, ADroppedRequestEndsItsTransferAndNeverCallsBack) {
    bool called = false;
    HttpRequest silent = at("newsletter/silent/x.json");
    auto handle = http->get(silent, [&](const HttpResponse&) { called = true; });
    rt.advanceBy(200);
    EXPECT_EQ(http->active(), 1u);
    handle.reset();
    // Checked without advancing the clock: dropping the handle must end the transfer at once, not
    // on a later frame.
    EXPECT_EQ(http->active(), 0u);
    rt.advanceBy(500);
    EXPECT_FALSE(called);
}

TEST_F(CurlHttp, AClientDestroyedWithTransfersUnderWayCallsNoOneBack) {
    bool called = false;
    {
        auto own = std::make_shared<CurlHttpService>(rt, CurlHttpOptions{server->caFile()});
        // Declared after `own`, the handle would normally go first; resetting `own` early makes it
        // outlive the test's hold on the client.
        auto handle = own->get(at("newsletter/silent/y.json"), [&](const HttpResponse&) { called = true; });
        rt.advanceBy(100);
        own.reset(); // the runtime's services end while a screen still holds its request
        rt.advanceBy(100);
    }
    EXPECT_FALSE(called);
}

TEST_F(CurlHttp, TheProbeFindsTheLoopbackServerAndNotAClosedPort) {
    for (auto [url, expected] : {std::pair{server->base() + "probe", true},
                                 std::pair{testsupport::closedLoopbackUrl(), false},
                                 std::pair{server->base() + "no-such-page", true}}) {
        HttpConnectivityProbe probe(rt, url, 2000);
        std::optional<bool> reachable;
        auto check = probe.check([&](bool r) { reachable = r; });
        playUntil([&] { return reachable.has_value(); });
        // An empty optional equals neither true nor false, so a probe that gives no answer fails
        // in each case.
        EXPECT_EQ(reachable, expected) << url;
    }
}

} // namespace
