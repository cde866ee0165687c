// The network settings a program is started with reach the services the
// driver wires: the probe asks the address given, or the build's.
#include "platform/core/runtime/Runtime.h"
#include "platform/core/services/ConnectivityService.h"
#include "platform/dialog/InAppAlertService.h"
#include "platform/driver/CommandLine.h"
#include "platform/driver/HeadlessServices.h"
#include "platform/net/CurlHttpService.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(NetworkWiring, TheCommandLinesProbeAndAuthorityReachTheWiredServices) {
    ProgramUsage usage{"p", "", "", {}, nullptr};
    DriverOptions o = parseCommandLine(usage, {"--probe-url", "https://127.0.0.1:9/", "--ca-file", "ca.pem"});
    EXPECT_EQ(o.probeUrl, "https://127.0.0.1:9/");
    EXPECT_EQ(o.caFile, "ca.pem");
    // Without the option the address stays unset and is not an empty text, so a caller can tell
    // when to keep the build's own.
    EXPECT_FALSE(parseCommandLine(usage, {}).probeUrl);
    EXPECT_THROW(parseCommandLine(usage, {"--probe-url"}), UsageError);
    for (const char* flag : {"--probe-url URL", "--ca-file FILE"})
        EXPECT_NE(usageText(usage).find(flag), std::string::npos) << flag;

    {
        // The inner scope ends this runtime before the second is wired, so the two configurations
        // are never alive together.
        Runtime rt;
        NetworkSettings network;
        network.probeUrl = *o.probeUrl;
        wireHeadlessServices(rt, network);
        // The pointer form of the cast gives null for any other type, and the fatal check below
        // keeps url() from being called on it.
        auto* probe = dynamic_cast<HttpConnectivityProbe*>(&rt.services().connectivity());
        ASSERT_NE(probe, nullptr);
        EXPECT_EQ(probe->url(), "https://127.0.0.1:9/");
        EXPECT_NE(dynamic_cast<CurlHttpService*>(&rt.services().http()), nullptr);
        EXPECT_NE(dynamic_cast<InAppAlertService*>(&rt.services().alerts()), nullptr);
        // A headless run has no rating prompt, and the wired service says so itself.
        EXPECT_FALSE(rt.services().ratePrompt().isSupported());
    }
    Runtime rt;
    // Called without settings this time, so the probe must fall back to the built-in address.
    wireHeadlessServices(rt);
    auto* probe = dynamic_cast<HttpConnectivityProbe*>(&rt.services().connectivity());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->url(), kProbeUrl);
    EXPECT_EQ(probe->url().rfind("https://", 0), 0u) << "the build's probe address is not https";
}

} // namespace
