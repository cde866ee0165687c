/*
 * Checks the display tree through small trees built for each test: the order of child lists,
 * refused requests, the events a move sends, bounds and points carried from one object's space to
 * another's, and the scaling done by the size setters. Child lists and event logs are compared as
 * one joined string, so a wrong order fails just as a missing entry does. Trees hang from the
 * fixture's stage where the result depends on it, as with stage events and global coordinates; the
 * others stay loose. Geometry is compared within a tolerance wherever rotation makes results
 * inexact.
 */
#include "CoreTestSupport.h"

using namespace coretest;

namespace {
class DisplayTree : public RuntimeTest {};

// Joins the children's names from index 0, the bottom, upwards with one space between them; an
// empty container gives an empty string.
std::string names(const DisplayObjectContainer& c) {
    std::string out;
    for (const auto& o : c.children()) out += (out.empty() ? "" : " ") + o->name();
    return out;
}

// Rotation goes through sines and cosines that are not exact in floating point, so an exact
// comparison could fail on a correct result.
void expectPoint(Point got, Point want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
}

void expectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-6);
    EXPECT_NEAR(got.y, want.y, 1e-6);
    EXPECT_NEAR(got.width, want.width, 1e-6);
    EXPECT_NEAR(got.height, want.height, 1e-6);
}
} // namespace

TEST_F(DisplayTree, ChildListOperations) {
    auto box = std::make_shared<Sprite>();
    auto a = rectSprite(0, 0, 1, 1, "a"), b = rectSprite(0, 0, 1, 1, "b"), c = rectSprite(0, 0, 1, 1, "c");
    box->addChild(a);
    box->addChild(b);
    // Inserting at 0 moves a and b up by one, which is why the lookups below find a at 1 and b at
    // 2.
    box->addChildAt(c, 0);
    EXPECT_EQ(names(*box), "c a b");
    EXPECT_EQ(box->getChildIndex(a), 1);
    EXPECT_EQ(box->getChildAt(2), b);
    EXPECT_EQ(box->getChildByName("a"), a);
    EXPECT_EQ(box->getChildByName("zz"), nullptr);
    EXPECT_EQ(a->parent(), box);

    // The index is the place after the move: without c the list is "a b", and 2 puts c behind
    // both.
    box->setChildIndex(c, 2);
    EXPECT_EQ(names(*box), "a b c");
    box->swapChildren(a, c);
    EXPECT_EQ(names(*box), "c b a");
    box->swapChildrenAt(0, 1);
    EXPECT_EQ(names(*box), "b c a");
    box->addChild(b); // already a child: moves to the top
    EXPECT_EQ(names(*box), "c a b");
    box->addChildAt(b, 0);
    EXPECT_EQ(names(*box), "b c a");

    EXPECT_EQ(box->removeChild(c), c);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(box->removeChildAt(0), b);
    EXPECT_EQ(names(*box), "a");

    auto grandchild = rectSprite(0, 0, 1, 1, "g");
    a->addChild(grandchild);
    // A container contains itself and its descendants at any depth, but not its ancestors; b no
    // longer counts because it was removed above.
    EXPECT_TRUE(box->contains(box));
    EXPECT_TRUE(box->contains(grandchild));
    EXPECT_FALSE(box->contains(b));
    EXPECT_FALSE(a->contains(box));
    box->removeChildren();
    EXPECT_EQ(box->numChildren(), 0);
}

// The trees are box > a > inner and other > stranger. After all the refused calls both must still
// stand like this, which the last three checks confirm.
TEST_F(DisplayTree, BadRequestsThrowAndChangeNothing) {
    auto box = std::make_shared<Sprite>();
    auto other = std::make_shared<Sprite>();
    auto a = rectSprite(0, 0, 1, 1, "a");
    auto stranger = rectSprite(0, 0, 1, 1, "s");
    box->addChild(a);
    other->addChild(stranger);
    auto inner = std::make_shared<Sprite>();
    a->addChild(inner);

    EXPECT_THROW(box->getChildAt(1), std::out_of_range);
    EXPECT_THROW(box->getChildAt(-1), std::out_of_range);
    EXPECT_THROW(box->removeChildAt(3), std::out_of_range);
    EXPECT_THROW(box->removeChild(stranger), std::invalid_argument);
    EXPECT_THROW(box->setChildIndex(a, 4), std::out_of_range);
    EXPECT_THROW(box->setChildIndex(stranger, 0), std::invalid_argument);
    EXPECT_THROW(box->addChild(nullptr), std::invalid_argument);
    EXPECT_THROW(box->addChild(box), std::invalid_argument);
    EXPECT_THROW(inner->addChild(box), std::invalid_argument); // its own ancestor
    // A bad index must not take the child away from where it was.
    EXPECT_THROW(box->addChildAt(stranger, 5), std::out_of_range);
    EXPECT_EQ(stranger->parent(), other);
    EXPECT_EQ(other->numChildren(), 1);
    EXPECT_EQ(names(*box), "a");
}

TEST_F(DisplayTree, ReparentingSendsRemovedThenAddedEvents) {
    auto left = rectSprite(0, 0, 1, 1, "left"), right = rectSprite(0, 0, 1, 1, "right");
    auto kid = rectSprite(0, 0, 1, 1, "kid"), grandkid = rectSprite(0, 0, 1, 1, "grandkid");
    stage()->addChild(left);
    stage()->addChild(right);
    left->addChild(kid);
    kid->addChild(grandkid);
    Log log;
    for (auto o : {left, right, kid, grandkid})
        for (const char* type : {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE})
            o->on(type, [&log, name = o->name()](Event& e) {
                log.add(name + " " + e.type() + " of " +
                        std::dynamic_pointer_cast<DisplayObject>(e.target())->name());
            });
    // The removed event bubbles from kid to left, so it has to go out while left is still on kid's
    // path. The two stage events reach kid and then its descendant but do not bubble: left hears
    // nothing of them. The stage has no listener here, so its share of the bubbling is not in the
    // log.
    right->addChild(kid);
    EXPECT_EQ(log.joined(), "kid removed of kid | left removed of kid | kid removedFromStage of kid | "
                            "grandkid removedFromStage of grandkid | kid added of kid | right added of kid | "
                            "kid addedToStage of kid | grandkid addedToStage of grandkid");
    EXPECT_EQ(kid->parent(), right);
    EXPECT_EQ(left->numChildren(), 0);

    // Off the display there is no stage to enter or leave.
    log.clear();
    auto loose = rectSprite(0, 0, 1, 1, "loose");
    stage()->removeChild(right);
    // Taking right off the stage has filled the log with its own events; they are dropped so that
    // only the next move is compared.
    log.clear();
    // The old path is still right > kid > grandkid, so the removed event climbs all of it although
    // none of it is on display. The new parent loose has no listeners, hence the single added
    // entry.
    loose->addChild(grandkid);
    EXPECT_EQ(log.joined(), "grandkid removed of grandkid | kid removed of grandkid | right removed of grandkid | "
                            "grandkid added of grandkid");
    EXPECT_FALSE(grandkid->onStage());
    EXPECT_EQ(grandkid->root(), loose);
}

TEST_F(DisplayTree, BoundsInAnotherObjectsSpace) {
    auto outer = std::make_shared<Sprite>();
    outer->setX(100);
    outer->setY(50);
    outer->setScaleX(2);
    outer->setScaleY(2);
    auto inner = rectSprite(10, 10, 20, 10);
    outer->addChild(inner);
    stage()->addChild(outer);

    expectRect(inner->getBounds(inner), {0, 0, 20, 10});
    expectRect(inner->getBounds(outer), {10, 10, 20, 10});
    // Null gives the same result as the stage: outer maps x to 100 + 2x and y to 50 + 2y, so the
    // corner (10, 10) lands on (120, 70) and 20 by 10 becomes 40 by 20.
    expectRect(inner->getBounds(nullptr), {120, 70, 40, 20});
    expectRect(inner->getBounds(stage()), {120, 70, 40, 20});
    expectRect(outer->getBounds(inner), {0, 0, 20, 10});
    // Hidden children still count.
    auto hidden = rectSprite(-10, 0, 5, 5);
    hidden->setVisible(false);
    outer->addChild(hidden);
    // The hidden child covers x -10 to -5 and y 0 to 5, inner covers x 10 to 30 and y 10 to 20;
    // the union runs from -10 to 30 and from 0 to 20.
    expectRect(outer->getBounds(outer), {-10, 0, 40, 20});
    outer->removeChild(hidden);

    // A quarter turn takes (x, y) to (-y, x), so the 20 by 10 rectangle covers x -10 to 0 and y 0
    // to 20 before its position (10, 10) is added.
    inner->setRotation(90);
    expectRect(inner->getBounds(outer), {0, 10, 10, 20});
}

TEST_F(DisplayTree, LocalToGlobalAndBackWithRotationAndScale) {
    auto parent = std::make_shared<Sprite>();
    parent->setX(50);
    parent->setScaleX(0.5);
    parent->setScaleY(0.5);
    auto s = std::make_shared<Sprite>();
    s->setX(100);
    s->setY(100);
    s->setRotation(90);
    s->setScaleX(2);
    parent->addChild(s);
    stage()->addChild(parent);
    struct Case {
        Point local, global;
    };
    // In the parent: (10, 0) scales to (20, 0) and turns to (0, 20), so (100, 120);
    // then the parent halves it and shifts it by 50.
    for (const auto& tc : {Case{{10, 0}, {100, 60}}, Case{{0, 5}, {97.5, 50}}, Case{{0, 0}, {100, 50}}}) {
        // Scaling comes before rotation. For (0, 5) scaleY is 1, the turn gives (-5, 0), the
        // position (95, 100), and the parent makes it 50 + 47.5 = 97.5 and 50.
        expectPoint(s->localToGlobal(tc.local), tc.global);
        expectPoint(s->globalToLocal(tc.global), tc.local);
    }
}

TEST_F(DisplayTree, SizeSettersScaleTheObject) {
    auto s = rectSprite(0, 0, 100, 50);
    EXPECT_DOUBLE_EQ(s->width(), 100);
    s->setWidth(200);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_DOUBLE_EQ(s->width(), 200);
    EXPECT_DOUBLE_EQ(s->height(), 50);
    s->setHeight(25);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(s->height(), 25);
    // A child widens its parent.
    auto wide = rectSprite(100, 0, 50, 10);
    // Unscaled, the content now reaches from 0 to 150, and the scaleX of 2 left by setWidth makes
    // that 300.
    s->addChild(wide);
    EXPECT_DOUBLE_EQ(s->width(), 300);
    // A rotated object reports the size of its rotated bounds.
    auto r = rectSprite(0, 0, 100, 50);
    r->setRotation(90);
    EXPECT_NEAR(r->width(), 50, 1e-9);
    EXPECT_NEAR(r->height(), 100, 1e-9);
}

TEST_F(DisplayTree, RotationIsKeptInRangeAndAlphaClamped) {
    struct Case {
        double set, got;
    };
    // The one sprite takes all the values in turn, so each set must replace the rotation and not
    // add to it. Whole turns are taken off or added: 270 - 360 = -90, -190 + 360 = 170, while 180
    // stays positive.
    auto s = std::make_shared<Sprite>();
    for (const auto& tc : {Case{90, 90}, Case{180, 180}, Case{270, -90}, Case{-190, 170}, Case{720, 0}}) {
        s->setRotation(tc.set);
        EXPECT_DOUBLE_EQ(s->rotation(), tc.got) << tc.set;
    }
    s->setAlpha(1.5);
    EXPECT_EQ(s->alpha(), 1);
    s->setAlpha(-1);
    EXPECT_EQ(s->alpha(), 0);
}
