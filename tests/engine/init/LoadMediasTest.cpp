/*
 * Runs the start-up step that reads a data file's resources, registers them as media and preloads
 * the marked ones. Each test passes resources as text to MediaRun::run(), which builds the
 * configuration and executes the command, then steps frames until COMPLETE has been sent.
 * Registration is done when run() returns, while loads start in later frames, as many per frame as
 * a time budget permits. Missing sound files are used on purpose: each failed load leaves one
 * trace line, which lets the tests count the loads started in each frame. `loadedBytes` follows
 * progress as a percentage and reaches 100 even when loads fail.
 */
#include "support/TestRuntime.h"
#include "engine/EngineTestSupport.h"

#include "engine/config/Config.h"
#include "engine/config/DataFiles.h"
#include "engine/errors/GameEngineError.h"
#include "engine/init/commands/LoadMedias.h"
#include "engine/managers/MediasManager.h"
#include "engine/medias/MediaImage.h"
#include "engine/medias/MediaSon.h"
#include "engine/medias/MediaSwf.h"
#include "engine/medias/MediaVideo.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace enginetest;
using engine::Config;
using engine::LoadMedias;

namespace {

// A media step on a data file given as text, in module "REC122_02".
struct MediaRun {
    // Declared first so that it is destroyed last, after the command, the configuration and the
    // media manager that was built on it.
    TestRuntime rt{{kStartupRoot, 800, 600, 24}};
    platform::TraceCapture traces;
    std::shared_ptr<TestApp> app = makeLoneCapsule();
    std::shared_ptr<Config> config = std::make_shared<Config>();
    std::shared_ptr<LoadMedias> command;
    bool completed = false;

    // A null clock means the command is built without one and uses its default. The configuration
    // is filled in before execute(), and the COMPLETE handler is attached before it too, so no
    // completion can be missed.
    void run(const std::string& resources, double budget = 10, LoadMedias::Clock clock = nullptr) {
        const std::string text = "<VerbelWeb><Resources>" + resources + "</Resources></VerbelWeb>";
        auto parsed = engine::parseDataFile(text, "inline.xml");
        // A failed ASSERT leaves only this function, not the calling test, which would go on with
        // a half-built configuration.
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        config->XmlConfig = parsed.xml;
        config->context = rootContext(app, "DATA/REC122/REC122_02/");
        config->context->externConfig = std::make_shared<engine::HostConfig>();
        config->context->externConfig->loaderOptimization = budget;
        config->APP = app;
        config->modulePath = "DATA/REC122/REC122_02";
        config->moduleName = "REC122_02";
        // Created before the command executes, so a test can still inspect the manager after
        // execute() has thrown.
        config->mediasManager = std::make_shared<engine::MediasManager>(rt);
        command = clock ? std::make_shared<LoadMedias>(clock) : std::make_shared<LoadMedias>();
        command->on(platform::Event::COMPLETE, [this](platform::Event&) { completed = true; });
        command->execute(nullptr, config);
    }

    // One frame, then the completions it queued.
    void frame() {
        rt.runFrames(1);
        rt.drainCompletions();
    }

    engine::MediaPtr media(size_t i) const { return config->mediasManager->medias().at(i); }
};

// MediaRun is kept apart from the GoogleTest fixture so that one test can also create several
// independent runs.
class MediaStep : public ::testing::Test, public MediaRun {};

TEST_F(MediaStep, RegistersTheDirectResourcesInDocumentOrder) {
    // Only direct resources of ResourcesZip count, so the vignette, the loading animation and the
    // commented-out element are left out. The rest mixes path forms, version values, an unknown
    // type, a repeated id and odd spellings of `preload`.
    run(R"(
      <Vignette><Resource id="VGT_REC122_02" src="v.jpg" type="jpg" preload="true"/></Vignette>
      <AnimChargement><Resource id="C_SWF_REC122_02" src="c.movie" type="swf" preload="true"/></AnimChargement>
      <ResourcesZip>
        <Resource id="M0" src="a.movie" type="swf"/>
        <!-- <Resource id="GONE" src="g.movie" type="swf" preload="true"/> -->
        <Resource id="M1" src="b.movie" type="swf" asVersion="0"/>
        <Resource id="M2" src="RUBRIQUE/_COMMUN/c.movie" type="swf" asVersion="3"/>
        <Resource id="M3" src="DATA/_COMMUN/d.movie" type="swf" asVersion="3.7"/>
        <Resource id="M4" src="e.movie" type="swf" asVersion="abc"/>
        <Resource id="X" src="x.gif" type="gif" preload="true"/>
        <Resource id="S0" src="s.mp3" type="mp3" preload="TRUE"/>
        <Resource id="M0" src="second.movie" type="swf" preload="yes"/>
        <Resource id="I0" src="i.png" type="png"/>
        <Resource id="V0" src="v.flv" type="flv" preload="1"/>
      </ResourcesZip>)");

    struct Expected {
        const char* id;
        const char* type;
        const char* path;
        double asVersion; // movies only
    };
    // A plain source is put under the module's folder, "RUBRIQUE/" becomes the parent
    // "DATA/REC122/", and a source starting with "DATA/" is kept. For movies a missing, zero or
    // unreadable version gives 2, and 3.7 is cut to 3.
    const std::vector<Expected> expected = {
        {"M0", "swf", "DATA/REC122/REC122_02/a.movie", 2},   {"M1", "swf", "DATA/REC122/REC122_02/b.movie", 2},
        {"M2", "swf", "DATA/REC122/_COMMUN/c.movie", 3},     {"M3", "swf", "DATA/_COMMUN/d.movie", 3},
        {"M4", "swf", "DATA/REC122/REC122_02/e.movie", 2},   {"S0", "mp3", "DATA/REC122/REC122_02/s.mp3", 0},
        {"I0", "png", "DATA/REC122/REC122_02/i.png", 0},     {"V0", "flv", "DATA/REC122/REC122_02/v.flv", 0}};
    ASSERT_EQ(config->mediasManager->medias().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        auto m = media(i);
        EXPECT_EQ(m->id, expected[i].id);
        EXPECT_EQ(m->type, expected[i].type);
        EXPECT_EQ(m->nodexml().attribute("id").value(), std::string(expected[i].id));
        if (auto swf = std::dynamic_pointer_cast<engine::MediaSwf>(m)) {
            EXPECT_EQ(swf->path, expected[i].path);
            EXPECT_EQ(swf->asVersion, expected[i].asVersion);
        }
    }
    // Index 5 is S0, the sound; 6 and 7 are the image and the video. Their order also shows that
    // the refused entries between them take no place.
    EXPECT_EQ(std::dynamic_pointer_cast<engine::MediaSon>(media(5))->path, expected[5].path);
    EXPECT_NE(std::dynamic_pointer_cast<engine::MediaImage>(media(6)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<engine::MediaVideo>(media(7)), nullptr);

    // A second resource with a taken id is refused, and traced naming it.
    EXPECT_EQ(config->mediasManager->getMedias("M0"), media(0));
    EXPECT_TRUE(traces.contains("LoadMedias: media id \"M0\" is given twice in the data file of module REC122_02; "
                                "the second one (second.movie) is refused"));
    EXPECT_TRUE(traces.contains("unknown media type \"gif\" for media \"X\""));
    // "TRUE" and "1" do not mark a media for preloading, and neither the unknown type nor the
    // refused duplicate gets into the list.
    EXPECT_TRUE(command->mediaToInit().empty());

    // The element copy does not follow later changes to the document.
    config->XmlConfig->select_node("//Resource[@id='M1']").node().attribute("src").set_value("changed");
    EXPECT_EQ(media(1)->nodexml().attribute("src").value(), std::string("b.movie"));

    // Nothing to preload: done on the next frame, loadedBytes untouched until start-up ends.
    EXPECT_FALSE(completed);
    frame();
    EXPECT_TRUE(completed);
    EXPECT_EQ(config->loadedBytes, 0);
}

// Builds n preloaded sounds whose files do not exist. Each one fails with its own trace line as
// soon as it is tried, which makes a load visible without real audio.
std::string sounds(int n, const char* prefix = "S") {
    std::string out = "<ResourcesZip>";
    for (int i = 0; i < n; ++i)
        out += "<Resource id=\"" + std::string(prefix) + std::to_string(i) + "\" src=\"missing" + std::to_string(i) +
               ".mp3\" type=\"mp3\" preload=\"true\"/>";
    return out + "</ResourcesZip>";
}

// The budget, the simulated cost of one clock reading and the number of loads expected in each
// frame.
struct PacingCase {
    double budget;
    double clockStep; // how far the budget clock moves on each reading
    int media;
    std::vector<int> startsPerFrame;
    friend void PrintTo(const PacingCase& c, std::ostream* os) {
        *os << "budget " << c.budget << ", step " << c.clockStep << ", " << c.media << " media";
    }
};

class PreloadPacing : public MediaStep, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(PreloadPacing, StartsAtLeastOneLoadPerFrameAndMoreWhileTheBudgetLasts) {
    const auto& c = GetParam();
    auto clock = std::make_shared<double>(0);
    // The clock returns the current value and then moves on, so time passes only when the command
    // reads it and the result does not depend on the machine.
    run(sounds(c.media), c.budget, [clock, step = c.clockStep] {
        const double now = *clock;
        *clock += step;
        return now;
    });
    // Counts over the whole run; the loop takes the difference between frames to get the loads of
    // one frame.
    auto started = [&] {
        int n = 0;
        for (const auto& line : traces.lines())
            if (line.rfind("The sound could not be loaded: ", 0) == 0) ++n;
        return n;
    };
    int before = 0;
    std::vector<int> perFrame;
    // The limit of 20 frames turns a step that never completes into a failed check instead of an
    // endless loop.
    while (!completed && perFrame.size() < 20) {
        frame();
        const int now = started();
        // Completion comes in a frame after the last loads, so that frame is not recorded. Until
        // then progress is the share of loads done: after the first frame of 3 out of 7 it is
        // about 42.86.
        if (!completed) {
            perFrame.push_back(now - before);
            EXPECT_DOUBLE_EQ(config->loadedBytes, 100.0 * now / c.media);
        }
        before = now;
    }
    EXPECT_EQ(perFrame, c.startsPerFrame);
    EXPECT_TRUE(completed);
    EXPECT_EQ(config->loadedBytes, 100);
}

// With budget 2 and step 1, the time elapsed after each load is 1, 2 and 3; loading goes on while
// it does not exceed 2, so a frame starts 3 loads and 7 media take 3, 3 and 1. With budget 0 the
// first load already exceeds it, yet one still starts, or the step would never end. A clock that
// stands still lets all 4 go in one frame.
INSTANTIATE_TEST_SUITE_P(Budgets, PreloadPacing,
                         ::testing::Values(PacingCase{0, 0.5, 5, {1, 1, 1, 1, 1}},
                                           PacingCase{2, 1, 7, {3, 3, 1}},
                                           PacingCase{10, 0, 4, {4}}));

// Loads started per frame until the step completes.
std::vector<int> startsPerFrame(MediaRun& r, int media) {
    int before = 0;
    std::vector<int> perFrame;
    // Same counting as in the parameterised test, but usable on a run that is not a fixture.
    while (!r.completed && perFrame.size() < 20) {
        r.frame();
        int now = 0;
        for (const auto& line : r.traces.lines())
            if (line.rfind("The sound could not be loaded: ", 0) == 0) ++now;
        if (!r.completed) perFrame.push_back(now - before);
        before = now;
    }
    EXPECT_EQ(before, media);
    return perFrame;
}

TEST(PreloadBudget, ReadsTheRuntimesClockWhichStandsStillHeadless) {
    // Headless the clock does not move within a frame: however slow the
    // machine, a budget of 0 lets every load start in the first frame, and
    // two runs trace the same lines.
    std::vector<std::string> firstTrace;
    // The second run repeats the first with a fresh runtime, so equal traces show that nothing
    // depends on real time.
    for (int run = 0; run < 2; ++run) {
        MediaRun r;
        r.run(sounds(100), 0);
        EXPECT_EQ(startsPerFrame(r, 100), std::vector<int>{100});
        if (run == 0)
            firstTrace = r.traces.lines();
        else
            EXPECT_EQ(r.traces.lines(), firstTrace);
    }
    // A clock source that moves within the frame (the window's real time) paces the loads.
    MediaRun r;
    auto clock = std::make_shared<double>(0);
    // Set before run(), since the command given no clock reads the runtime's. The lambda returns
    // the value after adding 1, but only differences matter, so the counts are the same 3, 3 and 1
    // as with a step of 1 above.
    r.rt.setClockSource([clock] { return *clock += 1; });
    r.run(sounds(7), 2);
    EXPECT_EQ(startsPerFrame(r, 7), (std::vector<int>{3, 3, 1}));
}

TEST_F(MediaStep, AFailedPreloadIsTracedWithItsFileAndCountedAsDone) {
    run(sounds(3));
    // The loads start and fail in the first frame; the step completes in the second.
    frame();
    frame();
    EXPECT_TRUE(completed);
    EXPECT_EQ(config->loadedBytes, 100);
    const auto lines = traces.lines();
    // Both parts are sought in a single line, so that the id and the file of one failure are seen
    // to belong together.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("media S1 could not be loaded - ") != std::string::npos &&
               line.find("DATA/REC122/REC122_02/missing1.mp3") != std::string::npos;
    })) << testing::PrintToString(lines);
    EXPECT_FALSE(media(1)->isReady);
    // A media that failed to load stays registered; only its isReady flag tells it apart.
    EXPECT_EQ(config->mediasManager->medias().size(), 3u);
}

TEST_F(MediaStep, APreloadedImageThatCannotBeReadIsTracedWithItsFileAndCountedAsDone) {
    run("<ResourcesZip>"
        "<Resource id=\"I_LOST\" src=\"lost.png\" type=\"png\" preload=\"true\"/>"
        "<Resource id=\"I_RED\" src=\"I_REC122_02_RED.png\" type=\"png\" preload=\"true\"/>"
        "</ResourcesZip>");
    // The number of frames is left open up to 5, because this test is about the outcome and not
    // the pacing.
    for (int i = 0; i < 5 && !completed; ++i) frame();
    EXPECT_TRUE(completed);
    EXPECT_EQ(config->loadedBytes, 100);
    EXPECT_TRUE(traces.contains("media I_LOST could not be loaded - ")) << testing::PrintToString(traces.lines());
    EXPECT_TRUE(traces.contains("DATA/REC122/REC122_02/lost.png"));
    // One failure does not hold back the next media: the second image still becomes ready.
    EXPECT_FALSE(media(0)->isReady);
    EXPECT_TRUE(media(1)->isReady);
}

TEST_F(MediaStep, APreloadedVideoCountsAsLoadedWithoutWaitingForItsFile) {
    // A video opens when it plays: its preload is done at once, the file
    // missing or not. A preload that opened the file would fail on it (and
    // be traced); one that waited for it would count later than this frame.
    run("<ResourcesZip>"
        "<Resource id=\"V_FILM\" src=\"film.flv\" type=\"flv\" preload=\"true\"/>"
        "</ResourcesZip>");
    frame();
    EXPECT_EQ(config->loadedBytes, 100);
    frame();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(traces.contains("media V_FILM could not be loaded")) << testing::PrintToString(traces.lines());
}

TEST_F(MediaStep, ASecondPreloadedResourceWithATakenIdIsRefusedAndStartUpCompletes) {
    run("<ResourcesZip>"
        "<Resource id=\"S\" src=\"one.mp3\" type=\"mp3\" preload=\"true\"/>"
        "<Resource id=\"S\" src=\"two.mp3\" type=\"mp3\" preload=\"true\"/>"
        "</ResourcesZip>");
    // The refused resource must not be queued either. Two entries for one registered media would
    // make the step wait for, or count, a load that has no media of its own.
    EXPECT_EQ(command->mediaToInit(), std::vector<std::string>{"S"});
    EXPECT_EQ(config->mediasManager->medias().size(), 1u);
    for (int i = 0; i < 3 && !completed; ++i) frame();
    EXPECT_TRUE(completed);
    EXPECT_EQ(config->loadedBytes, 100);
    EXPECT_TRUE(traces.contains("media id \"S\" is given twice in the data file of module REC122_02; the second one "
                                "(two.mp3) is refused"));
}

// A data file repeating one preloaded sound 20,000 times took 7.2 GB: the
// count of resources is bounded before any is registered.
TEST_F(MediaStep, ADataFileOfTooManyResourcesIsRefusedBeforeAnyIsRegistered) {
    try {
        // One resource above the limit. The exception leaves through run(), and the manager,
        // already created there, is checked for being empty.
        run(sounds(int(LoadMedias::kMaxResources) + 1));
        FAIL() << "accepted";
    } catch (const engine::GameEngineError& e) {
        EXPECT_STREQ(e.what(), "media of module REC122_02: the data file holds 1001 resources, more than 1000");
    }
    EXPECT_TRUE(config->mediasManager->medias().empty());
}

// Resources naming one sound file share its one decoding: the file is read
// once for all of them.
TEST_F(MediaStep, ResourcesNamingOneSoundFileDecodeItOnce) {
    std::string resources = "<ResourcesZip>";
    // The files end in .wav while the type says "mp3": the type attribute decides that these
    // become sounds, not the file's extension.
    for (int i = 0; i < 50; ++i)
        resources += "<Resource id=\"S" + std::to_string(i) + "\" src=\"B_REC122_02_TICK.wav\" type=\"mp3\" preload=\"true\"/>";
    run(resources + "</ResourcesZip>");
    for (int i = 0; i < 5 && !completed; ++i) frame();
    ASSERT_TRUE(completed);
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(media(i)->isReady) << i;
    // Asking again for the same path returns the shared sound instead of decoding another one.
    auto shared = config->mediasManager->soundFiles()->sound("DATA/REC122/REC122_02/B_REC122_02_TICK.wav");
    EXPECT_TRUE(shared->loaded()) << "the one sound the media hold";
    // The 50 media and the local variable each hold one reference. A reference kept by the
    // collection of sound files itself would make it 52, and the sound would then outlive its
    // media.
    EXPECT_EQ(shared.use_count(), 50 + 1);
}

TEST_F(MediaStep, ACommandDroppedBeforeItEndsStopsQuietly) {
    // A clock fixed at 0 never exceeds the budget of 0, so all three loads start in the first
    // frame and completion would follow in the next.
    run(sounds(3), 0, [] { return 0.0; });
    frame();
    // The last owner lets go between the loads and the completion. Work still queued for later
    // frames must not reach the destroyed command.
    command.reset();
    frame();
    frame();
    EXPECT_FALSE(completed);
}

} // namespace
