// Runs verbel-host as a user would: its options, the content folder's errors
// and a headless run of the bundled story's first module.
#include "programs/ProgramRunSupport.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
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

// The line starts with the file and what is wrong with it; the engine's own
// error stays in the trace as it was.
TEST(VerbelHost, AConfigXmlThatCannotBeParsedEndsWithOneLineNamingItsPathAndPlace) {
    const ScratchDir dir;
    testsupport::writeBytes(dir.path() / "config.xml", "<VerbelWeb>\n  <oops>\n</VerbelWeb>\n");
    ProgramRun run = verbelHost({"--content", dir.path().string(), "--headless", "--seconds", "1", "--trace"});
    EXPECT_EQ(run.exitCode, 1);
    const std::string file = fs::canonical(dir.path() / "config.xml").string();
    // The program's lines (a sanitizer build adds its own summary after them).
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1),
              "verbel-host: " + file + ": line 3, column 3: Start-end tags mismatch\n");
    EXPECT_EQ(run.err.find("\nverbel-host: "), std::string::npos) << run.err;
    EXPECT_EQ(countOf(run.out, "ERROR GameEngineError: config file not found, check localConfig.xml or "
                               "_config.APP.configXMLPath : cannot parse \"config.xml\": Start-end tags mismatch at "
                               "line 3, column 3"),
              1);
}

// Without --trace nothing is printed on standard output; --trace-file
// writes the same trace into a file.
TEST(VerbelHost, TheTraceGoesToStandardOutputOnlyWithTraceAndIntoAFileWithTraceFile) {
    const ScratchDir dir;
    ProgramRun quiet = verbelHost({"--headless", "--seconds", "2"});
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_TRUE(quiet.out.empty());
    EXPECT_TRUE(quiet.err.empty()) << quiet.err;
    ProgramRun traced = verbelHost({"--headless", "--seconds", "2", "--trace"});
    ASSERT_EQ(traced.exitCode, 0) << traced.err;
    EXPECT_GT(traced.out.size(), 100u);
    const fs::path file = dir.path() / "trace.txt";
    ProgramRun toFile = verbelHost({"--headless", "--seconds", "2", "--trace-file", file.string()});
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_TRUE(toFile.out.empty());
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, traced.out);
    ProgramRun nowhere = verbelHost({"--headless", "--seconds", "1", "--trace-file", (dir.path() / "no/t.txt").string()});
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_NE(nowhere.err.find("no/t.txt"), std::string::npos) << nowhere.err;
}

// Broken files of the title page's module, each in a copy of the bundled
// content: every error reaches standard error on one line naming the file,
// and a headless run whose story could not start exits 1. (A number that is
// none used to become not-a-number with nothing said; the story still starts.)
TEST(VerbelHost, BrokenModuleFilesEachGiveALineNamingTheFile) {
    const std::string module = "DATA/REC122/REC122_00/";
    const std::string dataFile = module + "XML_REC122_00.xml";
    const std::string movie = module + "A_REC122_00/A_REC122_00.movie";
    auto replaceIn = [](const fs::path& file, const std::string& from, const std::string& to) {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        testsupport::writeBytes(file, text);
    };
    struct Case {
        const char* what;
        std::function<void(const fs::path& root)> breakIt;
        std::vector<std::string> lines; // what each line of standard error holds, in order
        int exitCode;
    };
    const std::vector<Case> cases = {
        {"a missing data file", [&](const fs::path& root) { fs::remove(root / dataFile); },
         {dataFile + ": cannot read"}, 1},
        {"a broken movie", [&](const fs::path& root) { testsupport::writeBytes(root / movie, "<movie><oops"); },
         {"medium A_REC122_00_A_REC122_00: " + movie + ":1: malformed XML",
          "has no main movie A_REC122_00 (" + movie + " did not load)"},
         1},
        {"an unknown media type",
         [&](const fs::path& root) {
             replaceIn(root / dataFile, R"(src="B_REC122_00/REC122_00_MU.mp3" type="mp3")",
                       R"(src="B_REC122_00/REC122_00_MU.mp3" type="ogx")");
         },
         {"the data file of module REC122_00: unknown media type \"ogx\" for media \"B_REC122_00_MU\""}, 0},
        {"an absurd number",
         [&](const fs::path& root) { replaceIn(root / dataFile, R"(width="800")", R"(width="-1e309")"); },
         {dataFile + ": line 5, column 5: <ModuleInfo> width \"-1e309\" is not a number"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchDir dir;
        fs::copy(CONTENT_DIR, dir.path(), fs::copy_options::recursive);
        c.breakIt(dir.path());
        ProgramRun run = verbelHost({"--content", dir.path().string(), "--headless", "--seconds", "6"});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_TRUE(run.out.empty());
        std::vector<std::string> lines;
        std::istringstream err(run.err);
        // The program's lines (a sanitizer build adds its own summary after them).
        for (std::string line; std::getline(err, line);)
            if (line.rfind("verbel-host: ", 0) == 0) lines.push_back(line);
        ASSERT_EQ(lines.size(), c.lines.size()) << run.err;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].rfind("verbel-host: ", 0), 0u) << lines[i];
            EXPECT_NE(lines[i].find(c.lines[i]), std::string::npos) << lines[i];
        }
    }
}

TEST(VerbelHost, TheBundledStoryStartsItsTitlePageHeadlessWithNoFileMissing) {
    ProgramRun run = verbelHost({"--headless", "--seconds", "3", "--trace"});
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
