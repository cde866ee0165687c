// Handlers that remove or drop the very objects that are dispatching to them.
#include "CoreTestSupport.h"

#include "platform/core/runtime/Timer.h"

using namespace coretest;

namespace {
class Lifetime : public RuntimeTest {};
} // namespace

TEST_F(Lifetime, AClickHandlerRemovesItsTargetOrItsParent) {
    for (bool removeParent : {false, true}) {
        SCOPED_TRACE(removeParent ? "parent" : "self");
        auto panel = rectSprite(0, 0, 100, 100, "panel");
        auto btn = rectSprite(10, 10, 20, 20, "btn");
        panel->addChild(btn);
        stage()->addChild(panel);
        // These watch when the objects go away without keeping them there.
        std::weak_ptr<Sprite> weakBtn = btn, weakPanel = panel;
        int bubbled = 0;
        panel->on(MouseEvent::CLICK, [&](Event&) { ++bubbled; });
        btn->on(MouseEvent::CLICK, [&, removeParent](Event& e) {
            // The button is taken from the event, because a captured shared pointer would sit in
            // its own listener and keep it alive.
            auto target = std::dynamic_pointer_cast<DisplayObject>(e.currentTarget());
            if (removeParent)
                stage()->removeChild(target->parent());
            else
                target->parent()->removeChild(target);
        });
        // From here on the display list holds the objects, so removing them in the handler can
        // drop the last lasting reference in the middle of the dispatch.
        btn.reset();
        panel.reset();
        stage()->pointerPress(15, 15);
        stage()->pointerRelease(15, 15);
        // The path was fixed when the click began: the panel still hears it bubble.
        EXPECT_EQ(bubbled, 1);
        if (removeParent) {
            EXPECT_TRUE(weakPanel.expired());
        }
        // The button may still be held for a while after the release, so being off the stage is
        // accepted here. The pointer move and the clearing below must let go of it fully.
        EXPECT_TRUE(weakBtn.expired() || !weakBtn.lock()->onStage());
        stage()->pointerMove(15, 15);
        stage()->removeChildren();
        EXPECT_TRUE(weakBtn.expired());
    }
}

TEST_F(Lifetime, FrameHandlersRemoveTheirOwnClipsOrTheirParents) {
    auto parent = std::make_shared<Sprite>();
    auto leaving = Timeline(3).clip();
    auto orphaned = Timeline(3).clip();
    auto constructedAway = Timeline(3).clip();
    parent->addChild(orphaned);
    stage()->addChild(leaving);
    stage()->addChild(parent);
    stage()->addChild(constructedAway);
    std::weak_ptr<MovieClip> weakLeaving = leaving, weakOrphaned = orphaned, weakAway = constructedAway;
    leaving->on(Event::ENTER_FRAME, [&](Event& e) {
        stage()->removeChild(std::dynamic_pointer_cast<DisplayObject>(e.currentTarget()));
    });
    // This handler takes off its own parent and also a sibling of that parent that is due to hear
    // the same event, so the list of objects changes while the phase is under way.
    orphaned->on(Event::FRAME_CONSTRUCTED, [&](Event& e) {
        auto self = std::dynamic_pointer_cast<DisplayObject>(e.currentTarget());
        stage()->removeChild(self->parent());
        if (auto away = weakAway.lock(); away && away->parent()) stage()->removeChild(away);
    });
    // The clip may be removed before its turn or hear the event once and remove itself. Either is
    // accepted, but hearing it again in a later frame is not.
    int awayHeard = 0;
    constructedAway->on(Event::FRAME_CONSTRUCTED, [&](Event& e) {
        ++awayHeard;
        auto self = std::dynamic_pointer_cast<DisplayObject>(e.currentTarget());
        // The parent can be null already, if the other handler removed this clip while it was
        // still waiting for its turn.
        if (self->parent()) self->parent()->removeChild(self);
    });
    leaving.reset();
    orphaned.reset();
    parent.reset();
    constructedAway.reset();
    rt.runFrames(3);
    EXPECT_TRUE(weakLeaving.expired());
    EXPECT_TRUE(weakOrphaned.expired());
    EXPECT_TRUE(weakAway.expired());
    EXPECT_LE(awayHeard, 1);
    EXPECT_EQ(stage()->numChildren(), 0);
}

TEST_F(Lifetime, AHandlerDropsTheLastReferenceToTheDispatcher) {
    auto holder = std::make_shared<Sprite>();
    std::weak_ptr<Sprite> weak = holder;
    bool after = false;
    // The variable is captured by reference and holds the last shared pointer, so the dispatcher
    // loses its owner inside its own first handler. The second handler must still run, with a
    // valid current target.
    holder->on("poke", [&](Event&) { holder.reset(); });
    holder->on("poke", [&](Event& e) { after = e.currentTarget() != nullptr; });
    Event e("poke");
    holder->dispatchEvent(e);
    EXPECT_TRUE(after); // alive to the end of its own delivery
    // The event is still in scope here, so this also shows that it does not go on holding its
    // target after the dispatch.
    EXPECT_TRUE(weak.expired());

    auto ticking = std::make_shared<Sprite>();
    std::weak_ptr<Sprite> weakTicking = ticking;
    // This sprite was never put on the stage and still hears the frame event. It must go even
    // though it drops its owner during the frame.
    ticking->on(Event::ENTER_FRAME, [&](Event&) { ticking.reset(); });
    rt.runFrames(2);
    EXPECT_TRUE(weakTicking.expired());

    std::weak_ptr<Timer> weakTimer;
    {
        auto t = std::make_shared<Timer>(10);
        weakTimer = t;
        // The timer is reached through the event: capturing t would store a shared pointer to the
        // timer in its own listener, and it could not expire.
        t->on(TimerEvent::TIMER, [&](Event& ev) {
            std::static_pointer_cast<Timer>(ev.currentTarget())->stop();
        });
        t->start();
    }
    rt.advanceBy(50);
    EXPECT_TRUE(weakTimer.expired());
}

TEST_F(Lifetime, AFrameChangeWhoseRemovalHandlerRemovesTheClip) {
    auto holder = std::make_shared<Sprite>();
    // The kid lives on frame 1 alone, so the step to frame 2 removes it and fires its handler
    // while the clip is still changing frames.
    auto clip = Timeline(3).place("kid", 1, 1, [] { return std::make_shared<Sprite>(); }).clip();
    holder->addChild(clip);
    stage()->addChild(holder);
    clip->getChildByName("kid")->on(Event::REMOVED_FROM_STAGE, [&](Event&) {
        // Taking off the holder and dropping it gives up what owns the clip, in the middle of the
        // clip's own frame change. The clip has to last until that change is done.
        stage()->removeChild(holder);
        holder.reset();
    });
    std::weak_ptr<MovieClip> weak = clip;
    clip.reset();
    rt.runFrames(3);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(stage()->numChildren(), 0);
}

TEST_F(Lifetime, AFrameConstructedHandlerDropsLaterTargetsAndRunsANestedTick) {
    // The phase names its targets without holding them until an object leaves
    // a child list; here the first one takes the later ones off and drops them.
    auto first = std::make_shared<Sprite>();
    auto holder = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Shape>();
    auto last = std::make_shared<Sprite>();
    holder->addChild(leaf);
    stage()->addChild(first);
    stage()->addChild(holder);
    stage()->addChild(last);
    std::weak_ptr<Sprite> weakHolder = holder, weakLast = last;
    std::weak_ptr<Shape> weakLeaf = leaf;
    std::vector<std::string> heard;
    bool nested = false;
    first->on(Event::FRAME_CONSTRUCTED, [&](Event&) {
        heard.push_back("first");
        // This handler runs twice, in the outer phase and in the nested one. The parent checks
        // stop it from removing objects that are already off the stage.
        if (auto h = weakHolder.lock(); h && h->parent()) stage()->removeChild(h);
        if (auto l = weakLast.lock(); l && l->parent()) stage()->removeChild(l);
        if (!nested) {
            // Set before the tick, because the tick calls this same handler again and would
            // otherwise nest without end.
            nested = true;
            rt.tick();
        }
    });
    leaf->on(Event::FRAME_CONSTRUCTED, [&](Event& e) {
        // A question mark would mean that the event's object is not the living leaf, for example
        // because it had expired before its turn.
        heard.push_back(e.currentTarget() == weakLeaf.lock() ? "leaf" : "leaf?");
    });
    last->on(Event::FRAME_CONSTRUCTED, [&](Event& e) {
        heard.push_back(e.target() == weakLast.lock() ? "last" : "last?");
    });
    holder.reset();
    leaf.reset();
    last.reset();
    rt.runFrames(1);
    // The snapshot still reaches them; the nested tick sees only what is left.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "leaf", "last"}));
    EXPECT_TRUE(weakHolder.expired());
    EXPECT_TRUE(weakLeaf.expired());
    EXPECT_TRUE(weakLast.expired());
    // The first sprite is the one left on the stage.
    EXPECT_EQ(stage()->numChildren(), 1);
}
