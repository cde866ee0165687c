// The shared driver: its command line, input scripts and the headless play
// loop that every program runs on.
#include "support/TestRuntime.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/display/Sprite.h"
#include "platform/driver/Driver.h"
#include "platform/driver/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Describes a program with one option and one kind of argument of its own. Both handlers write
// through references into the caller's variables, which must outlive the parse; positional
// arguments add up if the same vector is used for several parses.
ProgramUsage sample(std::vector<std::string>& positional, std::string& root) {
    return {"sample", "FILE", "", {{"--root", "DIR", "a root", [&root](const std::string& v) { root = v; }}},
            [&positional](const std::string& a) { positional.push_back(a); }};
}

TEST(CommandLine, ReadsTheSharedOptionsAndTheProgramsOwn) {
    std::vector<std::string> positional;
    std::string root;
    DriverOptions o = parseCommandLine(sample(positional, root), {"a.movie", "--headless", "--frames", "12", "--trace",
                                                                  "--root", "r", "--screenshot", "s.png", "--input",
                                                                  "i.txt"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_TRUE(o.trace);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.input, "i.txt");
    EXPECT_EQ(root, "r");
    EXPECT_EQ(positional, std::vector<std::string>{"a.movie"});
    EXPECT_EQ(parseCommandLine(sample(positional, root), {"--seconds", "2.5"}).seconds, 2.5);
    // Help wins over the unknown option after it: the parse returns with help set instead of
    // throwing.
    EXPECT_TRUE(parseCommandLine(sample(positional, root), {"--help", "--no-such"}).help);

    const std::string usage = usageText(sample(positional, root));
    for (const char* flag : {"--root DIR", "--headless", "--frames N", "--seconds S", "--screenshot FILE", "--trace",
                             "--input FILE", "--help"})
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

TEST(CommandLine, RefusesWhatItCannotFollow) {
    std::vector<std::string> positional;
    std::string root;
    // Besides malformed values, the table holds options that lack their value, one of them the
    // program's own, and a pair that excludes itself: frames and seconds both limit the play, so
    // giving both is refused.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "many"}, {"--frames", "-1"},  {"--seconds", "soon"}, {"--seconds", "inf"},
        {"--frames"},         {"--bogus"},         {"--root"},            {"--frames", "2", "--seconds", "1"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        EXPECT_THROW(parseCommandLine(sample(positional, root), args), UsageError);
    }
}

TEST(InputScript, ReadsTimedPointerAndKeyInput) {
    // Thirteen lines give eleven inputs, as the comment line and the blank one count for nothing.
    // The text also covers a comment behind an input, a fractional time, a CRLF line end and two
    // inputs at the same time, which is allowed.
    InputScript s = InputScript::parse("# a tap, then the back key\n"
                                       "0 move 10 20\n"
                                       "1200 press 400 300   # on the button\n"
                                       "1250.5 release 400 300\r\n"
                                       "\n"
                                       "2000 key Escape\n"
                                       "2000 key A\n"
                                       "2100 key F12\n"
                                       "3000 deactivate\n"
                                       "4000 activate\n"
                                       "4100 key Ctrl+Alt+S\n"
                                       "4200 key Shift+Tab\n"
                                       "4300 alert\n",
                                       "taps.txt");
    const auto& in = s.inputs();
    ASSERT_EQ(in.size(), 11u);
    // Letter codes follow one another from A, and S is 18 places after it.
    EXPECT_EQ(in[8].keyCode, Keyboard::A + 18);
    EXPECT_TRUE(in[8].modifiers.ctrl && in[8].modifiers.alt && !in[8].modifiers.shift);
    EXPECT_TRUE(in[9].modifiers.shift && !in[9].modifiers.ctrl);
    EXPECT_FALSE(in[4].modifiers.ctrl || in[4].modifiers.alt || in[4].modifiers.shift);
    EXPECT_EQ(in[10].kind, ScriptedInput::Kind::AlertButton);
    EXPECT_EQ(in[6].kind, ScriptedInput::Kind::Deactivate);
    EXPECT_EQ(in[7].kind, ScriptedInput::Kind::Activate);
    EXPECT_EQ(in[1].kind, ScriptedInput::Kind::Press);
    EXPECT_DOUBLE_EQ(in[1].timeMs, 1200);
    EXPECT_DOUBLE_EQ(in[1].x, 400);
    EXPECT_DOUBLE_EQ(in[2].timeMs, 1250.5);
    // Escape in a script arrives as the back key.
    EXPECT_EQ(in[3].keyCode, Keyboard::BACK);
    EXPECT_EQ(in[4].keyCode, Keyboard::A);
    // The script names the key with a capital, but no Shift is held, so the character is the
    // lowercase one.
    EXPECT_EQ(in[4].charCode, unsigned('a'));
    EXPECT_EQ(in[5].keyCode, Keyboard::F1 + 11);
}

TEST(InputScript, AMalformedLineIsAnErrorNamingTheFileAndLine) {
    struct Case {
        const char* text;
        // The beginning of the expected message, not all of it. Some cases give just file and
        // line, which is enough to check that the right line is blamed.
        const char* message;
    };
    const Case cases[] = {
        {"10 move 1 2\nsoon press 1 2\n", "s.txt:2:"},
        {"10 press 1\n", "s.txt:1: press needs a point"},
        {"10 key Hyper\n", "s.txt:1: unknown key \"Hyper\""},
        {"10 key Ctrl+\n", "s.txt:1: unknown key \"Ctrl+\""},
        {"10 key Ctrl+Hyper\n", "s.txt:1: unknown key \"Ctrl+Hyper\""},
        {"10 jump 1 2\n", "s.txt:1: unknown input \"jump\""},
        {"10 deactivate now\n", "s.txt:1: deactivate takes nothing more"},
        {"10 alert OK\n", "s.txt:1: alert takes nothing more"},
        {"100 move 1 2\n50 move 1 2\n", "s.txt:2: the times go back"},
        {"-5 move 1 2\n", "s.txt:1:"},
        {"10\n", "s.txt:1: a time without an input"},
        {"10 move nan 2\n", "s.txt:1:"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.text);
        try {
            InputScript::parse(tc.text, "s.txt");
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // test for a prefix.
            EXPECT_EQ(std::string(e.what()).rfind(tc.message, 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(InputScript::read("/nonexistent/script.txt"), std::runtime_error);
}

// A broken script's bytes are shown escaped: a NUL does not cut the line.
TEST(InputScript, AnErrorShowsTheWordsOfTheLineEscaped) {
    using namespace std::string_literals;
    // Text and message are std::string, and the s suffix on the literals keeps their full length;
    // without it "pr\0ess" would end at the NUL and the case would test something else.
    const struct {
        std::string text, message;
    } cases[] = {
        {"10 pr\0ess 1 2\n"s,
         "s.txt:1: unknown input \"pr\\0ess\" (press, release, move, key, deactivate, activate or alert)"},
        {"10 key \x1b[2J\n", "s.txt:1: unknown key \"\\x1B[2J\""},
        {"1\0\xff move 1 2\n"s, "s.txt:1: \"1\\0\\xFF\" is no time in milliseconds (0 to 86400000)"},
    };
    for (const auto& tc : cases) {
        try {
            InputScript::parse(tc.text, "s.txt");
            ADD_FAILURE() << "no error: " << tc.message;
        } catch (const std::runtime_error& e) {
            // Compares the whole message, unlike the prefix test above, so that words cut off
            // behind a NUL would show up.
            EXPECT_EQ(std::string(e.what()), tc.message);
        }
    }
}

// The backend is built from the runtime, so rt has to stay declared before it.
struct Play : ::testing::Test {
    TestRuntime rt{{FIXTURES_DIR, 800, 600, 25}}; // 40 ms a frame
    HeadlessBackend backend{rt};
};

TEST_F(Play, ScriptedInputArrivesAtItsTimeBetweenTheFrames) {
    auto button = std::make_shared<Sprite>();
    button->graphics().beginFill(0x3366CC);
    button->graphics().drawRect(0, 0, 100, 100);
    button->graphics().endFill();
    rt.stage()->addChild(button);
    std::vector<std::string> log;
    button->on(MouseEvent::MOUSE_DOWN, [&](Event&) { log.push_back("down at " + std::to_string(rt.getTimer())); });
    button->on(MouseEvent::CLICK, [&](Event&) { log.push_back("click at " + std::to_string(rt.getTimer())); });
    rt.stage()->on(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        log.push_back("key " + std::to_string(static_cast<KeyboardEvent&>(e).keyCode()));
    });

    // With frames at 40, 80, 120 and 160 ms, the press at 50 and the release at 130 both fall
    // between two frames. The handlers must read the input's own time from the clock and not that
    // of the next frame. The key shares its time with the release and follows it as written.
    InputScript input = InputScript::parse("50 press 10 10\n130 release 10 10\n130 key Enter\n", "s");
    std::vector<long long> frames;
    // Plays ten frames and returns how many were played; the callback runs once for each, and sees
    // the count already raised, from 1 to 10.
    EXPECT_EQ(play(rt, backend, input, {10}, [&] { frames.push_back(rt.frameCount()); }), 10);
    EXPECT_EQ(log, (std::vector<std::string>{"down at 50", "click at 130", "key 13"}));
    EXPECT_EQ(frames, (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Ten frames of 40 ms end at 400, so stopping the clock at 50 and 130 for the input has not
    // shifted the frames.
    EXPECT_DOUBLE_EQ(rt.now(), 400);
}

TEST_F(Play, PlaysUntilATimeOfTheClock) {
    PlayLimit limit;
    // The limit is a time of the runtime's clock: 1000 ms at 40 ms a frame makes 25 frames. The
    // script is empty, so no input interferes.
    limit.untilMs = 1000;
    EXPECT_EQ(play(rt, backend, *std::make_unique<InputScript>(), limit), 25);
    EXPECT_DOUBLE_EQ(rt.now(), 1000);
}

} // namespace
