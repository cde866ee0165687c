// Runs the movie-view program as a user would and reads what it prints.
#include "programs/ProgramRunSupport.h"

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace programtest;

// Returns only once the program has ended, so `out` and `err` are complete.
ProgramRun movieView(const std::vector<std::string>& args, const std::vector<std::string>& envChanges = {}) {
    return runBuiltProgram("movie-view", args, envChanges);
}

TEST(MovieView, TheDemoPlaysItsScenesInOrderAndStopsAtTheEnd) {
    ProgramRun run = movieView({CONTENT_DIR "/demo/demo.movie", "--headless", "--frames", "120", "--trace"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // front() and back() below need at least one line, and the loop would pass over an empty
    // output without a failure.
    ASSERT_FALSE(run.out.empty());
    // regex_match has to match the whole line, so anything else printed on standard output fails
    // the test too.
    const std::regex line("frame ([0-9]+) label (\\S+)");
    std::vector<std::string> scenes;
    int previous = 0;
    for (const auto& l : run.out) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, line)) << l;
        EXPECT_EQ(std::stoi(m[1]), previous + 1) << "each frame entered is printed once, in order";
        previous = std::stoi(m[1]);
        // Only a change of label is added, so frames labelled INTRO, INTRO, WALK give INTRO, WALK.
        // A scene that came back later would be listed again and break the comparison below.
        if (scenes.empty() || scenes.back() != m[2]) scenes.push_back(m[2]);
    }
    EXPECT_EQ(run.out.front(), "frame 1 label INTRO");
    EXPECT_EQ(scenes, (std::vector<std::string>{"INTRO", "WALK", "END"}));
    EXPECT_EQ(run.out.back(), "frame 120 label END");
}

// That it rests on its last frame when played longer (tests/regression/demo-scenes),
// which timeline is traced (the root, or its first child clip) and that
// nothing is printed without --trace: tests/regression/root-timeline,
// first-child-clip and quiet-without-trace.

TEST(MovieView, BadInputGivesOneLineNamingTheFileAndExitCodeOne) {
    struct Case {
        std::vector<std::string> args;
        // Text that the first line of the error output must contain.
        std::string named;
    };
    const Case cases[] = {
        {{FIXTURES_DIR "/movies/malformed.movie", "--headless"}, "malformed.movie:7:"},
        {{FIXTURES_DIR "/movies/badimage.movie", "--headless"}, "images/broken.png"},
        {{FIXTURES_DIR "/movies/nothing-here.movie", "--headless"}, "nothing-here.movie"},
        {{FIXTURES_DIR "/movies/valid.movie", "--root", CONTENT_DIR, "--headless"}, "valid.movie"},
        {{FIXTURES_DIR "/movies/valid.movie", "--frames", "many"}, "\"many\""},
        {{}, "no movie file given"},
    };
    for (const auto& tc : cases) {
        // Adds the case to every failure in this round, including the checks that print no message
        // of their own.
        SCOPED_TRACE(tc.named);
        ProgramRun run = movieView(tc.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.err.rfind("movie-view: ", 0), 0u) << run.err;
        // Only the text before the first newline is searched, so a name that comes on a later line
        // does not count. Without a newline, find gives npos and substr takes everything.
        EXPECT_NE(run.err.substr(0, run.err.find('\n')).find(tc.named), std::string::npos) << run.err;
    }
}

TEST(MovieView, ASoundPlaysWithTheMovieAndAMissingOneOnlyTraces) {
    ProgramRun run = movieView(
        {CONTENT_DIR "/demo/demo.movie", "--sound", "narration.mp3", "--headless", "--frames", "48", "--trace"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The absence of the message is checked because the exit code cannot tell: the run with the
    // missing sound below exits with 0 as well.
    EXPECT_EQ(run.err.find("could not be loaded"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.size(), 48u);

    ProgramRun missing = movieView(
        {CONTENT_DIR "/demo/demo.movie", "--sound", "nowhere.mp3", "--headless", "--frames", "48", "--trace"});
    EXPECT_EQ(missing.exitCode, 0) << missing.err;
    EXPECT_NE(missing.err.find("nowhere.mp3"), std::string::npos) << missing.err;
    // The missing sound must not change, drop or delay a single printed frame.
    EXPECT_EQ(missing.out, run.out);
}

TEST(MovieView, HelpPrintsTheUsageOnStandardOutput) {
    ProgramRun run = movieView({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.front(), "usage: movie-view FILE [options]");
    // The output was split into lines; joining them lets one search per option cover the whole
    // usage.
    std::string all;
    for (const auto& l : run.out) all += l + "\n";
    for (const char* option : {"--root DIR", "--sound FILE", "--headless", "--frames N", "--seconds S",
                               "--screenshot FILE", "--trace", "--input FILE", "--help"})
        EXPECT_NE(all.find(option), std::string::npos) << option;
}

// The lines of `err` the program wrote (a sanitizer build adds its report).
int programLines(const std::string& err) {
    int n = 0;
    std::istringstream lines(err);
    // The comparison adds 1 for a line that starts with the program's prefix and 0 for any other.
    for (std::string line; std::getline(lines, line);) n += line.rfind("movie-view: ", 0) == 0;
    return n;
}

TEST(MovieView, AWindowPlaysTheSameFramesAndSaysOnceWhenThereIsNoSound) {
    const std::vector<std::string> args{CONTENT_DIR "/demo/demo.movie", "--frames", "3", "--trace"};
    // The two runs differ only in --headless and the environment, so their frames can be compared
    // line by line.
    std::vector<std::string> headlessArgs = args;
    headlessArgs.push_back("--headless");
    ProgramRun headless = movieView(headlessArgs);
    // Checked before it serves as the reference: otherwise two runs that both printed nothing
    // would agree.
    ASSERT_EQ(headless.out.size(), 3u);

    // SDL's window without a screen, and an audio driver that does not exist.
    ProgramRun window = movieView(args, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=no-such-driver"});
    EXPECT_EQ(window.exitCode, 0) << window.err;
    EXPECT_EQ(window.out, headless.out);
    // The reason between the parentheses is left open, so the start and the end of the message are
    // checked apart.
    EXPECT_EQ(window.err.rfind("movie-view: no sound device (", 0), 0u) << window.err;
    EXPECT_NE(window.err.find("), the story plays silent\n"), std::string::npos) << window.err;
    // Finding the message does not show that it came once; the count does, and it rules out other
    // messages from the program.
    EXPECT_EQ(programLines(window.err), 1) << window.err;

    // No display at all: one line, then the same frames headless.
    ProgramRun noDisplay = movieView(args, {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(noDisplay.exitCode, 0) << noDisplay.err;
    EXPECT_EQ(noDisplay.out, headless.out);
    EXPECT_EQ(noDisplay.err.rfind("movie-view: no display available, playing headless", 0), 0u) << noDisplay.err;
    // A count of one also means that this run, having turned headless, says nothing about a sound
    // device.
    EXPECT_EQ(programLines(noDisplay.err), 1) << noDisplay.err;
}

} // namespace
