// The tick keeps lists of the clips on display and of the frame-constructed
// listeners between frames. These pin what each phase reaches when the tree
// or the listeners change between ticks and inside each phase, so a stale
// list shows up as a clip advanced, skipped or notified out of turn.
#include "CoreTestSupport.h"

using namespace coretest;

namespace {
class DisplayListCache : public RuntimeTest {
protected:
    Log log;

    // A ten-frame clip that logs "name:frame" at frame-constructed.
    MovieClipPtr clip(const std::string& name, TimelineDefPtr def = Timeline(10).def()) {
        auto c = MovieClip::create(std::move(def));
        c->setName(name);
        c->on(Event::FRAME_CONSTRUCTED, [this, c = c.get()](Event&) {
            log.add(c->name() + ":" + std::to_string(c->currentFrame()));
        });
        return c;
    }
    std::string tick() {
        log.clear();
        rt.runFrames(1);
        return log.joined();
    }
};
} // namespace

TEST_F(DisplayListCache, ChangesBetweenTicksAreSeenAtTheNextTick) {
    auto a = clip("a"), b = clip("b"), c = clip("c");
    auto box = std::make_shared<Sprite>();
    stage()->addChild(a);
    stage()->addChild(box);
    box->addChild(b);
    EXPECT_EQ(tick(), "a:1 | b:1");
    EXPECT_EQ(tick(), "a:2 | b:2");
    stage()->addChild(c); // added
    EXPECT_EQ(tick(), "a:3 | b:3 | c:1");
    stage()->setChildIndex(c, 0); // reordered
    EXPECT_EQ(tick(), "c:2 | a:4 | b:4");
    box->addChild(a); // reparented
    EXPECT_EQ(tick(), "c:3 | b:5 | a:5");
    box->swapChildren(a, b);
    EXPECT_EQ(tick(), "c:4 | a:6 | b:6");
    stage()->swapChildrenAt(0, 1);
    EXPECT_EQ(tick(), "a:7 | b:7 | c:5");
    box->removeChild(b); // removed: neither advanced nor notified
    EXPECT_EQ(tick(), "a:8 | c:6");
    EXPECT_EQ(b->currentFrame(), 7);
    stage()->removeChild(box); // a container with a clip inside
    EXPECT_EQ(tick(), "c:7");
    EXPECT_EQ(a->currentFrame(), 8);
    stage()->addChildAt(box, 0); // back, with its clip
    EXPECT_EQ(tick(), "a:9 | c:8");
}

TEST_F(DisplayListCache, ContainerChangesOffDisplayAreSeenWhenTheyComeOnDisplay) {
    auto a = clip("a"), b = clip("b");
    auto box = std::make_shared<Sprite>();
    stage()->addChild(a);
    EXPECT_EQ(tick(), "a:1");
    box->addChild(b); // off display
    EXPECT_EQ(tick(), "a:2");
    stage()->addChild(box);
    EXPECT_EQ(tick(), "a:3 | b:1"); // first on display: frame 1
    auto inner = std::make_shared<Sprite>();
    auto c = clip("c");
    inner->addChild(c);
    box->addChildAt(inner, 0); // a subtree under a container already on display
    EXPECT_EQ(tick(), "a:4 | c:1 | b:2");
}

TEST_F(DisplayListCache, FrameConstructedListenersAddedOrRemovedBetweenTicks) {
    auto a = clip("a");
    auto shape = rectShape(0, 0, 5, 5);
    auto sprite = std::make_shared<Sprite>();
    stage()->addChild(shape);
    stage()->addChild(a);
    stage()->addChild(sprite);
    EXPECT_EQ(tick(), "a:1");
    auto onShape = shape->on(Event::FRAME_CONSTRUCTED, [&](Event&) { log.add("shape"); });
    EXPECT_EQ(tick(), "shape | a:2");
    auto onSprite = sprite->on(Event::FRAME_CONSTRUCTED, [&](Event&) { log.add("sprite"); });
    EXPECT_EQ(tick(), "shape | a:3 | sprite");
    shape->removeEventListener(Event::FRAME_CONSTRUCTED, onShape);
    EXPECT_EQ(tick(), "a:4 | sprite");
    sprite->removeAllEventListeners();
    EXPECT_EQ(tick(), "a:5");
    // A capture listener is not called at the target.
    sprite->on(Event::FRAME_CONSTRUCTED, [&](Event&) { log.add("capture"); }, true);
    EXPECT_EQ(tick(), "a:6");
    // A listening shape that leaves and comes back.
    shape->on(Event::FRAME_CONSTRUCTED, [&](Event&) { log.add("shape"); });
    EXPECT_EQ(tick(), "shape | a:7");
    stage()->removeChild(shape);
    EXPECT_EQ(tick(), "a:8");
    stage()->addChild(shape);
    EXPECT_EQ(tick(), "a:9 | shape");
    stage()->setChildIndex(shape, 0);
    EXPECT_EQ(tick(), "shape | a:10");
    // A listener on an object off display is not called.
    auto loose = rectShape(0, 0, 1, 1);
    loose->on(Event::FRAME_CONSTRUCTED, [&](Event&) { log.add("loose"); });
    EXPECT_EQ(tick(), "shape | a:1");
}

TEST_F(DisplayListCache, ChangesDuringEnterFrame) {
    auto a = clip("a"), b = clip("b"), c = clip("c");
    auto box = std::make_shared<Sprite>();
    stage()->addChild(a);
    stage()->addChild(b);
    stage()->addChild(box);
    rt.runFrames(2);
    std::function<void()> change;
    auto h = stage()->on(Event::ENTER_FRAME, [&](Event&) {
        if (change) change();
        change = nullptr;
    });
    change = [&] { box->addChild(c); };
    EXPECT_EQ(tick(), "a:3 | b:3 | c:1");
    change = [&] { stage()->setChildIndex(b, 0); };
    EXPECT_EQ(tick(), "b:4 | a:4 | c:2");
    change = [&] { box->addChild(b); };
    EXPECT_EQ(tick(), "a:5 | c:3 | b:5");
    change = [&] { box->removeChild(c); };
    EXPECT_EQ(tick(), "a:6 | b:6");
    change = [&] { stage()->removeChild(a); };
    EXPECT_EQ(tick(), "b:7");
    EXPECT_EQ(a->currentFrame(), 6);
    stage()->removeEventListener(Event::ENTER_FRAME, h);
}

TEST_F(DisplayListCache, ChangesWhileClipsAdvance) {
    // `a` places a kid on frame 3; making it runs code in the middle of the
    // advance phase, after `a` moved and before the clips after it.
    std::function<void()> change;
    auto def = Timeline(10)
                   .place("kid", 3, 10,
                          [&]() -> DisplayObjectPtr {
                              if (change) change();
                              change = nullptr;
                              return std::make_shared<Shape>();
                          })
                   .def();
    auto run = [&](const std::function<void(MovieClipPtr&, MovieClipPtr&, MovieClipPtr&, MovieClipPtr&,
                                            DisplayObjectContainer&)>& setUp) {
        stage()->removeChildren();
        auto a = clip("a", def), b = clip("b"), c = clip("c"), d = clip("d");
        auto box = std::make_shared<Sprite>();
        stage()->addChild(b);
        stage()->addChild(a);
        stage()->addChild(box);
        box->addChild(c);
        rt.runFrames(1); // all on frame 1; the next tick takes `a` to frame 2, the one after to 3
        rt.runFrames(1);
        setUp(a, b, c, d, *box);
        const std::string seen = tick();
        return seen + " / " + std::to_string(b->currentFrame()) + " " + std::to_string(c->currentFrame()) + " " +
               std::to_string(d->currentFrame());
    };
    // A clip added after the advancing one: new, it stays on frame 1.
    EXPECT_EQ(run([&](auto&, auto&, auto&, auto& d, auto& box) { change = [&, d] { box.addChild(d); }; }),
              "b:3 | a:3 | c:3 | d:1 / 3 3 1");
    // A clip not yet reached, taken off its parent before the walk reads it: not moved.
    EXPECT_EQ(run([&](auto&, auto&, auto& c, auto&, auto& box) { change = [&, c] { box.removeChild(c); }; }),
              "b:3 | a:3 / 3 2 1");
    // A container not yet reached, taken off display: the walk had it in hand and moves its clip.
    EXPECT_EQ(run([&](auto&, auto&, auto&, auto&, auto&) {
                  change = [&] { stage()->removeChild(stage()->getChildAt(2)); };
              }),
              "b:3 | a:3 / 3 3 1");
    // A clip already advanced, moved below one not yet reached: it moves again.
    EXPECT_EQ(run([&](auto&, auto& b, auto&, auto&, auto& box) { change = [&, b] { box.addChild(b); }; }),
              "a:3 | c:3 | b:4 / 4 3 1");
    // A clip not yet reached, moved below one already passed: missed this tick.
    EXPECT_EQ(run([&](auto&, auto&, auto& c, auto&, auto&) { change = [&, c] { stage()->addChildAt(c, 0); }; }),
              "c:2 | b:3 | a:3 / 3 2 1");
    // Reordered: containers the walk holds are visited as they were held.
    EXPECT_EQ(run([&](auto&, auto& b, auto&, auto&, auto&) {
                  change = [&, b] { stage()->swapChildren(b, stage()->getChildAt(2)); };
              }),
              "c:3 | a:3 | b:3 / 3 3 1");
    // Only a listener added: the clips after it still advance once.
    EXPECT_EQ(run([&](auto&, auto&, auto&, auto&, auto& box) {
                  change = [&] { box.on(Event::FRAME_CONSTRUCTED, [&](Event&) { log.add("box"); }); };
              }),
              "b:3 | a:3 | box | c:3 / 3 3 1");
}

TEST_F(DisplayListCache, ClipsAParentDropsOrPlacesDuringTheAdvance) {
    // The parent drops `old` and places `fresh` on frame 3: the one dropped
    // does not move that tick, the one placed stays on frame 1.
    auto keep = [](MovieClipPtr& slot, const std::string& name, Log& into) {
        return [&slot, name, &into]() -> DisplayObjectPtr {
            slot = MovieClip::create(Timeline(10).def());
            slot->setName(name);
            slot->on(Event::FRAME_CONSTRUCTED, [&into, c = slot.get()](Event&) {
                into.add(c->name() + ":" + std::to_string(c->currentFrame()));
            });
            return slot;
        };
    };
    MovieClipPtr old, fresh;
    auto def = Timeline(10).place("old", 1, 2, keep(old, "old", log)).place("fresh", 3, 10, keep(fresh, "fresh", log)).def();
    auto parent = clip("parent", def);
    auto after = clip("after");
    stage()->addChild(parent);
    stage()->addChild(after);
    EXPECT_EQ(tick(), "parent:1 | old:1 | after:1");
    EXPECT_EQ(tick(), "parent:2 | old:2 | after:2");
    auto dropped = old;
    EXPECT_EQ(tick(), "parent:3 | fresh:1 | after:3");
    EXPECT_EQ(dropped->currentFrame(), 2);
    EXPECT_EQ(tick(), "parent:4 | fresh:2 | after:4");
}

TEST_F(DisplayListCache, ChangesDuringFrameConstructedReachTheFrameActionsAndTheNextTick) {
    // `late` stops itself on frame 2: its action runs only if it is on display at the action phase.
    auto a = clip("a");
    stage()->addChild(a);
    auto late = clip("late", Timeline(10).stopAt(2).def());
    auto gone = clip("gone", Timeline(10).stopAt(2).def());
    stage()->addChild(gone);
    rt.runFrames(1);
    std::function<void()> change;
    a->on(Event::FRAME_CONSTRUCTED, [&](Event&) {
        if (change) change();
        change = nullptr;
    });
    // `late` is added in the phase (not notified yet); `gone` is taken off
    // before its notification, which the snapshot still makes.
    change = [&] {
        stage()->addChildAt(late, 0);
        stage()->removeChild(gone);
    };
    late->gotoAndPlay(2); // its action is pending
    gone->gotoAndPlay(1);
    EXPECT_EQ(tick(), "a:2 | gone:1");
    EXPECT_FALSE(late->isPlaying()); // on display at the action phase
    EXPECT_TRUE(gone->isPlaying());
    EXPECT_EQ(tick(), "late:2 | a:3");
    // A reorder in the phase: the next tick follows it.
    change = [&] { stage()->setChildIndex(late, 1); };
    EXPECT_EQ(tick(), "late:2 | a:4");
    EXPECT_EQ(tick(), "a:5 | late:2");
}

TEST_F(DisplayListCache, ChangesDuringFrameActions) {
    // `host` places `kid` when its frame action sends it to frame 5.
    MovieClipPtr kid;
    auto def = Timeline(10)
                   .action(2, FrameAction::Kind::GotoAndPlay, 5)
                   .place("kid", 5, 10,
                          [&]() -> DisplayObjectPtr {
                              kid = MovieClip::create(Timeline(10).def());
                              kid->on(Event::FRAME_CONSTRUCTED, [&](Event&) {
                                  log.add("kid:" + std::to_string(kid->currentFrame()));
                              });
                              return kid;
                          })
                   .def();
    auto host = clip("host", def);
    auto after = clip("after");
    stage()->addChild(host);
    stage()->addChild(after);
    EXPECT_EQ(tick(), "host:1 | after:1");
    EXPECT_EQ(tick(), "host:2 | after:2"); // the go-to runs after the notifications
    EXPECT_EQ(host->currentFrame(), 5);
    EXPECT_EQ(tick(), "host:5 | kid:1 | after:3");
    EXPECT_EQ(tick(), "host:6 | kid:2 | after:4");
}

TEST_F(DisplayListCache, ObjectsDroppedInEachPhaseStayAliveWhileReached) {
    // Each phase drops clips the tree held alone; nothing is read after it is gone.
    std::function<void()> change;
    auto def = Timeline(10)
                   .place("kid", 2, 10,
                          [&]() -> DisplayObjectPtr {
                              if (change) change();
                              change = nullptr;
                              return std::make_shared<Shape>();
                          })
                   .def();
    auto host = std::make_shared<Sprite>();
    stage()->addChild(host);
    auto fill = [&] {
        host->removeChildren();
        for (int i = 0; i < 4; ++i) host->addChild(clip("c" + std::to_string(i), i == 1 ? def : Timeline(10).def()));
        host->addChild(clip("dropper", def));
    };
    fill();
    rt.runFrames(1);
    change = [&] { host->removeChildren(); }; // during the advance of c1
    EXPECT_EQ(tick(), "");
    fill();
    rt.runFrames(1);
    host->getChildAt(0)->on(Event::FRAME_CONSTRUCTED, [&](Event&) { host->removeChildren(); });
    EXPECT_EQ(tick(), "c0:2 | c1:2 | c2:2 | c3:2 | dropper:2"); // the snapshot still reaches them
    EXPECT_EQ(host->numChildren(), 0);
    fill();
    rt.runFrames(1);
    auto drop = stage()->on(Event::ENTER_FRAME, [&](Event&) { stage()->removeChild(host); });
    EXPECT_EQ(tick(), "");
    stage()->removeEventListener(Event::ENTER_FRAME, drop);
}

TEST_F(DisplayListCache, ATickRunInsideTheAdvanceLeavesTheOuterWalkIntact) {
    bool nested = false;
    auto def = Timeline(10)
                   .place("kid", 3, 10,
                          [&]() -> DisplayObjectPtr {
                              if (nested) {
                                  nested = false;
                                  log.add("nested");
                                  rt.tick();
                                  log.add("outer");
                              }
                              return std::make_shared<Shape>();
                          })
                   .def();
    auto a = clip("a"), b = clip("b", def), c = clip("c");
    stage()->addChild(a);
    stage()->addChild(b);
    stage()->addChild(c);
    EXPECT_EQ(tick(), "a:1 | b:1 | c:1");
    EXPECT_EQ(tick(), "a:2 | b:2 | c:2");
    nested = true;
    EXPECT_EQ(tick(), "nested | a:4 | b:4 | c:3 | outer | a:4 | b:4 | c:4");
    EXPECT_EQ(tick(), "a:5 | b:5 | c:5");
}
