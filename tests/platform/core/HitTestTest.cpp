/*
 * Checks which points hit a display object, and which object on the stage the pointer picks at a
 * point. The tests build small scenes on the fixture's stage, change visibility, alpha, masks or
 * pointer flags, and compare hitTestPoint and pointerTarget with expected answers. hitTestPoint
 * asks one object, by its bounds or by its drawn shape, and can be told to ignore visibility;
 * pointerTarget searches the stage and falls back to the stage itself when nothing takes the
 * point.
 */
#include "CoreTestSupport.h"

using namespace coretest;

namespace {
class HitTest : public RuntimeTest {};
} // namespace

TEST_F(HitTest, AlphaZeroHitsAndInvisibleDoesNot) {
    struct Case {
        double alpha;
        bool visible, shapeFlag, ignoreVisibility, hit;
    };
    // Alpha has no say in a hit, whichever test is used. Visibility does, unless the ignoring flag
    // is set: the fifth row differs from the fourth in that flag alone and turns a miss into a
    // hit.
    const Case cases[] = {
        {0, true, false, false, true},  {0, true, true, false, true},  {1, false, false, false, false},
        {1, false, true, false, false}, {1, false, true, true, true},  {1, true, true, false, true},
    };
    auto s = rectSprite(10, 10, 20, 20);
    stage()->addChild(s);
    for (const auto& tc : cases) {
        // One sprite serves all the rows, so each row sets both properties and nothing carries
        // over from the row before.
        s->setAlpha(tc.alpha);
        s->setVisible(tc.visible);
        EXPECT_EQ(s->hitTestPoint(15, 15, tc.shapeFlag, tc.ignoreVisibility), tc.hit)
            << "alpha " << tc.alpha << " visible " << tc.visible << " shape " << tc.shapeFlag << " ignore "
            << tc.ignoreVisibility;
        // The sprite covers 10 to 30, so (5, 5) misses in each row. Ignoring visibility must not
        // widen the area.
        EXPECT_FALSE(s->hitTestPoint(5, 5, tc.shapeFlag, tc.ignoreVisibility));
    }
}

TEST_F(HitTest, TheShapeTestFollowsTheDrawnEllipse) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0xFF0000);
    // Once moved by 100 the ellipse has its centre at (150, 125) and half axes of 50 and 25. (103,
    // 103) is within the box but gives 0.88 + 0.77 = 1.65, so the shape test misses. (195, 125)
    // gives 0.81 and hits both ways.
    s->graphics().drawEllipse(0, 0, 100, 50);
    s->graphics().endFill();
    s->setX(100);
    s->setY(100);
    stage()->addChild(s);
    struct Case {
        double x, y;
        bool boundsHit, shapeHit;
    };
    for (const auto& tc : {Case{150, 125, true, true}, Case{103, 103, true, false}, Case{195, 125, true, true},
                           Case{90, 90, false, false}}) {
        EXPECT_EQ(s->hitTestPoint(tc.x, tc.y, false), tc.boundsHit) << tc.x << "," << tc.y;
        EXPECT_EQ(s->hitTestPoint(tc.x, tc.y, true), tc.shapeHit) << tc.x << "," << tc.y;
    }
    // The pointer uses the shape as well.
    EXPECT_EQ(stage()->pointerTarget(103, 103), stage());
    EXPECT_EQ(stage()->pointerTarget(150, 125), s);
    // A hidden shape still answers a shape test that ignores visibility.
    s->setVisible(false);
    EXPECT_TRUE(s->hitTestPoint(150, 125, true, true));
    // Ignoring visibility still goes by the shape: the corner of the box does not start to hit.
    EXPECT_FALSE(s->hitTestPoint(103, 103, true, true));
}

TEST_F(HitTest, AMaskLimitsHitsEvenWhenHidden) {
    auto s = rectSprite(0, 0, 100, 100, "s");
    // The mask covers the left half, so of the two probes x = 25 lies under it and x = 75 does
    // not, although the sprite itself contains both.
    auto mask = rectShape(0, 0, 50, 100);
    mask->setVisible(false);
    stage()->addChild(s);
    stage()->addChild(mask);
    s->setMask(mask);
    EXPECT_TRUE(mask->isMask());
    EXPECT_TRUE(s->hitTestPoint(25, 50, true));
    EXPECT_FALSE(s->hitTestPoint(75, 50, true));
    EXPECT_EQ(stage()->pointerTarget(25, 50), s);
    // The part cut away by the mask lets the pointer through to what lies behind, here the stage.
    EXPECT_EQ(stage()->pointerTarget(75, 50), stage());
    // Clearing the mask ends its role at once, and the right half answers again though the former
    // mask is still hidden on the stage.
    s->setMask(nullptr);
    EXPECT_FALSE(mask->isMask());
    EXPECT_TRUE(s->hitTestPoint(75, 50, true));
}

TEST_F(HitTest, PointerTargetingHonoursThePointerFlags) {
    // stage: back (0..100), front { art: shape 0..100, kid: sprite 0..50 }
    struct Scene {
        // The front sprite has no drawing of its own. It is hit through its art, a shape, which
        // cannot be a pointer target and so passes the hit to its container.
        SpritePtr back, front, kid;
        ShapePtr art;
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> setup;
        double x, y;
        // The name of the object expected to take the pointer, or "stage" for the stage itself.
        const char* target;
    };
    // (25, 25) lies in back, art and kid, with kid on top; (75, 75) lies in back and art; (150,
    // 150) lies in none of them. Alpha 0 does not take a child out of the search, but hiding it
    // does.
    const Case cases[] = {
        {"a sprite takes the pointer", [](Scene&) {}, 25, 25, "kid"},
        {"a shape passes it to its container", [](Scene&) {}, 75, 75, "front"},
        {"no children", [](Scene& s) { s.front->setMouseChildren(false); }, 25, 25, "front"},
        {"a disabled container lets it through", [](Scene& s) { s.front->setMouseEnabled(false); }, 75, 75, "back"},
        {"a disabled container's children still take it", [](Scene& s) { s.front->setMouseEnabled(false); }, 25,
         25, "kid"},
        {"disabled and no children",
         [](Scene& s) {
             // Disabling the container alone would leave kid as the target. With its children shut
             // out too, the whole branch gives way to back.
             s.front->setMouseEnabled(false);
             s.front->setMouseChildren(false);
         },
         25, 25, "back"},
        {"a disabled child", [](Scene& s) { s.kid->setMouseEnabled(false); }, 25, 25, "front"},
        {"a hidden child", [](Scene& s) { s.kid->setVisible(false); }, 25, 25, "front"},
        {"a transparent child", [](Scene& s) { s.kid->setAlpha(0); }, 25, 25, "kid"},
        {"a hidden container", [](Scene& s) { s.front->setVisible(false); }, 25, 25, "back"},
        {"nothing there", [](Scene&) {}, 150, 150, "stage"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        // The setups change flags on the objects, so each case starts from a newly built scene.
        stage()->removeChildren();
        Scene s{rectSprite(0, 0, 100, 100, "back"), std::make_shared<Sprite>(), rectSprite(0, 0, 50, 50, "kid"),
                rectShape(0, 0, 100, 100)};
        s.front->setName("front");
        stage()->addChild(s.back);
        stage()->addChild(s.front);
        s.front->addChild(s.art);
        // The kid is added after the art and so lies above it; in the other order the points they
        // share would meet the art first.
        s.front->addChild(s.kid);
        tc.setup(s);
        auto t = stage()->pointerTarget(tc.x, tc.y);
        // The stage is recognised by identity, so the test does not rely on it having a name.
        EXPECT_EQ(t == stage() ? std::string("stage") : t->name(), tc.target);
    }
}

TEST_F(HitTest, AnInvisibleAncestorHidesAsAnInvisibleObjectDoes) {
    // stage > outer > inner > s, one of the three hidden.
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto s = rectSprite(10, 10, 20, 20);
    stage()->addChild(outer);
    outer->addChild(inner);
    inner->addChild(s);
    for (const auto& hidden : {s, inner, outer}) {
        // Each pass shows the other two again, so exactly one of the three objects is hidden. The
        // expected answer is then simply the flag: a hit if visibility is ignored, else a miss.
        for (const auto& o : {s, inner, outer}) o->setVisible(o != hidden);
        for (bool shapeFlag : {false, true})
            for (bool ignoreVisibility : {false, true})
                EXPECT_EQ(s->hitTestPoint(15, 15, shapeFlag, ignoreVisibility), ignoreVisibility)
                    << (hidden == s ? "itself" : hidden == inner ? "its parent" : "its grandparent")
                    << " hidden, shape " << shapeFlag << " ignore " << ignoreVisibility;
        EXPECT_EQ(stage()->pointerTarget(15, 15), stage()); // the pointer follows the same rule
    }
}
