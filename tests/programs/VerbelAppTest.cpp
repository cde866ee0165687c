// Runs verbel-app as a user would: its own options.
#include "programs/ProgramRunSupport.h"

#include <string>

namespace {

using namespace programtest;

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

} // namespace
