// The network and dialog services a runtime starts with, and the stand-ins
// tests answer: every callback runs on the frame loop, once, and never after
// its request was dropped.
#include "platform/core/runtime/Runtime.h"
#include "platform/core/services/ConnectivityService.h"
#include "platform/core/services/HttpService.h"
#include "platform/core/services/RatePromptService.h"

#include <gtest/gtest.h>

#include <optional>

using namespace platform;
using Outcome = HttpResponse::Outcome;

namespace {

TEST(ServiceRequest, CancellingRunsTheServicesCleanUpOnceAndNeverAfterCompletion) {
    int cleanUps = 0;
    {
        // The caller holds the request and the service holds the ticket. complete() tells the
        // service whether it may run the callback: true once, and false after a cancel. The lambda
        // is the service's clean-up.
        auto [request, ticket] = ServiceRequest::make([&] { ++cleanUps; });
        EXPECT_TRUE(request->pending());
        EXPECT_TRUE(ticket.live());
        request->cancel();
        request->cancel();
        EXPECT_FALSE(ticket.live());
        EXPECT_FALSE(ticket.complete()) << "a cancelled request's callback must not run";
    }
    // Two cancels and the destruction of the handle at the end of the block add up to one
    // clean-up.
    EXPECT_EQ(cleanUps, 1);
    {
        auto [request, ticket] = ServiceRequest::make([&] { ++cleanUps; });
        EXPECT_TRUE(ticket.complete());
        EXPECT_FALSE(ticket.complete()) << "a callback runs once";
        EXPECT_FALSE(request->pending());
    } // destroyed after completion: no clean-up
    EXPECT_EQ(cleanUps, 1);
    {
        auto [request, ticket] = ServiceRequest::make([&] { ++cleanUps; });
        request.reset(); // dropping the handle cancels
        EXPECT_FALSE(ticket.live());
    }
    EXPECT_EQ(cleanUps, 2);
}

TEST(NullNetworkServices, RefuseOnTheFrameLoopNeverInsideTheCall) {
    Runtime rt;
    std::optional<HttpResponse> got;
    // The three handles stay in locals until after the drain, because dropping one cancels its
    // callback.
    auto request = rt.services().http().get({"https://example.invalid/"}, [&](const HttpResponse& r) { got = r; });
    EXPECT_FALSE(got) << "answered inside get()";
    // Empty means no answer yet. Before the drain the test asks whether there is a value at all;
    // afterwards it compares with false, which an empty optional would not equal.
    std::optional<bool> reachable;
    auto check = rt.services().connectivity().check([&](bool r) { reachable = r; });
    EXPECT_FALSE(reachable);
    bool closed = false;
    auto alert = rt.services().alerts().show({"Titre", "Message", "OK"}, [&] { closed = true; });
    EXPECT_FALSE(closed);
    rt.drainCompletions();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->outcome, Outcome::Refused);
    EXPECT_FALSE(got->succeeded());
    EXPECT_EQ(reachable, false);
    EXPECT_TRUE(closed) << "nothing may wait forever on an alert nobody can see";
    EXPECT_EQ(rt.services().alerts().shown().size(), 1u);
    EXPECT_FALSE(rt.services().ratePrompt().isSupported());
}

TEST(NullNetworkServices, ADroppedRequestNeverCallsBack) {
    Runtime rt;
    bool called = false;
    // The returned handles are not kept, so each is destroyed at the end of its own statement,
    // before the drain could run a callback.
    rt.services().http().get({"https://example.invalid/"}, [&](const HttpResponse&) { called = true; });
    rt.services().connectivity().check([&](bool) { called = true; });
    rt.services().alerts().show({}, [&] { called = true; });
    rt.drainCompletions();
    EXPECT_FALSE(called);
}

struct RecordingFixture : ::testing::Test {
    Runtime rt;
    // The recorder is given rt.post() as its way to deliver, so an answer reaches the callback
    // during drainCompletions() and not inside answer(). The fixture keeps its own pointer to read
    // the requests and answer them. rt is declared first because it must exist before the service
    // is installed in it.
    std::shared_ptr<RecordingHttpService> http =
        std::make_shared<RecordingHttpService>([this](std::function<void()> fn) { rt.post(std::move(fn)); });
    RecordingFixture() { rt.services().setHttp(http); }
};

TEST_F(RecordingFixture, RecordsRequestsAndDeliversTheTestsAnswerOnTheLoop) {
    std::vector<std::string> got;
    auto a = rt.services().http().get({"https://one.test/a"}, [&](const HttpResponse& r) { got.push_back("a " + r.body); });
    auto b = rt.services().http().get({"https://one.test/b"}, [&](const HttpResponse& r) {
        got.push_back("b " + std::string(outcomeName(r.outcome)));
    });
    ASSERT_EQ(http->requests().size(), 2u);
    EXPECT_EQ(http->requests()[1].request.url, "https://one.test/b");
    EXPECT_EQ(http->waiting(), 2u);
    // Answered out of order, by index. Only the first request is then left for answerNext(), which
    // returns false once nothing is waiting. A true result means the answer was accepted, not that
    // it was delivered: `got` stays empty until the drain.
    EXPECT_TRUE(http->answer(1, RecordingHttpService::failure(Outcome::TimedOut)));
    EXPECT_FALSE(http->answer(1, RecordingHttpService::ok("again"))) << "a request is answered once";
    EXPECT_TRUE(got.empty());
    rt.drainCompletions();
    EXPECT_TRUE(http->answerNext(RecordingHttpService::ok("{}")));
    rt.drainCompletions();
    EXPECT_EQ(got, (std::vector<std::string>{"b timed out", "a {}"}));
    EXPECT_FALSE(a->pending());
    EXPECT_FALSE(http->answerNext(RecordingHttpService::ok("")));
}

TEST_F(RecordingFixture, AnAnswerToADroppedRequestIsNeverDelivered) {
    bool called = false;
    auto request = rt.services().http().get({"https://one.test/"}, [&](const HttpResponse&) { called = true; });
    // The answer is accepted while the request is still live and dropped only afterwards, so
    // checking at the time of answering is not enough; the delivery has to check again.
    EXPECT_TRUE(http->answerNext(RecordingHttpService::ok("late")));
    request.reset(); // the screen closed between the answer and the next frame
    rt.drainCompletions();
    EXPECT_FALSE(called);
    auto second = rt.services().http().get({"https://one.test/2"}, [&](const HttpResponse&) { called = true; });
    second.reset();
    // Index 1 because the answered first request stays in the list. This one was dropped before
    // any answer, so answer() itself refuses it.
    EXPECT_TRUE(http->requests()[1].cancelled());
    EXPECT_FALSE(http->answer(1, RecordingHttpService::ok("")));
}

TEST_F(RecordingFixture, TheProbeAsksItsHostThroughTheRuntimesHttpService) {
    HttpConnectivityProbe probe(rt, "https://probe.test/", 2500);
    struct Case {
        HttpResponse answer;
        bool reachable;
    };
    // What counts is whether the host was reached, not whether the request succeeded: an error
    // status and a reply that is too large both pass, while failed, timed out and refused do not.
    const Case cases[] = {
        {RecordingHttpService::ok("", 200), true},
        {RecordingHttpService::ok("", 503), true}, // a host that answers at all is reachable
        {RecordingHttpService::failure(Outcome::TooLarge), true},
        {RecordingHttpService::failure(Outcome::Failed), false},
        {RecordingHttpService::failure(Outcome::TimedOut), false},
        {RecordingHttpService::failure(Outcome::Refused), false},
    };
    for (const auto& c : cases) {
        std::optional<bool> reachable;
        auto check = probe.check([&](bool r) { reachable = r; });
        // Refers into the recorder's own list, so it is taken afresh on each pass and used before
        // the next check adds a request.
        const auto& asked = http->requests().back().request;
        EXPECT_EQ(asked.url, "https://probe.test/");
        EXPECT_EQ(asked.timeoutMs, 2500);
        EXPECT_LE(asked.connectTimeoutMs, 2500);
        http->answerNext(c.answer);
        rt.drainCompletions();
        EXPECT_EQ(reachable, c.reachable) << outcomeName(c.answer.outcome) << " " << c.answer.status;
    }
}

TEST_F(RecordingFixture, DroppingTheProbeCancelsItsTransfer) {
    HttpConnectivityProbe probe(rt, "https://probe.test/");
    bool called = false;
    auto check = probe.check([&](bool) { called = true; });
    // Dropping the outer check must also cancel the HTTP request under it; silencing the callback
    // alone would leave the transfer running.
    check.reset();
    EXPECT_TRUE(http->requests().back().cancelled());
    rt.drainCompletions();
    EXPECT_FALSE(called);
}

TEST(RecordingRatePrompt, RecordsTheCreationsSettingsInOrderAndTheLaunchesAfterIt) {
    RecordingRatePromptService prompt;
    // This launch comes before create() and must be counted apart: of the two increments, one ends
    // up in launchesBeforeCreation() and one in launches().
    prompt.incrementLaunches();
    // All ten values differ, so two swapped fields would change inOrder(), which gives the numbers
    // back as text.
    RatePromptSettings s{"fr.verbel.recit001fr.complete", "Titre", "Message", "Noter", "Plus tard", "Jamais", 3, 4, 5, 6};
    prompt.create(s);
    prompt.incrementLaunches();
    ASSERT_EQ(prompt.creations().size(), 1u);
    EXPECT_EQ(prompt.creations()[0].inOrder(),
              (std::vector<std::string>{"fr.verbel.recit001fr.complete", "Titre", "Message", "Noter", "Plus tard",
                                        "Jamais", "3", "4", "5", "6"}));
    EXPECT_EQ(prompt.launches(), 1);
    EXPECT_EQ(prompt.launchesBeforeCreation(), 1);

    // Built with false, the service stands for a platform without the prompt: create() and
    // incrementLaunches() can still be called but record nothing.
    RecordingRatePromptService unsupported(false);
    unsupported.create(s);
    unsupported.incrementLaunches();
    EXPECT_TRUE(unsupported.creations().empty());
    EXPECT_EQ(unsupported.launches(), 0);
}

} // namespace
