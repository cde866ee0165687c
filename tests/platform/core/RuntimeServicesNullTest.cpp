// A runtime nobody wired runs on the null services: each one answers, none
// is missing, and setting null puts a service back on its null object.
#include "platform/core/display/Bitmap.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/display/TextField.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/core/services/PrintJob.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace platform;

namespace {

// The width is that of the longest line: three characters at 10 * 0.55 give 16.5. The height
// counts lines: two at 10 * 1.2 give 24.
TEST(RuntimeServicesNull, TextIsMeasuredRoughlyByTheNullRenderer) {
    Runtime rt;
    auto tf = std::make_shared<TextField>();
    TextFormat f;
    f.size = 10;
    tf->setDefaultTextFormat(f);
    tf->setText("abc\nhé"); // "é" is one character of two bytes
    EXPECT_DOUBLE_EQ(tf->textWidth(), 3 * 10 * 0.55);
    EXPECT_DOUBLE_EQ(tf->textHeight(), 2 * 10 * 1.2);
    EXPECT_EQ(tf->numLines(), 2);
    tf->setText("");
    EXPECT_DOUBLE_EQ(tf->textWidth(), 0);
}

TEST(RuntimeServicesNull, DrawingIntoABitmapFailsWithAnError) {
    // Not used by name, but while it lives it is the current runtime, the one the bitmap finds
    // without a renderer.
    Runtime rt;
    auto bitmap = std::make_shared<BitmapData>(4, 4);
    Sprite source;
    // Caught by hand so that the message can be compared as well as the type; FAIL covers the case
    // where nothing is thrown.
    try {
        bitmap->draw(source, Matrix{}, false);
        FAIL() << "drawn without a renderer";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "BitmapData.draw: the runtime has no renderer");
    }
}

TEST(RuntimeServicesNull, EachServiceAnswersAndNullPutsItBack) {
    Runtime rt;
    RuntimeServices& s = rt.services();
    EXPECT_FALSE(s.fonts().registerFont("Anything"));
    EXPECT_TRUE(s.fonts().registeredFonts().empty());
    // The mapping is refused without an error: zero comes back and the list stays empty.
    EXPECT_EQ(s.movieFonts().add({{"Movie Face", "DejaVu Sans"}}), 0);
    EXPECT_TRUE(s.movieFonts().all().empty());
    s.audio().stopAll();
    EXPECT_NE(dynamic_cast<HeadlessDevice*>(&s.device()), nullptr);
    {
        // The block ends this capture before the sinks are switched below.
        TraceCapture traces;
        EXPECT_EQ(s.printJobs().start("job"), nullptr);
        EXPECT_TRUE(traces.contains("PrintJob: no print service, the job is refused"));
    }

    std::vector<std::string> own;
    // While this sink is set, traced lines go to it and land in `own`.
    s.setTrace(std::make_shared<FunctionTraceSink>([&](const std::string& line) { own.push_back(line); }));
    trace("to the runtime's sink");
    s.setTrace(nullptr);
    TraceCapture process;
    trace("to the process");
    // Comparing the whole vector also shows that the second line no longer reached the old sink.
    EXPECT_EQ(own, std::vector<std::string>{"to the runtime's sink"});
    EXPECT_TRUE(process.contains("to the process"));

    s.setRenderer(nullptr);
    s.setDevice(nullptr);
    // The getters return references, so null is replaced by a null object. A cast of the address
    // gives a null pointer when the type is wrong, where a reference cast would throw.
    EXPECT_NE(dynamic_cast<NullRenderService*>(&s.renderer()), nullptr);
    EXPECT_NE(dynamic_cast<HeadlessDevice*>(&s.device()), nullptr);
}

} // namespace
