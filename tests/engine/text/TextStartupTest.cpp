/*
 * Starts a whole engine on the texts module and checks what the start leaves behind: styles,
 * registered fonts, texts and the subtitle band. The trace is captured from before the start, so
 * the same run also proves the order of the loading steps, by comparing the positions of their
 * trace lines.
 */
#include "support/TestRuntime.h"
#include "engine/TextsEngineTest.h"

#include "engine/managers/StyleManager.h"
#include "engine/managers/TexteManager.h"
#include "engine/text/Subtitles.h"
#include "engine/Context.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

using namespace enginetest;
using platform::Value;

namespace {

// Index of the first line that contains the fragment, or lines.size() when none does. That value
// is below no other result, so a step missing from the trace fails an EXPECT_LT in which it stands
// on the left.
size_t indexOf(const std::vector<std::string>& lines, const std::string& fragment) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(fragment) != std::string::npos) return i;
    return lines.size();
}

class TextStartup : public ::testing::Test {
protected:
    // Members are built in this order, so the capture is already listening when the test body
    // starts the engine.
    TestRuntime rt{{kTextsRoot, 800, 600, 24}};
    platform::TraceCapture traces;
};

} // namespace

TEST_F(TextStartup, FillsTheStylesFontsTextsAndSubtitleBandInOrder) {
    auto app = makeLoneCapsule();
    auto s = startEngine(rootContext(app, kTextsModule));
    ASSERT_EQ(s->readyCalls, 1);
    const auto& config = *s->engine->config();

    ASSERT_TRUE(config.styleManager);
    EXPECT_EQ(config.styleManager->getStyle("LM00", "LM")->get("fontSize"), Value(28));
    // Fonts: one file per name, those found registered, a missing one skipped.
    auto& registry = config.context->runtime().services().fonts();
    EXPECT_TRUE(registry.isRegistered("Comic Sans MS"));
    EXPECT_TRUE(registry.isRegistered("KidPrintMT"));
    EXPECT_FALSE(registry.isRegistered("Font-Name 2!"));
    EXPECT_TRUE(traces.contains("ioErrorHandler: ")) << "the missing font file is traced";
    // The file name is the font name without its hyphen, space and exclamation mark: "Font-Name
    // 2!" is looked for as FontName2.font.
    EXPECT_TRUE(traces.contains("DATA/REC122/REC122_00/fonts/FontName2.font"));

    ASSERT_TRUE(config.texteManager);
    EXPECT_EQ(config.texteManager->medias().size(), 8u);
    EXPECT_EQ(config.texteManager->getTexteByID("LM00"), "Le poney§au pré");

    // The band sits in the "subtitles" layer, switched by subtitlesOn.
    ASSERT_TRUE(config.subtitlesBloc);
    EXPECT_EQ(config.subtitlesBloc->container()->parent(), config.layers.at("subtitles"));
    EXPECT_EQ(config.subtitlesBloc->visible(), config.subtitlesOn);
    EXPECT_FALSE(config.subtitlesBloc->popupContainer()->visible());

    // Steps in order; the check lists every text in load order.
    const auto lines = traces.lines();
    const size_t styles = indexOf(lines, "LoadStyles TIMER"), fonts = indexOf(lines, "LoadFonts TIMER"),
                 textes = indexOf(lines, "LoadTextes TIMER"), band = indexOf(lines, "setSubtitles TIMER"),
                 check = indexOf(lines, "########## CHECK ##########"), te00 = indexOf(lines, "TE00 = Le galop"),
                 st = indexOf(lines, "REC122_00_00 = Il était une fois"),
                 done = indexOf(lines, "########## ENGINE INITIALISED ##########");
    EXPECT_LT(styles, fonts);
    // indexOf gives the first match, so this line speaks for the first font read to its end.
    EXPECT_LT(indexOf(lines, "completeHandler: "), textes) << "fonts are read before the texts";
    EXPECT_LT(fonts, textes);
    EXPECT_LT(textes, band);
    EXPECT_LT(band, check);
    EXPECT_LT(check, te00);
    EXPECT_LT(te00, st);
    EXPECT_LT(st, done);
}
