// A runtime's services are its own: what one runtime registered, installed
// or set is not seen by the next one in the same process.
#include "support/TestRuntime.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/display/TextField.h"
#include "platform/core/runtime/Trace.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundMixer.h"
#include "platform/movie/MovieFonts.h"
#include "platform/render/CairoRenderService.h"
#include "platform/render/FontRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace platform;

namespace {

// The width of one line in `font`, not embedded: what fontconfig makes of the name.
double widthIn(const std::string& font) {
    // The field is not told which runtime to use, so the result depends on the runtime alive at
    // the call. Call it inside the scope of the runtime under test.
    auto tf = std::make_shared<TextField>();
    TextFormat f;
    f.font = font;
    f.size = 20;
    tf->setDefaultTextFormat(f);
    tf->setText("Isolated runtimes");
    return tf->textWidth();
}

TEST(RuntimeServices, TwoRuntimesInOneProcessDoNotSeeEachOthersState) {
    std::vector<std::string> firstTrace;
    // Held past the first runtime's end. If the service were freed, a new one could get the same
    // address and the inequality check below would mean nothing.
    std::shared_ptr<FontService> firstFonts;
    double aliasedWidth = 0, monoWidth = 0;
    {
        TestRuntime first({FIXTURES_DIR, 800, 600, 24});
        firstFonts = first.services().sharedFonts();
        ASSERT_TRUE(firstFonts->registerFont({"Isolated Face", "Liberation Mono", ""}));
        aliasedWidth = widthIn("Isolated Face");
        monoWidth = widthIn("Liberation Mono");
        first.services().movieFonts().add({{"Movie Face", "DejaVu Sans"}});
        SoundMixer::setSoundTransform(first, {0.25, 0});
        first.device().setCursor(CursorKind::Hand);
        // The sink keeps a reference to firstTrace, which is declared outside the block and so
        // outlives the runtime that owns the sink.
        first.services().setTrace(std::make_shared<FunctionTraceSink>([&](const std::string& line) { firstTrace.push_back(line); }));
        trace("said in the first");
    }
    // An assertion, because if the alias had not worked here, its absence in the second runtime
    // would prove nothing.
    ASSERT_NEAR(aliasedWidth, monoWidth, 0.01) << "the alias works in the runtime that made it";
    EXPECT_EQ(firstTrace, std::vector<std::string>{"said in the first"});

    TestRuntime second({FIXTURES_DIR, 800, 600, 24});
    std::shared_ptr<FontService> fonts = second.services().sharedFonts();
    EXPECT_NE(fonts, firstFonts);
    EXPECT_FALSE(fonts->isRegistered("Isolated Face"));
    // The name is now unknown and is laid out in some other face, so the line must differ by more
    // than one unit from the monospaced width.
    EXPECT_GT(std::abs(widthIn("Isolated Face") - monoWidth), 1) << "the first runtime's alias is not seen";
    EXPECT_TRUE(second.services().movieFonts().all().empty());
    EXPECT_DOUBLE_EQ(SoundMixer::soundTransform(second).volume, 1);
    EXPECT_NE(dynamic_cast<HeadlessDevice&>(second.device()).cursor, CursorKind::Hand);
    TraceCapture captured;
    trace("said in the second");
    EXPECT_TRUE(captured.contains("said in the second")) << "without a sink of its own, the process's trace";
    // Still the one line from the first runtime: the second trace did not reach the old sink.
    EXPECT_EQ(firstTrace.size(), 1u);
}

TEST(RuntimeServices, ATraceFromAnotherThreadGoesToTheProcessSinkNotTheRuntimes) {
    TestRuntime rt({FIXTURES_DIR, 800, 600, 24});
    std::vector<std::string> own; // only the frame loop's thread may write here
    rt.services().setTrace(std::make_shared<FunctionTraceSink>([&](const std::string& line) { own.push_back(line); }));
    TraceCapture process;
    // Joined before the loop traces, so the two lines cannot race. The exact comparison of own
    // below then also shows that the worker's line is absent from it.
    std::thread([] { trace("said on a worker"); }).join();
    trace("said on the loop");
    EXPECT_EQ(own, std::vector<std::string>{"said on the loop"});
    EXPECT_TRUE(process.contains("said on a worker"));
}

} // namespace
