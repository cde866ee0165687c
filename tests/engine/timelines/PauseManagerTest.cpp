/*
 * Checks how a pause manager stops the clips and sounds of a running engine and starts them again.
 * A sleep walks the display tree, or the subtree of a given clip, marks the clips it stops as
 * paused in their attachments and lists them; a wake plays the listed clips. The paused mark is
 * shared through the clip, so several managers can overlap without taking each other's clips.
 * Sounds other than the music are paused too, unless the manager is told to leave them alone.
 */
#include "engine/timelines/PauseManager.h"

#include "engine/SoundTestSupport.h"
#include "engine/timelines/ClipAttachments.h"
#include "engine/timelines/TimelineManager.h"
#include "engine/typeargument/CommentObject.h"
#include "engine/typeargument/NoiseObject.h"
#include "platform/core/CoreTestSupport.h"

using engine::ClipAttachments;
using engine::PauseManager;
using platform::MovieClipPtr;

namespace {

// Starts the sound module before each test and offers clips, layers, managers and sounds to build
// a scene from.
class Pause : public soundtest::SoundModule {
protected:
    // Shared by the managers a test makes. A clip added here belongs to a timeline, and a sleep
    // passes over it.
    engine::TimelineManagerPtr registry = std::make_shared<engine::TimelineManager>();
    engine::MediaSonPtr comment, noise;

    void SetUp() override { start(); }

    // A clip of ten frames named `name` in `parent`, playing.
    MovieClipPtr clipIn(const platform::ContainerPtr& parent, const std::string& name) {
        auto clip = coretest::Timeline(10).clip();
        clip->setName(name);
        parent->addChild(clip);
        return clip;
    }
    platform::ContainerPtr layer(const std::string& name) { return config().layers.at(name); }
    // Each call makes a separate manager over the same engine and registry, which lets a test
    // stack two pauses.
    std::shared_ptr<PauseManager> manager(bool pauseSounds = true, bool holdPlayingOnly = false) {
        return std::make_shared<PauseManager>(started->engine, registry, pauseSounds, holdPlayingOnly);
    }
    // Starts one sound of each kind, then lets 100 ms pass so that they are under way before a
    // test pauses them. The comment must not run out before the test checks it, so keep any added
    // time short.
    void startSounds() {
        platform::Record music{{"code", "MU"}};
        engine().playMusic(music);
        engine::NoiseObject n;
        n.code = "B_AMB";
        // Enough loops to keep the noise sounding for the whole test.
        n.loops = 9999;
        noise = engine().playNoise(n);
        engine::CommentObject c;
        c.code = "00";
        comment = engine().playComment(c);
        advanceBy(100);
    }
    // Names of the clips in the manager's list, in list order. The list holds weak pointers, and
    // clips that no longer exist are left out.
    std::vector<std::string> held(const PauseManager& m) {
        std::vector<std::string> names;
        for (const auto& w : *m.nonStoppedMovies)
            if (auto c = w.lock()) names.push_back(c->name());
        return names;
    }
    // Looks with find(), not of(), so that asking does not attach a record to the clip. A clip
    // without a record counts as not paused.
    static bool paused(const MovieClipPtr& clip) {
        auto a = ClipAttachments::find(*clip);
        return a && a->paused;
    }
    // Does nothing when called: for the sleep, only the presence of a handler matters.
    static platform::Function handler() {
        return [](const platform::List&) { return platform::Value(); };
    }
};

TEST_F(Pause, SleepStopsExactlyTheEligibleClipsAndTheSoundsButTheMusicAndWakeRestartsThem) {
    auto story = clipIn(layer("content"), "STORY");
    auto inner = clipIn(story, "INNER");
    auto waiting = clipIn(layer("content"), "WAITING"); // a timeline holds it at its stop
    waiting->stop();
    registry->addMovie(waiting);
    auto rolling = clipIn(layer("content"), "SAC_01");
    ClipAttachments::of(*rolling)->assign({{"onRollOver", handler()}});
    auto piece = clipIn(layer("content"), "PIECE_01");
    ClipAttachments::of(*piece)->assign({{"onMouseDown", handler()}, {"onMouseUp", handler()}});
    auto pressOnly = clipIn(layer("content"), "WEMPO");
    ClipAttachments::of(*pressOnly)->assign({{"onPress", handler()}});
    auto standing = clipIn(layer("content"), "STANDING"); // at its last frame by its own stop
    standing->gotoAndStop(10);
    auto menu = clipIn(layer("menu"), "MENU_REC");
    startSounds();
    rt.runFrames(2);

    auto m = manager();
    m->sleepMovie();
    // The list follows the walk: a parent comes before its child, siblings come in the order they
    // were added, and the content layer comes before the menu. STANDING is in it although it was
    // already stopped, because this manager does not hold playing clips only.
    EXPECT_EQ(held(*m), (std::vector<std::string>{"STORY", "INNER", "WEMPO", "STANDING", "MENU_REC"}));
    for (const auto& c : {story, inner, pressOnly, standing, menu}) {
        EXPECT_FALSE(c->isPlaying()) << c->name();
        EXPECT_TRUE(paused(c)) << c->name();
    }
    // Clips with roll or drag handlers go on; the registered one is not touched.
    EXPECT_TRUE(rolling->isPlaying());
    EXPECT_TRUE(piece->isPlaying());
    EXPECT_FALSE(paused(waiting));
    EXPECT_FALSE(comment->isPlaying());
    EXPECT_FALSE(noise->isPlaying());
    EXPECT_TRUE(config().MusiqueFond->isPlaying());

    const int storyFrame = story->currentFrame();
    rt.runFrames(3);
    EXPECT_EQ(story->currentFrame(), storyFrame);
    const double commentAt = comment->position();

    m->wakeMovie();
    for (const auto& c : {story, inner, pressOnly, standing, menu}) {
        EXPECT_TRUE(c->isPlaying()) << c->name();
        EXPECT_FALSE(paused(c)) << c->name();
    }
    EXPECT_FALSE(waiting->isPlaying());
    EXPECT_TRUE(comment->isPlaying());
    // The comment goes on from where it was paused instead of starting over.
    EXPECT_NEAR(comment->position(), commentAt, 1);
    EXPECT_TRUE(noise->isPlaying());
    rt.runFrames(1);
    EXPECT_EQ(story->currentFrame(), storyFrame + 1);
    EXPECT_EQ(standing->currentFrame(), 1); // played on from its last frame
}

// The option the story modules use: a clip that stands still is not held,
// so the wake leaves it where it stood.
TEST_F(Pause, AManagerThatHoldsPlayingClipsOnlyLeavesAStandingClipStanding) {
    auto story = clipIn(layer("content"), "STORY");
    auto standing = clipIn(story, "STANDING");
    standing->gotoAndStop(10);
    auto m = manager(true, true);
    m->sleepMovie();
    EXPECT_EQ(held(*m), std::vector<std::string>{"STORY"});
    EXPECT_FALSE(paused(standing));
    m->wakeMovie();
    EXPECT_TRUE(story->isPlaying());
    EXPECT_FALSE(standing->isPlaying());
    EXPECT_EQ(standing->currentFrame(), 10);
}

TEST_F(Pause, TheMenuPauseAndTheHostSleepStackAndTheSoundsWaitForTheFirstWake) {
    auto story = clipIn(layer("content"), "STORY");
    auto other = clipIn(layer("content"), "OTHER");
    startSounds();

    // The first manager takes STORY and the sounds. The second one then finds STORY marked as
    // paused and lists OTHER alone, so its wake can release neither STORY nor the sounds.
    auto menuPause = manager();
    menuPause->sleepMovie(story);
    auto hostSleep = manager();
    hostSleep->sleepMovie();
    EXPECT_EQ(held(*hostSleep), std::vector<std::string>{"OTHER"});

    hostSleep->wakeMovie();
    EXPECT_TRUE(other->isPlaying());
    EXPECT_FALSE(story->isPlaying());
    EXPECT_FALSE(comment->isPlaying()); // still held by the menu's pause

    menuPause->wakeMovie();
    EXPECT_TRUE(story->isPlaying());
    EXPECT_TRUE(comment->isPlaying());
    EXPECT_TRUE(noise->isPlaying());
}

TEST_F(Pause, ASleepOnAGivenClipStopsItAndWhatIsUnderItOnly) {
    auto story = clipIn(layer("content"), "STORY");
    auto inner = clipIn(story, "INNER");
    auto sibling = clipIn(layer("content"), "SIBLING");
    // With pauseSounds false, neither the sleep nor the wake touches the sounds.
    auto m = manager(false);
    startSounds();
    m->sleepMovie(story);
    EXPECT_EQ(held(*m), (std::vector<std::string>{"STORY", "INNER"}));
    EXPECT_TRUE(sibling->isPlaying());
    // A manager that leaves the sounds alone.
    EXPECT_TRUE(comment->isPlaying());
    EXPECT_TRUE(noise->isPlaying());
    EXPECT_FALSE(engine().pausedAllSoundsExceptMusic());
    m->wakeMovie();
    EXPECT_TRUE(inner->isPlaying());
}

// A second sleep before the wake keeps what the first one holds (those clips
// are marked paused and skipped by the walk): the wake restarts them all.
TEST_F(Pause, ASecondSleepOnOneManagerKeepsTheClipsOfTheFirst) {
    auto first = clipIn(layer("content"), "FIRST");
    startSounds();
    auto m = manager();
    m->sleepMovie();
    // Added after the first sleep, so it is still playing when the second one walks the tree and
    // is appended behind FIRST.
    auto second = clipIn(layer("content"), "SECOND");
    m->sleepMovie();
    EXPECT_EQ(held(*m), (std::vector<std::string>{"FIRST", "SECOND"}));

    m->wakeMovie();
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_TRUE(comment->isPlaying());

    // A second wake plays the same clips again; the sounds resume once only.
    first->stop();
    // The sounds are paused here directly on the engine, not by the manager. Its sleep was already
    // answered by the first wake, so the next wake leaves them paused, though it still plays the
    // clips in its list.
    engine().pauseAllSoundsExceptMusic();
    m->wakeMovie();
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FALSE(comment->isPlaying());

    // A sleep after the wake starts a new list.
    engine().wakeAllSoundsExceptMusic();
    // FIRST leaves the stage but stays alive through the local pointer. Were the old list carried
    // over, held() would still name it.
    layer("content")->removeChild(first);
    m->sleepMovie();
    EXPECT_EQ(held(*m), std::vector<std::string>{"SECOND"});
}

TEST_F(Pause, AWakeWithoutASleepDoesNothing) {
    auto story = clipIn(layer("content"), "STORY");
    // Stopped by hand, so a wake that played clips it never held would show here.
    story->stop();
    startSounds();
    manager()->wakeMovie();
    EXPECT_FALSE(story->isPlaying());
    EXPECT_TRUE(comment->isPlaying());
}

} // namespace
