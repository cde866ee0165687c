// Runs the movie-view program as a user would and reads what it prints.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int exitCode = -1;
    std::vector<std::string> out;
    std::string err;
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The environment of this process with `changes` applied ("NAME=value" sets,
// "NAME" alone removes).
std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool changed = false;
        for (const auto& c : changes) changed |= c.substr(0, c.find('=')) == name;
        if (!changed) env.push_back(entry);
    }
    for (const auto& c : changes)
        if (c.find('=') != std::string::npos) env.push_back(c);
    return env;
}

// Runs movie-view with `args`, no shell involved, in this process's
// environment with `envChanges` applied.
ProgramRun movieView(const std::vector<std::string>& args, const std::vector<std::string>& envChanges = {}) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("movie-view-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path outPath = dir / "out.txt", errPath = dir / "err.txt";
    const std::string program = BIN_DIR "/movie-view";
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> env = environmentWith(envChanges);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    ProgramRun run;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.err = "cannot start " + program;
        return run;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(readFile(outPath));
    for (std::string line; std::getline(lines, line);) run.out.push_back(line);
    run.err = readFile(errPath);
    return run;
}

TEST(MovieView, TheDemoPlaysItsScenesInOrderAndStopsAtTheEnd) {
    ProgramRun run = movieView({CONTENT_DIR "/demo/demo.movie", "--headless", "--frames", "120", "--trace"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_FALSE(run.out.empty());
    const std::regex line("frame ([0-9]+) label (\\S+)");
    std::vector<std::string> scenes;
    int previous = 0;
    for (const auto& l : run.out) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, line)) << l;
        EXPECT_EQ(std::stoi(m[1]), previous + 1) << "each frame entered is printed once, in order";
        previous = std::stoi(m[1]);
        if (scenes.empty() || scenes.back() != m[2]) scenes.push_back(m[2]);
    }
    EXPECT_EQ(run.out.front(), "frame 1 label INTRO");
    EXPECT_EQ(scenes, (std::vector<std::string>{"INTRO", "WALK", "END"}));
    EXPECT_EQ(run.out.back(), "frame 120 label END");

    // Played longer, it rests on its last frame.
    ProgramRun longer = movieView({CONTENT_DIR "/demo/demo.movie", "--headless", "--frames", "200", "--trace"});
    EXPECT_EQ(longer.out, run.out);
}

// Which timeline is traced (the root, or its first child clip) and that
// nothing is printed without --trace: tests/regression/root-timeline,
// first-child-clip and quiet-without-trace.

TEST(MovieView, BadInputGivesOneLineNamingTheFileAndExitCodeOne) {
    struct Case {
        std::vector<std::string> args;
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
        SCOPED_TRACE(tc.named);
        ProgramRun run = movieView(tc.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(run.err.rfind("movie-view: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.substr(0, run.err.find('\n')).find(tc.named), std::string::npos) << run.err;
    }
}

TEST(MovieView, ASoundPlaysWithTheMovieAndAMissingOneOnlyTraces) {
    ProgramRun run = movieView(
        {CONTENT_DIR "/demo/demo.movie", "--sound", "narration.mp3", "--headless", "--frames", "48", "--trace"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("could not be loaded"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.size(), 48u);

    ProgramRun missing = movieView(
        {CONTENT_DIR "/demo/demo.movie", "--sound", "nowhere.mp3", "--headless", "--frames", "48", "--trace"});
    EXPECT_EQ(missing.exitCode, 0) << missing.err;
    EXPECT_NE(missing.err.find("nowhere.mp3"), std::string::npos) << missing.err;
    EXPECT_EQ(missing.out, run.out);
}

TEST(MovieView, HelpPrintsTheUsageOnStandardOutput) {
    ProgramRun run = movieView({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.front(), "usage: movie-view FILE [options]");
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
    for (std::string line; std::getline(lines, line);) n += line.rfind("movie-view: ", 0) == 0;
    return n;
}

TEST(MovieView, AWindowPlaysTheSameFramesAndSaysOnceWhenThereIsNoSound) {
    const std::vector<std::string> args{CONTENT_DIR "/demo/demo.movie", "--frames", "3", "--trace"};
    std::vector<std::string> headlessArgs = args;
    headlessArgs.push_back("--headless");
    ProgramRun headless = movieView(headlessArgs);
    ASSERT_EQ(headless.out.size(), 3u);

    // SDL's window without a screen, and an audio driver that does not exist.
    ProgramRun window = movieView(args, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=no-such-driver"});
    EXPECT_EQ(window.exitCode, 0) << window.err;
    EXPECT_EQ(window.out, headless.out);
    EXPECT_EQ(window.err.rfind("movie-view: no sound device (", 0), 0u) << window.err;
    EXPECT_NE(window.err.find("), the story plays silent\n"), std::string::npos) << window.err;
    EXPECT_EQ(programLines(window.err), 1) << window.err;

    // No display at all: one line, then the same frames headless.
    ProgramRun noDisplay = movieView(args, {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(noDisplay.exitCode, 0) << noDisplay.err;
    EXPECT_EQ(noDisplay.out, headless.out);
    EXPECT_EQ(noDisplay.err.rfind("movie-view: no display available, playing headless", 0), 0u) << noDisplay.err;
    EXPECT_EQ(programLines(noDisplay.err), 1) << noDisplay.err;
}

} // namespace
