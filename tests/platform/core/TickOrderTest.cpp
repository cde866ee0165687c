/*
 * Pins down the order of work within one frame tick. Enter-frame goes out first, then the clips on
 * display advance and place their children, frame-constructed is sent, the frame actions run, and
 * the render hook comes last. The tests log what listeners see in these phases, then change the
 * tree, the playheads or the listeners from inside a phase to fix what still takes effect in the
 * same tick.
 */
#include "CoreTestSupport.h"

using namespace coretest;

namespace {
class TickOrder : public RuntimeTest {};

// Gives the frame and play state as one string, such as "2 stopped", so that a log entry shows
// both at the moment of the event.
std::string state(const MovieClipPtr& clip) {
    return std::to_string(clip->currentFrame()) + (clip->isPlaying() ? " playing" : " stopped");
}
} // namespace

TEST_F(TickOrder, EnterFrameAdvanceConstructedActionsThenRender) {
    auto clip = Timeline(3).stopAt(2).clip();
    stage()->addChild(clip);
    Log log;
    // The three callbacks read the clip when called, so the log shows how far the tick had come at
    // each phase.
    clip->on(Event::ENTER_FRAME, [&](Event&) { log.add("enter " + state(clip)); });
    clip->on(Event::FRAME_CONSTRUCTED, [&](Event&) { log.add("constructed " + state(clip)); });
    rt.setRenderHook([&] { log.add("render " + state(clip)); });
    rt.runFrames(3);
    // A new clip shows frame 1 first; the stop written on frame 2 runs after
    // that frame's notification and before the render.
    EXPECT_EQ(log.joined(), "enter 1 playing | constructed 1 playing | render 1 playing | "
                            "enter 1 playing | constructed 2 playing | render 2 stopped | "
                            "enter 2 stopped | constructed 2 stopped | render 2 stopped");
    EXPECT_EQ(rt.frameCount(), 3);
}

// The two ways of making a clip must end alike: the first tick places the child of frame 1 and
// runs its stop, and the clip never moves on to frame 2.
TEST_F(TickOrder, AStopOnFrameOneHoldsAClipAddedBeforeTheFirstTick) {
    for (bool constructedFirst : {true, false}) {
        SCOPED_TRACE(constructedFirst ? "made with create" : "made with make_shared");
        auto def = Timeline(4).stopAt(1).place("kid", 1, 4, [] { return std::make_shared<Sprite>(); }).def();
        auto clip = constructedFirst ? MovieClip::create(def) : std::make_shared<MovieClip>(def);
        stage()->addChild(clip);
        int seenFrame = 0;
        // Written at each notification, so after the run it holds what the last of the three ticks
        // showed.
        bool kidThere = false;
        clip->on(Event::FRAME_CONSTRUCTED, [&](Event&) {
            seenFrame = clip->currentFrame();
            kidThere = clip->getChildByName("kid") != nullptr;
        });
        rt.runFrames(3);
        EXPECT_EQ(seenFrame, 1);
        EXPECT_TRUE(kidThere);
        EXPECT_FALSE(clip->isPlaying());
        // Takes the clip away so that the next pass starts with an empty stage.
        stage()->removeChild(clip);
    }
}

TEST_F(TickOrder, AGoToShowsItsTargetAtTheNextNotification) {
    auto clip = Timeline(6).clip();
    stage()->addChild(clip);
    std::vector<int> seen;
    clip->on(Event::FRAME_CONSTRUCTED, [&](Event&) { seen.push_back(clip->currentFrame()); });
    rt.runFrames(2);
    // The jump replaces the next advance: the next notification shows 5, not 6.
    clip->gotoAndPlay(5); // between ticks
    rt.runFrames(3);      // 5, 6, then round to 1
    // This jump is made in the enter-frame phase, before the advance, and is shown in the same
    // tick as 3. The returned handler is kept because removing the listener needs it.
    auto jump = clip->on(Event::ENTER_FRAME, [&](Event&) { clip->gotoAndStop(3); });
    rt.runFrames(1);
    clip->removeEventListener(Event::ENTER_FRAME, jump);
    rt.runFrames(1);
    // Moves the stopped clip to 4, and the next tick shows that frame without stepping further.
    clip->nextFrame();
    rt.runFrames(1);
    clip->play();
    rt.runFrames(1);
    // By run: 1, 2 from the plain start; 5, 6, 1 after the first jump; 3 from the jump in
    // enter-frame; 3 again while stopped; 4 from nextFrame; 5 once playing again.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 5, 6, 1, 3, 3, 4, 5}));
}

TEST_F(TickOrder, AGoToMadeDuringTheAdvancePhaseIsShownOnce) {
    // `placer` places a kid on frame 2 whose making sends `jumper` to frame 6,
    // in the advance phase: before or after `jumper` took its step there.
    for (bool jumperFirst : {true, false}) {
        SCOPED_TRACE(jumperFirst ? "jumper already advanced" : "jumper not yet reached");
        stage()->removeChildren();
        auto jumper = Timeline(10).clip();
        // The handlers hold the clip weakly; a strong pointer in the jumper's own listener would
        // keep the clip alive through itself.
        std::weak_ptr<MovieClip> weak = jumper;
        auto placer = Timeline(10)
                          .place("kid", 2, 10,
                                 [weak]() -> DisplayObjectPtr {
                                     weak.lock()->gotoAndPlay(6);
                                     return std::make_shared<Sprite>();
                                 })
                          .clip();
        // Clips advance in child order, so swapping the two decides whether the jumper has already
        // stepped to 2 when the kid is made.
        stage()->addChild(jumperFirst ? jumper : placer);
        stage()->addChild(jumperFirst ? placer : jumper);
        std::vector<int> seen;
        jumper->on(Event::FRAME_CONSTRUCTED, [&seen, weak](Event&) { seen.push_back(weak.lock()->currentFrame()); });
        rt.runFrames(4);
        // In tick 2 the jump must win in both orders: a jumper that had stepped to 2 is moved to
        // 6, and one still waiting for its step must not go on to 7.
        EXPECT_EQ(seen, (std::vector<int>{1, 6, 7, 8}));
    }
}

TEST_F(TickOrder, FrameConstructedTakesOneListenerSnapshotPerTick) {
    auto a = Timeline(2).clip();
    auto b = Timeline(2).clip();
    stage()->addChild(a);
    stage()->addChild(b);
    Log log;
    // Kept in variables because the listeners are added and removed by handler from inside another
    // one.
    auto bFirst = makeHandler([&](Event&) { log.add("b"); });
    auto lateB = makeHandler([&](Event&) { log.add("late b"); });
    auto lateA = makeHandler([&](Event&) { log.add("late a"); });
    bool changed = false;
    a->on(Event::FRAME_CONSTRUCTED, [&](Event&) {
        log.add("a");
        // Lets the listener changes happen once; later ticks just log.
        if (changed) return;
        changed = true;
        b->removeEventListener(Event::FRAME_CONSTRUCTED, bFirst);
        b->addEventListener(Event::FRAME_CONSTRUCTED, lateB);
        a->addEventListener(Event::FRAME_CONSTRUCTED, lateA);
    });
    b->addEventListener(Event::FRAME_CONSTRUCTED, bFirst);
    rt.runFrames(1);
    // The removed listener is skipped although it was in the snapshot, and the two added during
    // the phase have to wait for the next tick.
    EXPECT_EQ(log.joined(), "a");
    log.clear();
    rt.runFrames(1);
    // The new snapshot is sorted by object first: both listeners of `a` come before that of `b`.
    EXPECT_EQ(log.joined(), "a | late a | late b");
}

TEST_F(TickOrder, FrameConstructedReachesObjectsOnDisplayInTreeOrder) {
    Log log;
    auto listen = [&](const DisplayObjectPtr& o, const std::string& name) {
        o->on(Event::FRAME_CONSTRUCTED, [&log, name](Event& e) {
            log.add(name);
            EXPECT_EQ(e.eventPhase(), EventPhase::AtTarget);
        });
    };
    auto p = std::make_shared<Sprite>();
    auto inner = Timeline(2).clip();
    auto q = Timeline(2).clip();
    auto away = Timeline(2).clip();
    p->addChild(inner);
    stage()->addChild(p);
    stage()->addChild(q);
    // Registered in an order unlike that of the tree, so the expected log can come from the tree
    // alone.
    listen(q, "q");
    listen(inner, "inner");
    listen(p, "p");
    listen(stage(), "stage");
    listen(away, "away");
    int awayEntered = 0;
    away->on(Event::ENTER_FRAME, [&](Event&) { ++awayEntered; });
    rt.runFrames(2);
    // Parents come before their children and siblings follow in child order; `away` is missing
    // because it was never added to the stage.
    EXPECT_EQ(log.joined(), "stage | p | inner | q | stage | p | inner | q");
    // Enter-frame reaches a listener off display, but only clips on display advance.
    EXPECT_EQ(awayEntered, 2);
    EXPECT_EQ(away->currentFrame(), 1);
    EXPECT_EQ(q->currentFrame(), 2);
}

TEST_F(TickOrder, RenderHookRunsOncePerFrameOnTheClock) {
    int renders = 0;
    rt.setRenderHook([&] { ++renders; });
    // Frame n is due at n * 1000 / 24 ms: frame 24 at 1000 is within the 1010, frame 25 at about
    // 1041.7 is not.
    rt.advanceBy(1010); // 24 frames a second
    EXPECT_EQ(renders, 24);
    EXPECT_EQ(rt.frameCount(), 24);
    EXPECT_NEAR(rt.nextFrameTime(), 25 * 1000.0 / 24, 1e-6);
}

TEST_F(TickOrder, EnterFrameIsHeardAtEachListenerAlone) {
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    stage()->addChild(parent);
    Log log;
    parent->on(Event::ENTER_FRAME, [&](Event& e) {
        log.add("parent " + std::to_string(static_cast<int>(e.eventPhase())));
        EXPECT_EQ(e.target(), parent);
    });
    // The last argument registers for the capture phase, which a broadcast to the child would
    // reach if it travelled through the tree.
    parent->on(Event::ENTER_FRAME, [&](Event&) { log.add("parent capture"); }, true);
    child->on(Event::ENTER_FRAME, [&](Event&) { log.add("child"); });
    rt.runFrames(1);
    // A broadcast: no capture or bubbling through the ancestors.
    EXPECT_EQ(log.joined(), "parent 2 | child");
}

TEST_F(TickOrder, FrameActionsSeeTheTreeThatFrameConstructedHandlersLeft) {
    auto watcher = Timeline(4).clip();
    auto doomed = Timeline(4).stopAt(2).clip();
    auto jumper = Timeline(5).stopAt(3).clip();
    stage()->addChild(watcher);
    stage()->addChild(doomed);
    stage()->addChild(jumper);
    std::weak_ptr<MovieClip> weakDoomed = doomed;
    // Leaves the stage as the owner of the clip, so that removing it below destroys it in the
    // middle of the tick.
    doomed.reset();
    MovieClipPtr added;
    bool once = true;
    // Runs between the advance and the frame actions, so the actions have to work on the tree as
    // it is after these changes, not on a list of clips made earlier.
    watcher->on(Event::FRAME_CONSTRUCTED, [&](Event&) {
        if (!once) return;
        once = false;
        stage()->removeChild(weakDoomed.lock()); // gone before the actions run
        added = Timeline(3).stopAt(1).clip();    // its frame-1 stop runs in this tick
        stage()->addChild(added);
        jumper->gotoAndPlay(3); // the stop on frame 3 runs in this tick
    });
    rt.runFrames(1);
    // The tick must not keep a removed clip alive past its end.
    EXPECT_TRUE(weakDoomed.expired());
    EXPECT_FALSE(added->isPlaying());
    EXPECT_FALSE(jumper->isPlaying());
    EXPECT_EQ(jumper->currentFrame(), 3);
    // Two more ticks show that the stops hold: both stopped clips stay put while the watcher plays
    // on to 3.
    rt.runFrames(2);
    EXPECT_EQ(added->currentFrame(), 1);
    EXPECT_EQ(jumper->currentFrame(), 3);
    EXPECT_EQ(watcher->currentFrame(), 3);
}

TEST_F(TickOrder, ListenersDroppedDuringTheFramePhasesAreNotCalled) {
    auto a = Timeline(2).clip();
    auto b = Timeline(2).clip();
    stage()->addChild(a);
    stage()->addChild(b);
    int aEnter = 0, bEnter = 0, bConstructed = 0;
    // An enter-frame handler that removes itself and drops the last reference
    // to its own callable, then still runs to its end.
    EventHandler self;
    // `self` is captured by reference and is filled when on() returns, before any frame runs. The
    // handler drops both the listener's reference and this one, so the dispatch has to hold its
    // own until the call is over; the second increment shows that it does.
    self = a->on(Event::ENTER_FRAME, [&](Event&) {
        ++aEnter;
        a->removeEventListener(Event::ENTER_FRAME, self);
        self.reset();
        ++aEnter;
    });
    bool once = true;
    a->on(Event::FRAME_CONSTRUCTED, [&](Event&) {
        // The enter-frame phase of this tick is already past, which is why bEnter ends at 1 and
        // bConstructed at 0.
        if (once) b->removeAllEventListeners(); // b comes later in this very phase
        once = false;
    });
    // Owned by b alone.
    b->on(Event::FRAME_CONSTRUCTED, [&](Event&) { ++bConstructed; });
    b->on(Event::ENTER_FRAME, [&](Event&) { ++bEnter; });
    rt.runFrames(3);
    // Two increments from a single call, since the handler had removed itself.
    EXPECT_EQ(aEnter, 2);
    EXPECT_EQ(bEnter, 1);
    EXPECT_EQ(bConstructed, 0);
    EXPECT_FALSE(b->hasEventListener(Event::ENTER_FRAME));
}
