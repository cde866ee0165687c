// Runs verbel-app as a user would: its own options, and a headless run that
// reaches the newsletter form with the network pointed at the loopback
// HTTPS server.
#include "programs/ProgramRunSupport.h"
#include "support/LoopbackHttpsServer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace programtest;

bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(VerbelApp, HelpListsTheAddressOptionsForTests) {
    ProgramRun run = runBuiltProgram("verbel-app", {"--help"});
    EXPECT_EQ(run.exitCode, 0);
    std::string all;
    for (const auto& line : run.out) all += line + "\n";
    for (const char* option : {"--newsletter-url URL", "--other-apps-url URL", "--probe-url URL", "--ca-file FILE"}) {
        const auto at = all.find(option);
        ASSERT_NE(at, std::string::npos) << option;
        const std::string line = all.substr(at, all.find('\n', at) - at);
        EXPECT_NE(line.find("(tests)"), std::string::npos) << line;
    }
    EXPECT_TRUE(runBuiltProgram("verbel-app", {"--newsletter-url"}).err.find("--newsletter-url needs a value") !=
                std::string::npos);
}

TEST(VerbelApp, HeadlessTheFormIsReachedOverTheLoopbackServer) {
    // "Nos apps" past the gate (held 2 s), the probe at the server, then a
    // tap in the e-mail field and Enter with nothing typed: the form's own
    // probe, then the invalid-address alert, which the script closes.
    // (Input scripts type no text: a sign-up is the screen's gtests' part.)
    const testsupport::LoopbackHttpsServer server;
    const ScratchDir dir;
    testsupport::writeBytes(dir.path() / "input.txt",
               "1000 press 150 58\n1050 release 150 58\n1200 press 512 400\n3500 release 512 400\n"
               "5000 press 520 100\n5050 release 520 100\n5200 key Enter\n6500 alert\n");
    auto run = [&](const std::string& otherApps) {
        return runBuiltProgram("verbel-app",
                               {"--headless", "--device", "ios-tablet", "--probe-url", server.base() + "probe",
                                "--ca-file", server.caFile().string(), "--other-apps-url", otherApps,
                                "--newsletter-url", server.base() + "newsletter/success/", "--input",
                                (dir.path() / "input.txt").string(), "--seconds", "7", "--trace"},
                               {"XDG_DATA_HOME=" + dir.path().string()});
    };

    ProgramRun shown = run(server.base());
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_TRUE(has(shown.out, "VerbelRecit: screen moreApps"));
    EXPECT_TRUE(has(shown.out, "alert: Adresse non valide | Merci de saisir une adresse e-mail valide. [OK]"));
    EXPECT_TRUE(has(shown.out, "alert closed: Adresse non valide"));
    EXPECT_EQ(server.requests(), (std::vector<std::string>{"/probe", "/probe"}))
        << "the home screen's probe and the form's; no sign-up for an invalid address";

    // An http page address is refused by the URL library; the screen stays.
    ProgramRun refused = run("http://127.0.0.1:" + server.port() + "/");
    EXPECT_EQ(refused.exitCode, 0) << refused.err;
    EXPECT_TRUE(has(refused.out, "ERROR other-apps page: the base address \"http://127.0.0.1:" + server.port() +
                                     "/\" is not an https address ending with \"/\"; no page address"));
    EXPECT_TRUE(has(refused.out, "other-apps screen: the other-apps page is not an https address; not shown"));
    EXPECT_TRUE(has(refused.out, "alert closed: Adresse non valide"));
}

} // namespace
