/*
 * Drives a host frame by frame through module changes and checks what its listeners, display
 * layers, media store and journal show. A change is announced inside the changeModule call itself,
 * while loading and starting need played frames, so the tests assert announcements at once and
 * wait with playUntil or open for the rest. The journal shared with the fixture capsules gathers
 * lines such as "start", "sleep", "wake" and "destroy", and comparing the whole list checks the
 * order as well as the events. Failures come back in two ways: as an exception from changeModule,
 * or later as an ERROR event on the host.
 */
#include "hosting/HostingTestSupport.h"

#include "engine/managers/MediasManager.h"
#include "hostforapp/HostEvent.h"
#include "hostforapp/Main.h"
#include "platform/core/display/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace hostingtest;
using hostforapp::HostEvent;
using platform::Event;

namespace {

// The bundled content, with the fixture capsule standing for the title page.
class BundledHost : public HostTest {
protected:
    // The base constructor runs first, so the runtime and the journal exist when the extra class
    // name is registered.
    BundledHost() : HostTest(CONTENT_DIR) { registerFixtureCapsule(rt.classes(), journal, "REC_00"); }
};

// Listeners get the base Event, so the cast finds the change record and gives null for an event of
// another type. The pointer is the shared record itself: what a listener sets on it is seen by the
// host.
engine::ModuleCallerParameterPtr changeOf(Event& e) {
    auto* event = dynamic_cast<HostEvent*>(&e);
    return event ? event->data() : nullptr;
}

// The data comparison is between pointers, not contents, so a clone that copied the record would
// fail here.
TEST(HostEvent, ACloneCarriesTheSameChangeRecord) {
    auto change = std::make_shared<engine::ModuleCallerParameter>(platform::Record{{"id", "REC122_01"}});
    HostEvent event(HostEvent::ON_MODULE_CHANGE, change, false, true);
    auto copy = std::dynamic_pointer_cast<HostEvent>(event.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->data(), change);
    EXPECT_TRUE(copy->cancelable());
    EXPECT_NE(event.toString().find("HostEvent"), std::string::npos);
    EXPECT_NE(event.toString().find("REC122_01"), std::string::npos);
}

TEST_F(BundledHost, TheHostStartsOnConfigXmlAndOpensTheTitlePageBehindTheAnimationAndTheBar) {
    startHost();
    ASSERT_EQ(layer("menu")->numChildren(), 1);
    EXPECT_STREQ(layer("menu")->getChildAt(0)->className(), "PAD");

    // Filled by reference from the listener. It is read right after changeModule with no frame
    // played, which holds only because the announcement is dispatched inside the call.
    engine::ModuleCallerParameterPtr first;
    host->on(HostEvent::ON_MODULE_CHANGE, [&](Event& e) { first = changeOf(e); });
    host->changeModule("REC122_00");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, "REC122_00");
    // With no active module there is nothing to complete the request from: codeRub, fromId and
    // type stay unset, numMod is 0 and fromNumMod is -1. The module number is not read from the
    // requested id either.
    EXPECT_FALSE(first->codeRub);
    EXPECT_EQ(first->numMod, 0);
    EXPECT_FALSE(first->fromId);
    EXPECT_EQ(first->fromNumMod, -1);
    EXPECT_TRUE(first->get("type").isAbsent());

    auto anims = layer("load_anim");
    // Both loading movies arrive over several frames, so the order of the layer's children is
    // checked only once the two are there.
    ASSERT_TRUE(playUntil([&] { return anims->numChildren() == 2; }));
    auto store = host->config()->mediasManager;
    // The host's store keeps the loading movies under the module id plus a suffix, which is how
    // each change finds its own pair.
    auto anim = std::dynamic_pointer_cast<engine::MediaSwf>(store->getMedias("REC122_00_LOAD_ANIM"));
    auto bar = std::dynamic_pointer_cast<engine::MediaSwf>(store->getMedias("REC122_00_LOAD_BAR"));
    ASSERT_TRUE(anim && bar);
    EXPECT_EQ(anims->getChildAt(0), anim->swf);
    EXPECT_EQ(anims->getChildAt(1), bar->swf); // the bar on top

    ASSERT_TRUE(playUntil([&] { return started("REC122_00"); }));
    EXPECT_EQ(journal->count("start REC122_00"), 1);
    // The loading movies leave both the display and the store once the module has started. An
    // entry left in the store would still be there when the same module is asked for again.
    EXPECT_EQ(anims->numChildren(), 0);
    EXPECT_EQ(store->getMedias("REC122_00_LOAD_ANIM"), nullptr);
    EXPECT_EQ(store->getMedias("REC122_00_LOAD_BAR"), nullptr);
    auto capsule = host->activeModule->swf();
    EXPECT_EQ(capsule->parent(), layer("content"));
    EXPECT_EQ(host->activeCapsule(), capsule);
    EXPECT_EQ(host->activeModule->mediaSwf()->swf, capsule);
    // The module folder: the resource's source without its last segment.
    EXPECT_EQ(capsule->config()->context->path, "DATA/REC122/REC122_00/");
    // The module slot exposes the capsule's own configuration, not the host's.
    EXPECT_EQ(host->activeModule->config(), capsule->config());
}

// Samples the bar after each frame and compares it with the progress of the capsule being loaded.
// The samples are then checked as a series.
TEST_F(HostTest, TheBarShowsThePreloadPercentage) {
    startHost();
    // No time for a second medium within a frame: one a frame, so the bar moves by steps.
    host->hostConfig->loaderOptimization = -1;
    host->changeModule("FIX001_02"); // 40 preloaded media
    std::vector<int> frames;
    // Progress at the previous sample. The bar may have been set before or after the loader
    // advanced within a frame, so both values are needed.
    double before = 0;
    while (!started("FIX001_02") && frames.size() < 400) {
        rt.runFrames(1);
        // Looked up again on each pass, because the bar enters the store some frames after the
        // request and leaves it when the module starts.
        auto bar = std::dynamic_pointer_cast<engine::MediaSwf>(
            host->config()->mediasManager->getMedias("FIX001_02_LOAD_BAR"));
        auto clip = bar && bar->swfContent ? platform::as<platform::MovieClip>(bar->swfContent->getChildByName("loadbar"))
                                           : nullptr;
        // The new capsule is the content layer's last child.
        auto content = layer("content");
        auto loading = content->numChildren() > 0 ? std::dynamic_pointer_cast<capsule::GameEngineCapsule>(
                                                        content->getChildAt(content->numChildren() - 1))
                                                  : nullptr;
        // Until the bar's clip, the new capsule and its configuration all exist there is nothing
        // to compare, so the frame gives no sample.
        if (!clip || !loading || !loading->config()) continue;
        // Despite its name, this value is used as a percentage here.
        const double now = loading->config()->loadedBytes;
        // The added 1 puts zero progress on frame 1. With 2.5 before and 5 now, frame 3 or frame 6
        // is accepted, and frame 4 is not.
        const int frame = clip->currentFrame();
        // The bar follows floor(loadedBytes + 1), read when the frame began or now.
        EXPECT_TRUE(frame == static_cast<int>(std::floor(before + 1)) || frame == static_cast<int>(std::floor(now + 1)))
            << frame << " for " << before << " then " << now;
        frames.push_back(frame);
        before = now;
    }
    ASSERT_TRUE(started("FIX001_02"));
    ASSERT_FALSE(frames.empty());
    // Equal neighbours count as sorted, so this only excludes a bar that goes back. The comparison
    // of last and first below excludes one that stands still.
    EXPECT_TRUE(std::is_sorted(frames.begin(), frames.end()));
    EXPECT_GT(frames.back(), frames.front()); // it moved while the module loaded
    EXPECT_EQ(layer("load_anim")->numChildren(), 0);
}

TEST_F(HostTest, AChangeIsAnnouncedFirstThenTheFirstModuleGoesWithItsEngineAndMedia) {
    startHost();
    open("FIX001_00");
    EXPECT_EQ(rt.stage()->frameRate(), 12); // no fps on the resource
    // Holding the capsule keeps it alive after the host lets go of it, so that its parent and its
    // store can still be inspected.
    auto first = host->activeModule->swf();
    // The movies are collected now because the module's store is empty once it is destroyed.
    std::vector<platform::DisplayObjectPtr> firstMovies;
    for (const auto& media : first->config()->mediasManager->medias())
        if (auto swf = std::dynamic_pointer_cast<engine::MediaSwf>(media)) firstMovies.push_back(swf->swf);
    // Without this, the loop over the movies further down could pass by having nothing to check.
    ASSERT_FALSE(firstMovies.empty());

    int heard = 0;
    // The listener runs in the middle of changeModule, so its checks describe the state before any
    // work of the change has begun. A failed ASSERT here leaves only the listener, not the test.
    host->on(HostEvent::ON_MODULE_CHANGE, [&](Event& e) {
        ++heard;
        auto change = changeOf(e);
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(change->id, "FIX001_01");
        EXPECT_EQ(change->fromId, "FIX001_00");
        EXPECT_EQ(change->get("type"), platform::Value("swf"));
        // Nothing loaded, made or destroyed yet.
        EXPECT_EQ(journal->made, 1);
        EXPECT_EQ(layer("load_anim")->numChildren(), 0);
        EXPECT_EQ(host->config()->mediasManager->getMedias("FIX001_01_LOAD_ANIM"), nullptr);
        EXPECT_EQ(journal->count("destroy FIX001_00"), 0);
    });
    // Only a number is given. The rest comes from the active module: FIX001_00 with numMod 1
    // becomes FIX001_01.
    host->changeModule(platform::Record{{"numMod", 1}});
    EXPECT_EQ(heard, 1);
    ASSERT_TRUE(playUntil([&] { return started("FIX001_01"); }));

    // The old module must be destroyed before the new one starts, so the two never run together.
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"start FIX001_00", "destroy FIX001_00", "start FIX001_01"}));
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_TRUE(first->config()->mediasManager->medias().empty());
    for (const auto& movie : firstMovies) EXPECT_EQ(movie->stage(), nullptr);
    EXPECT_EQ(layer("content")->numChildren(), 1);
    EXPECT_EQ(rt.stage()->frameRate(), 24); // fps="24"
}

// Asking for the module already running is a full change, not a shortcut: the capsule is destroyed
// and a new one is made.
TEST_F(HostTest, AChangeToTheActiveModuleReplacesItsCapsule) {
    startHost();
    open("FIX001_00");
    // Keeping this pointer also keeps the old object's address in use, so the inequality below
    // cannot fail by reuse of the memory.
    auto before = host->activeModule->swf();
    // The wait inside open also requires that no change is in progress. Checking the id alone
    // would succeed at once on the old capsule.
    open("FIX001_00");
    auto after = host->activeModule->swf();
    EXPECT_NE(before, after);
    EXPECT_EQ(journal->count("destroy FIX001_00"), 1);
    EXPECT_EQ(journal->count("start FIX001_00"), 2);
    EXPECT_EQ(host->activeModule->mediaSwf()->swf, after);
    EXPECT_EQ(before->parent(), nullptr);
}

// A listener can stop a change through the event or through the record. The module that asked then
// sleeps until the host is unpaused.
TEST_F(HostTest, ACancelledChangePutsTheAskingModuleToSleepAsAPauseDoes) {
    startHost();
    open("FIX001_00");
    struct Case {
        const char* how;
        std::function<void(Event&)> listener;
        bool goesOn;
    };
    // The flag in the record counts only as a boolean: true cancels, while the text "true" lets
    // the change go on.
    const Case cases[] = {
        {"preventDefault", [](Event& e) { e.preventDefault(); }, false},
        {"ANNULATION true", [](Event& e) { changeOf(e)->set("ANNULATION", platform::Value(true)); }, false},
        {"ANNULATION as text", [](Event& e) { changeOf(e)->set("ANNULATION", platform::Value("true")); }, true},
    };
    for (const auto& c : cases) {
        journal->lines.clear();
        // The handler is kept so that it can be removed after the request. Otherwise the listeners
        // of the cancelling cases would still be there for the last case, which must go on.
        auto handler = host->on(HostEvent::ON_MODULE_CHANGE, c.listener);
        // Number 0 asks for FIX001_00, the active module itself, so the case that goes on ends
        // where the next one could begin.
        host->changeModule(platform::Record{{"numMod", 0}});
        host->removeEventListener(HostEvent::ON_MODULE_CHANGE, handler);
        // Read before any frame is played: a cancelled request leaves no change in progress, an
        // accepted one does.
        EXPECT_EQ(host->changing(), c.goesOn) << c.how;
        if (c.goesOn) {
            ASSERT_TRUE(playUntil([&] { return started("FIX001_00"); })) << c.how;
            continue;
        }
        EXPECT_EQ(journal->lines, std::vector<std::string>{"sleep FIX001_00"}) << c.how;
        EXPECT_TRUE(host->isPaused) << c.how;
        // Waking the module proves that the sleep was an ordinary pause. It also resets the host
        // for the next case, since pausing a paused host writes no "sleep" line.
        host->pause(false);
        EXPECT_EQ(journal->lines, (std::vector<std::string>{"sleep FIX001_00", "wake FIX001_00"})) << c.how;
    }
}

// The journal gains a line only when the state really changes, so repeated calls with the same
// value are silent.
TEST_F(HostTest, PauseSleepsAndWakesTheActiveModuleOnce) {
    startHost();
    host->pause(true); // no module yet: only the state
    EXPECT_TRUE(host->isPaused);
    open("FIX001_00"); // ready while the host is paused: it starts asleep
    EXPECT_TRUE(host->isPaused);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"start FIX001_00", "sleep FIX001_00"}));
    // From the sleeping start, the calls give wake, sleep, nothing, wake. The two calls without
    // argument then toggle: sleep, wake.
    host->pause(false);
    host->pause(true);
    host->pause(true);
    host->pause(false);
    host->pause();
    host->pause();
    EXPECT_EQ(journal->lines,
              (std::vector<std::string>{"start FIX001_00", "sleep FIX001_00", "wake FIX001_00", "sleep FIX001_00",
                                        "wake FIX001_00", "sleep FIX001_00", "wake FIX001_00"}));
}

// These failures come while the previous module is still in place, so the host keeps that same
// capsule instead of loading it again.
TEST_F(HostTest, AModuleThatCannotStartLeavesThePreviousOneRunningAndSaysWhy) {
    startHost();
    open("FIX001_00");
    auto running = host->activeModule->swf();
    std::vector<std::string> errors;
    host->on(platform::ErrorEvent::ERROR, [&](Event& e) { errors.push_back(dynamic_cast<platform::ErrorEvent&>(e).text()); });
    struct Case {
        const char* id;
        std::vector<std::string> says;
    };
    // Each case lists fragments that the one error text must contain: the module id and a hint at
    // the cause.
    const Case cases[] = {
        {"FIX001_08", {"FIX001_08", "XML_FIX001_08.xml"}},               // no data file
        {"FIX001_09", {"FIX001_09", "localConfig.xml", "line 2"}},        // a broken pointer file
        {"FIX001_10", {"FIX001_10", "older generation"}},                // a legacy module
    };
    for (const auto& c : cases) {
        errors.clear();
        host->changeModule(c.id);
        // The wait is for the end of the change, because the requested id never becomes the active
        // one.
        ASSERT_TRUE(playUntil([&] { return !host->changing(); })) << c.id;
        ASSERT_EQ(errors.size(), 1u) << c.id;
        for (const auto& part : c.says) EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0];
        EXPECT_TRUE(traces.contains("ERROR module " + std::string(c.id))) << c.id;
        EXPECT_TRUE(started("FIX001_00")) << c.id;
        // The same pointer as before the failure shows that the module was left alone, not
        // reloaded.
        EXPECT_EQ(host->activeModule->swf(), running);
        EXPECT_EQ(running->parent(), layer("content"));
        EXPECT_EQ(layer("content")->numChildren(), 1) << c.id;
        EXPECT_EQ(layer("load_anim")->numChildren(), 0) << c.id;
        // The failed attempt must also take its animation out of the store.
        EXPECT_EQ(host->config()->mediasManager->getMedias(std::string(c.id) + "_LOAD_ANIM"), nullptr);
    }
    EXPECT_EQ(journal->count("destroy FIX001_00"), 0);
    // The module that runs on is told each time, so that it takes input again.
    EXPECT_EQ(journal->count("changeFailed FIX001_00"), 3);
    open("FIX001_01"); // the host goes on
}

// A module that fails once the previous one is gone (its start raises): it
// goes, the owner hears why, and the host goes back to the module it left,
// once; a way back that fails too ends there.
TEST_F(HostTest, AModuleThatFailsAfterThePreviousOneIsGoneLeadsBackToItOnce) {
    startHost();
    open("FIX001_00");
    std::vector<std::string> errors;
    host->on(platform::ErrorEvent::ERROR, [&](Event& e) { errors.push_back(dynamic_cast<platform::ErrorEvent&>(e).text()); });
    // The fixture raises from its start for the ids listed here. By then the previous module has
    // been destroyed, so keeping it is no longer possible.
    journal->failingStarts = {"FIX001_01"};
    host->changeModule("FIX001_01");
    // The second start line tells the reloaded module from its first run.
    ASSERT_TRUE(playUntil([&] { return started("FIX001_00") && journal->count("start FIX001_00") == 2; }));
    ASSERT_EQ(errors.size(), 1u);
    // The text joins the module id, the stage that failed and the message of the exception.
    EXPECT_EQ(errors[0], "module FIX001_01: could not start: the fixture FIX001_01 refuses to start");
    EXPECT_EQ(journal->count("destroy FIX001_01"), 1);
    EXPECT_EQ(layer("content")->numChildren(), 1);
    EXPECT_TRUE(traces.contains("changeModule: back to FIX001_00 after the failure of FIX001_01"));

    // Now the way back fails as well: one error for FIX001_01, a second for the return to
    // FIX001_00.
    journal->failingStarts = {"FIX001_01", "FIX001_00"};
    errors.clear();
    host->changeModule("FIX001_01");
    ASSERT_TRUE(playUntil([&] { return errors.size() == 2 && !host->changing(); }));
    // The extra frames give a further attempt time to show up as a third error.
    rt.runFrames(50);
    EXPECT_EQ(errors.size(), 2u) << "no second way back";
    // With no module to return to, the host stays empty but usable.
    EXPECT_EQ(host->activeModule, nullptr);
    EXPECT_EQ(layer("content")->numChildren(), 0);
    journal->failingStarts.clear();
    open("FIX001_02"); // the host goes on
}

// These two failures are found before any loading, so they reach the caller as exceptions instead
// of ERROR events.
TEST_F(HostTest, AnUnknownIdOrClassRaisesAfterTheEventAndChangesNothing) {
    startHost();
    open("FIX001_00");
    int heard = 0;
    host->on(HostEvent::ON_MODULE_CHANGE, [&](Event&) { ++heard; });
    try {
        host->changeModule("NOPE_99");
        ADD_FAILURE() << "no error";
    } catch (const engine::GameEngineError& e) {
        EXPECT_STREQ(e.what(),
                     "Could not find info of module NOPE_99. Check the ressource info is available in xml of the project.");
    }
    // This id passes the resource lookup that refused the one above and fails one step later, when
    // its class is not found.
    EXPECT_THROW(host->changeModule("FIX001_07"), platform::ClassNotFoundError);
    // Both requests were announced, although neither could be carried out.
    EXPECT_EQ(heard, 2);
    // An exception must not leave the host marked as changing, or later requests would be refused.
    EXPECT_FALSE(host->changing());
    EXPECT_TRUE(started("FIX001_00"));
    EXPECT_EQ(journal->count("destroy FIX001_00"), 0);
    // A resource without `classe` names its class by its id.
    auto slot = hostforapp::Module::create(std::make_shared<engine::ModuleCallerParameter>(
                                               platform::Record{{"id", "FIX_CAPSULE"}}),
                                           host, host->hostEngine());
    EXPECT_EQ(slot->classPath(), "FIX_CAPSULE");
}

TEST_F(HostTest, AMissingLoadingAnimationOrABadFrameRateDoesNotStopTheChange) {
    startHost();
    // Leaves the stage at 24, so that the 12 expected after the next module proves a reset and not
    // an untouched rate.
    open("FIX001_01"); // fps 24
    open("FIX001_04"); // loadAnim names a movie that does not exist
    EXPECT_TRUE(traces.contains("loads without FIX001_04_LOAD_ANIM"));
    EXPECT_EQ(layer("load_anim")->numChildren(), 0);
    EXPECT_EQ(rt.stage()->frameRate(), 12);
    for (const char* id : {"FIX001_05", "FIX001_06"}) { // fps "0" and "abc"
        // Cleared for each id, so that the second cannot pass on the message traced by the first.
        traces.clear();
        open(id);
        EXPECT_TRUE(traces.contains("setFrameRate: ignored frame rate")) << id;
        EXPECT_EQ(rt.stage()->frameRate(), 12) << id;
    }
}

// A host content whose loading animation and load bar are both missing.
class HostWithoutBar : public HostTest {
protected:
    HostWithoutBar() : HostTest(std::string(FIXTURES_DIR) + "/hosting/nobar") {}
};

// Both loading movies are optional: each absence is traced, and the module still starts.
TEST_F(HostWithoutBar, TheModuleLoadsWithoutTheAnimationAndTheBar) {
    startHost();
    open("FIX001_00");
    EXPECT_TRUE(traces.contains("loads without FIX001_00_LOAD_ANIM"));
    EXPECT_TRUE(traces.contains("loads without FIX001_00_LOAD_BAR"));
    EXPECT_EQ(journal->count("start FIX001_00"), 1);
    EXPECT_EQ(layer("load_anim")->numChildren(), 0);
    open("FIX001_00"); // and again: nothing of the first attempt is in the way
    EXPECT_EQ(journal->count("start FIX001_00"), 2);
}

TEST_F(HostTest, ARequestDuringAChangeIsRefused) {
    startHost();
    open("FIX001_00");
    // One asked by a listener of the announcement, one while the module loads.
    int announced = 0;
    // The request is made while the announcement is being dispatched, so the host must count as
    // changing before it calls its listeners. The counter limits this to one nested request.
    host->on(HostEvent::ON_MODULE_CHANGE, [&](Event&) {
        if (++announced == 1) host->changeModule("FIX001_03");
    });
    host->changeModule("FIX001_01");
    host->changeModule("FIX001_02");
    // A refused request is not announced, so the listener has heard only the first one.
    EXPECT_EQ(announced, 1);
    const auto lines = traces.lines();
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("changeModule refused:", 0) == 0; }),
              2);
    ASSERT_TRUE(playUntil([&] { return started("FIX001_01"); }));
    // A refused request is dropped, not queued. If one had been kept, these frames would let it
    // replace the module.
    rt.runFrames(20);
    EXPECT_TRUE(started("FIX001_01"));
    // One capsule for FIX001_00 and one for FIX001_01, none for the refused ids.
    EXPECT_EQ(journal->made, 2);
    EXPECT_EQ(layer("content")->numChildren(), 1);
    open("FIX001_00"); // once done, the next request is served
}

// Main creates its own host, so startHost is not used here. Activating and deactivating the stage
// works as unpausing and pausing that host.
TEST_F(BundledHost, MainOpensTheTitlePageAndPausesItWhileInactive) {
    auto main = hostforapp::Main::create();
    rt.stage()->addChild(main);
    ASSERT_NE(main->verbelHost, nullptr);
    // The fixture's helpers read this member, so it must be set before the first call to started.
    host = main->verbelHost;
    rt.stage()->activate(false); // before the first module is ready: the state only
    EXPECT_TRUE(host->isPaused);
    ASSERT_TRUE(playUntil([&] { return started("REC122_00"); }));
    EXPECT_TRUE(host->isPaused) << "ready while inactive, it starts asleep";
    // The host is already paused, so this call adds no line to the journal.
    rt.stage()->activate(false);
    rt.stage()->activate(true);
    rt.stage()->activate(false);
    rt.stage()->activate(true);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"start REC122_00", "sleep REC122_00", "wake REC122_00",
                                                         "sleep REC122_00", "wake REC122_00"}));
    EXPECT_FALSE(main->errorLine->visible());
}

// What the host reports as failed shows on one line over the story, and
// stays through the host's way back until a module asks for a change.
TEST_F(BundledHost, MainShowsAFailedChangeOnOneLineUntilAModuleAsksForTheNext) {
    // The two modules requested later need their classes registered as well.
    registerFixtureCapsule(rt.classes(), journal, "REC_01");
    registerFixtureCapsule(rt.classes(), journal, "REC_02");
    auto main = hostforapp::Main::create();
    rt.stage()->addChild(main);
    host = main->verbelHost;
    ASSERT_TRUE(playUntil([&] { return started("REC122_00"); }));
    journal->failingStarts = {"REC122_01"};
    host->changeModule("REC122_01");
    // Waits through the failure and the way back: the message must still be visible after the
    // title page has started again.
    ASSERT_TRUE(playUntil([&] { return started("REC122_00") && journal->count("start REC122_00") == 2; }));
    const auto& line = *main->errorLine;
    EXPECT_TRUE(line.visible());
    EXPECT_EQ(line.text(), "module REC122_01: could not start: the fixture REC122_01 refuses to start");
    // The last child is drawn over its siblings.
    EXPECT_EQ(main->getChildIndex(main->errorLine), main->numChildren() - 1) << "over the story";
    // Without mouse input, the line cannot take clicks meant for the story beneath it.
    EXPECT_FALSE(line.mouseEnabled());
    EXPECT_TRUE(traces.contains("Main: shown to the user: module REC122_01"));
    host->changeModule("REC122_02");
    // No frame is played in between: the line is hidden by the request itself, not when the next
    // module is ready.
    EXPECT_FALSE(line.visible());
}

} // namespace

// Uses a module slot directly, without changeModule, to show that it keeps its init and start
// callbacks and runs them again on the later calls.
TEST_F(HostTest, ALegacyBridgesCallsRunTheSlotsCallbacksAgainOrOnlyTrace) {
    startHost();
    auto slot = hostforapp::Module::create(
        std::make_shared<engine::ModuleCallerParameter>(platform::Record{{"id", "FIX001_00"}}), host,
        host->hostEngine());
    int inits = 0, starts = 0;
    slot->init([&] { ++inits; });
    // Init finishes over frames, so its callback is awaited. The start callback below is expected
    // without playing any.
    ASSERT_TRUE(playUntil([&] { return inits == 1; }));
    slot->moduleIsInit();
    EXPECT_EQ(inits, 2);
    slot->start([&] { ++starts; });
    slot->moduleIsStart();
    EXPECT_EQ(starts, 2);
    slot->moduleAnimIsInit();
    EXPECT_TRUE(traces.contains("Module.moduleAnimIsInit FIX001_00"));
    // The host never took this slot as its active module, so the test ends it itself.
    slot->destroy();
}
