// Runs verbel-launcher as a user would: its options, the content folder's
// errors, the first module by --module-id, and a run in which no module starts.
#include "programs/ProgramRunSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace programtest;

ProgramRun verbelLauncher(const std::vector<std::string>& args) { return runBuiltProgram("verbel-launcher", args); }

bool hasLine(const std::vector<std::string>& lines, const std::string& fragment) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

TEST(VerbelLauncher, HelpListsItsOptions) {
    ProgramRun run = verbelLauncher({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    std::string all;
    for (const auto& line : run.out) all += line + "\n";
    for (const char* option : {"--content DIR", "--module-id ID", "--headless", "--seconds S", "--input FILE"})
        EXPECT_NE(all.find(option), std::string::npos) << option;
}

TEST(VerbelLauncher, AContentFolderWithoutConfigEndsWithOneLineAndStatus2) {
    const ScratchDir empty;
    ProgramRun run = verbelLauncher({"--content", empty.path().string(), "--headless", "--seconds", "1"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.rfind("verbel-launcher: content folder " + empty.path().string(), 0), 0u) << run.err;
    EXPECT_NE(run.err.find("has no config.xml"), std::string::npos) << run.err;
}

// The bundled story: quiet, the title page first, or the module --module-id names.
TEST(VerbelLauncher, OpensTheFirstModuleOrTheOneItIsGiven) {
    ProgramRun title = verbelLauncher({"--headless", "--seconds", "3", "--trace"});
    EXPECT_EQ(title.exitCode, 0) << title.err;
    // None of the program's own lines (a sanitizer build adds its summary).
    EXPECT_EQ(title.err.find("verbel-launcher"), std::string::npos) << title.err;
    EXPECT_TRUE(hasLine(title.out, "{id: \"REC122_00\", numMod: 0"));

    ProgramRun chapter = verbelLauncher({"--headless", "--seconds", "3", "--trace", "--module-id", "REC122_03"});
    EXPECT_EQ(chapter.exitCode, 0) << chapter.err;
    EXPECT_TRUE(hasLine(chapter.out, "{id: \"REC122_03\""));
    EXPECT_FALSE(hasLine(chapter.out, "{id: \"REC122_00\""));
}

TEST(VerbelLauncher, AHeadlessRunInWhichNoModuleStartsEndsWithStatus1AndSaysWhy) {
    ProgramRun run = verbelLauncher({"--headless", "--seconds", "3", "--module-id", "NOPE122_00"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("NOPE122_00"), std::string::npos) << run.err;
}

} // namespace
