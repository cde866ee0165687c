// Runs verbel-host as a user would: its options, the content folder's errors
// and a headless run of the bundled story's first module.
#include "programs/ProgramRunSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace programtest;

ProgramRun verbelHost(const std::vector<std::string>& args) { return runBuiltProgram("verbel-host", args); }

int countOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(VerbelHost, HelpListsItsOptions) {
    ProgramRun run = verbelHost({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    std::string all;
    for (const auto& line : run.out) all += line + "\n";
    for (const char* option : {"--content DIR", "--headless", "--seconds S", "--input FILE", "--help"})
        EXPECT_NE(all.find(option), std::string::npos) << option;
}

TEST(VerbelHost, AContentFolderMissingOrWithoutConfigEndsWithOneLineAndStatus2) {
    const ScratchDir empty;
    struct Case {
        std::string folder;
        std::string says;
    };
    const Case cases[] = {{"/no/such/folder", "does not exist"}, {empty.path().string(), "has no config.xml"}};
    for (const auto& c : cases) {
        ProgramRun run = verbelHost({"--content", c.folder, "--headless", "--seconds", "1"});
        EXPECT_EQ(run.exitCode, 2) << c.folder;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.err.rfind("verbel-host: content folder " + c.folder, 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST(VerbelHost, AConfigXmlThatCannotBeReadEndsWithOneLineNamingIt) {
    const ScratchDir dir;
    testsupport::writeBytes(dir.path() / "config.xml", "<VerbelWeb>\n<oops>\n");
    ProgramRun run = verbelHost({"--content", dir.path().string(), "--headless", "--seconds", "1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("cannot parse \"config.xml\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;
}

TEST(VerbelHost, TheBundledStoryStartsItsTitlePageHeadlessWithNoFileMissing) {
    ProgramRun run = verbelHost({"--headless", "--seconds", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    // The host engine, then the title page's own engine.
    EXPECT_EQ(countOf(run.out, "########## ENGINE INITIALISED ##########"), 2);
    EXPECT_EQ(countOf(run.out, "TE00 = Lila et Caramel"), 1);
    EXPECT_EQ(countOf(run.out, "[object MediaSwf] destroy REC122_00_LOAD_BAR"), 1);
    for (const auto& line : run.out) {
        EXPECT_EQ(line.find("ioError"), std::string::npos) << line;
        EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
    }
}

// The welcome comment shows its subtitle in the band at the foot of the
// page, above the page's drawing, and takes it away at its end.
TEST(VerbelHost, TheTitlePagesWelcomeShowsItsSubtitleAboveThePageUntilItEnds) {
    const ScratchDir dir;
    struct Shot {
        double seconds;
        bool band;
    };
    for (const Shot shot : {Shot{5, true}, Shot{19, false}}) {
        SCOPED_TRACE(shot.seconds);
        const fs::path file = dir.path() / "shot.png";
        ProgramRun run = verbelHost({"--headless", "--seconds", std::to_string(shot.seconds), "--screenshot", file});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        Png png(file);
        ASSERT_TRUE(png.ok());
        // The band's light text over its dark ground, across the foot of the page.
        int light = 0;
        for (int y = 545; y < 598; ++y)
            for (int x = 0; x < 800; ++x) {
                const std::uint32_t c = png.rgb(x, y);
                if ((c >> 16 & 0xFF) > 0xE0 && (c >> 8 & 0xFF) > 0xE0 && (c & 0xFF) > 0xE0) ++light;
            }
        if (shot.band) {
            EXPECT_GT(light, 1000);
        } else {
            EXPECT_LT(light, 50);
        }
    }
}

} // namespace
