/*
 * Drives the stage with made-up pointer and key input and checks the events, focus and cursor that
 * follow. Most tests register listeners that write to a log or a list, call the stage's pointer or
 * key methods in the order a user would, and compare the text with the expected sequence, so the
 * order of events counts as much as their presence. Several tests change the display list or a
 * clip's frame under a pointer that stays still, then run a frame, as the stage looks again for
 * the object under the pointer at that time.
 */
#include "CoreTestSupport.h"

using namespace coretest;

namespace {
class Input : public RuntimeTest {
protected:
    // Registers listeners that log "name type" for events aimed at the object itself; those
    // bubbling up from a child are passed over. The name is copied at registration, so it has to
    // be set before this call.
    void logEvents(const DisplayObjectPtr& o, std::initializer_list<const char*> types) {
        for (const char* type : types)
            o->on(type, [this, name = o->name()](Event& e) { // no reference to o: no cycle
                if (e.eventPhase() == EventPhase::AtTarget) log.add(name + " " + e.type());
            });
    }
    // The listeners reach this through the fixture. Tests clear it between steps so that each
    // comparison covers one step.
    Log log;
};
} // namespace

TEST_F(Input, ClickNeedsPressAndReleaseOnTheSameObject) {
    auto btn = rectSprite(100, 100, 50, 50, "btn");
    auto other = rectSprite(300, 100, 50, 50, "other");
    stage()->addChild(btn);
    stage()->addChild(other);
    for (const auto& o : {btn, other})
        logEvents(o, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    // Starting at -1 shows that the handler ran, since the expected values are 10 and 20.
    double localX = -1, localY = -1;
    int stageClicks = 0;
    btn->on(MouseEvent::MOUSE_DOWN, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        localX = m.localX();
        localY = m.localY();
        EXPECT_TRUE(m.buttonDown());
    });
    stage()->on(MouseEvent::CLICK, [&](Event&) { ++stageClicks; }); // clicks bubble

    struct Case {
        double downX, upX;
        const char* expected;
    };
    // The button spans x = 100 to 150 and the other sprite 300 to 350. Pressing on one and
    // releasing on the other gives each its own event, but no click to either.
    for (const auto& tc : {Case{110, 120, "btn mouseDown | btn mouseUp | btn click"},
                           Case{110, 310, "btn mouseDown | other mouseUp"},
                           Case{310, 110, "other mouseDown | btn mouseUp"}}) {
        log.clear();
        stage()->pointerPress(tc.downX, 120);
        EXPECT_TRUE(stage()->pointerDown());
        stage()->pointerRelease(tc.upX, 120);
        EXPECT_FALSE(stage()->pointerDown());
        EXPECT_EQ(log.joined(), tc.expected);
    }
    // One click in three rounds: a drag between two objects does not give a click to the stage,
    // their common parent, either.
    EXPECT_EQ(stageClicks, 1);
    // Local coordinates are relative to the button, which sits at (100, 100): 110 - 100 = 10 and
    // 120 - 100 = 20.
    EXPECT_DOUBLE_EQ(localX, 10);
    EXPECT_DOUBLE_EQ(localY, 20);
}

TEST_F(Input, RollOverAndRollOutCountOnlyObjectsEnteredOrLeft) {
    auto panel = rectSprite(0, 0, 200, 200, "panel");
    auto a = rectSprite(0, 0, 50, 50, "a");
    auto b = rectSprite(100, 100, 50, 50, "b");
    stage()->addChild(panel);
    panel->addChild(a);
    panel->addChild(b);
    for (const auto& o : {panel, a, b}) logEvents(o, {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    logEvents(a, {MouseEvent::MOUSE_MOVE});
    DisplayObjectPtr outTo;
    // On a mouse-out, the related object is the one the pointer went to, checked below to be the
    // panel.
    a->on(MouseEvent::MOUSE_OUT, [&](Event& e) { outTo = static_cast<MouseEvent&>(e).relatedObject(); });

    // Starting outside the panel makes the next move a real entry into both the panel and the
    // object a.
    stage()->pointerMove(300, 300);
    stage()->pointerMove(25, 25); // into a, through panel: outermost first
    EXPECT_EQ(log.joined(), "panel rollOver | a rollOver | a mouseMove");
    log.clear();
    stage()->pointerMove(30, 30);
    EXPECT_EQ(log.joined(), "a mouseMove");
    log.clear();
    stage()->pointerMove(175, 175); // a to panel's own area: panel is not left
    EXPECT_EQ(log.joined(), "a rollOut");
    EXPECT_EQ(outTo, panel);
    log.clear();
    // Going into b gives the panel no second roll-over, as the pointer was already within it.
    // Leaving both at once runs from the innermost outwards, the reverse of entering.
    stage()->pointerMove(125, 125);
    stage()->pointerMove(300, 300);
    EXPECT_EQ(log.joined(), "b rollOver | b rollOut | panel rollOut");
    EXPECT_EQ(stage()->objectUnderPointer(), stage());
    EXPECT_DOUBLE_EQ(stage()->mouseX(), 300);
}

TEST_F(Input, HandCursorFollowsButtonMode) {
    auto button = rectSprite(0, 0, 100, 100, "button");
    auto face = rectSprite(10, 10, 20, 20, "face");
    button->addChild(face);
    button->addChild(rectShape(50, 50, 20, 20));
    stage()->addChild(button);
    struct Case {
        bool buttonMode, useHand;
        double x, y;
        bool hand;
    };
    // (60, 60) is on the shape and (15, 15) on the child sprite, so in the latter case the button
    // is not itself the target and the hand must come from an ancestor. Both flags have to be on,
    // and the pointer has to be over the button.
    for (const auto& tc : {Case{false, true, 60, 60, false}, Case{true, true, 60, 60, true},
                           Case{true, true, 15, 15, true}, Case{true, false, 15, 15, false},
                           Case{true, true, 300, 300, false}}) {
        button->setButtonMode(tc.buttonMode);
        button->setUseHandCursor(tc.useHand);
        stage()->pointerMove(tc.x, tc.y);
        EXPECT_EQ(stage()->wantsHandCursor(), tc.hand) << tc.x << " mode " << tc.buttonMode;
    }
}

TEST_F(Input, KeysCarryCodesAndModifiersToTheFocusOrTheStage) {
    std::vector<std::string> seen;
    auto record = [&](const std::string& who) {
        // The list is captured by reference, but the name by copy, because the parameter is gone
        // by the time the returned listener runs.
        return [&seen, who](Event& e) {
            auto& k = static_cast<KeyboardEvent&>(e);
            seen.push_back(who + " " + e.type() + " " + std::to_string(k.keyCode()) + " " +
                           std::to_string(k.charCode()) + (k.modifiers().ctrl ? " ctrl" : "") +
                           (k.modifiers().shift ? " shift" : "") + (k.modifiers().alt ? " alt" : ""));
        };
    };
    stage()->on(KeyboardEvent::KEY_DOWN, record("stage"));
    stage()->on(KeyboardEvent::KEY_UP, record("stage"));
    // The modifiers come in the order ctrl, shift, alt, so this press is logged with "ctrl" and
    // the release below with "shift alt". The code 65 names the key and 97 is the character 'a'.
    EXPECT_TRUE(stage()->keyPress(Keyboard::A, 'a', {true, false, false}));
    stage()->keyRelease(Keyboard::A, 'a', {false, true, true});

    auto field = rectSprite(0, 0, 10, 10, "field");
    stage()->addChild(field);
    field->on(KeyboardEvent::KEY_DOWN, record("field"));
    stage()->setFocus(field);
    // One press gives two entries: the focused field hears it first, then it bubbles to the stage.
    stage()->keyPress(Keyboard::ENTER, 13);
    // Focus on an object that left the display falls back to the stage.
    stage()->removeChild(field);
    stage()->keyPress(Keyboard::SPACE, ' ');
    EXPECT_EQ(seen, (std::vector<std::string>{"stage keyDown 65 97 ctrl", "stage keyUp 65 97 shift alt",
                                              "field keyDown 13 13", "stage keyDown 13 13",
                                              "stage keyDown 32 32"}));
}

TEST_F(Input, TheBackKeyDefaultRunsUnlessPrevented) {
    int backs = 0;
    stage()->setBackKeyDefault([&] { ++backs; });
    // The result is true when no listener prevented the default. It does not tell whether there
    // was a default action: Escape also returns true but leaves the count as it was.
    EXPECT_TRUE(stage()->keyPress(Keyboard::BACK));
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(stage()->keyPress(Keyboard::ESCAPE));
    EXPECT_EQ(backs, 1);
    // The returned handle is kept because it is needed to remove this listener again; after that
    // the default runs once more.
    auto veto = stage()->on(KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); });
    EXPECT_FALSE(stage()->keyPress(Keyboard::BACK));
    EXPECT_EQ(backs, 1);
    stage()->removeEventListener(KeyboardEvent::KEY_DOWN, veto);
    EXPECT_TRUE(stage()->keyPress(Keyboard::BACK));
    EXPECT_EQ(backs, 2);
}

namespace {
// A button clip whose frame 1 shows the face "up" and frame 2 the face "over",
// each a sprite of its own that takes the pointer.
MovieClipPtr twoFaceButton() {
    auto face = [](const char* name) {
        // Returns a factory, not a sprite, so the timeline can make the face when its frame calls
        // for it.
        return [name]() -> DisplayObjectPtr { return rectSprite(0, 0, 100, 100, name); };
    };
    auto button = Timeline(2).place("up", 1, 1, face("up")).place("over", 2, 2, face("over")).clip();
    button->setName("button");
    // Without the stop the clip would play on and change its face by itself whenever a test runs a
    // frame.
    button->stop();
    return button;
}

// Gives "?" for null and for dispatchers that are not display objects, so a wrong target shows up
// in the log as text and does not crash the test.
std::string nameOf(const std::shared_ptr<EventDispatcher>& d) {
    auto o = std::dynamic_pointer_cast<DisplayObject>(d);
    return o ? (o->asStage() ? "stage" : o->name()) : "?";
}
} // namespace

TEST_F(Input, ARollOverThatChangesTheFaceUnderThePointerLeavesThePressAndClickToTheNewFace) {
    auto button = twoFaceButton();
    stage()->addChild(button);
    // The handlers are stored in the button itself, so a shared pointer in them would keep it
    // alive for good.
    std::weak_ptr<MovieClip> weak = button;
    button->on(MouseEvent::ROLL_OVER, [weak](Event&) { weak.lock()->gotoAndStop(2); });
    button->on(MouseEvent::ROLL_OUT, [weak](Event&) { weak.lock()->gotoAndStop(1); });
    for (const char* type : {MouseEvent::ROLL_OVER, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
        button->on(type, [this](Event& e) { log.add(e.type() + "@" + nameOf(e.target())); });
    int stageRollOvers = 0;
    // Listening before the first move catches the stage's one roll-over. Later trips to the button
    // and back do not leave the stage, so the count stays at 1.
    stage()->on(MouseEvent::ROLL_OVER, [&](Event&) { ++stageRollOvers; });
    stage()->pointerMove(300, 300);
    for (bool tap : {true, false}) {
        SCOPED_TRACE(tap ? "a tap on a touch screen" : "a mouse moved in, then pressed");
        log.clear();
        // A tap has no move before it, so the press has to deliver the roll-over first. That
        // handler goes to frame 2, and the press must then look for its target afresh to find
        // "over" and not the face just replaced.
        if (!tap) stage()->pointerMove(50, 50);
        stage()->pointerPress(50, 50);
        stage()->pointerRelease(50, 50);
        EXPECT_EQ(log.joined(), "rollOver@button | mouseDown@over | mouseUp@over | click@over");
        // Rolling out puts the clip back on frame 1, which the second pass needs as its start.
        stage()->pointerMove(300, 300);
        EXPECT_EQ(button->currentFrame(), 1);
    }
    EXPECT_EQ(stageRollOvers, 1);
}

TEST_F(Input, AFrameChangeUnderThePointerRollsOnlyTheReplacedFace) {
    // Seen at the next move, or at the next frame with the pointer still.
    for (bool move : {true, false}) {
        SCOPED_TRACE(move ? "then a move" : "then a frame");
        stage()->removeChildren();
        auto button = twoFaceButton();
        stage()->addChild(button);
        // Moving away first makes the following move a fresh entry, whatever the earlier pass left
        // under the pointer.
        stage()->pointerMove(300, 300);
        stage()->pointerMove(50, 50);
        log.clear();
        auto listen = [this](const DisplayObjectPtr& o) {
            // The listeners go on after the pointer is already over the button, so the log holds
            // nothing but the effect of the frame change.
            for (const char* type : {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
                o->on(type, [this, name = nameOf(o)](Event& e) { log.add(name + " " + e.type()); });
        };
        listen(stage());
        listen(button);
        auto up = button->getChildByName("up"); // kept, to hear its roll-out once replaced
        listen(up);
        button->gotoAndStop(2);
        // This face does not exist until frame 2 is shown, so it can be listened to no sooner.
        listen(button->getChildByName("over"));
        if (move)
            stage()->pointerMove(51, 51);
        else
            rt.runFrames(1);
        // The button and the stage were under the pointer before and after, so neither of them
        // rolls.
        EXPECT_EQ(log.joined(), "up rollOut | over rollOver");
        EXPECT_EQ(stage()->objectUnderPointer(), button->getChildByName("over"));
        // The stage outlives the pass; listeners left on it would still be there in the second one
        // and log along with the new ones.
        stage()->removeAllEventListeners();
    }
}

TEST_F(Input, TheObjectUnderAStillPointerIsFoundAgainEachFrame) {
    auto a = rectSprite(0, 0, 100, 100, "a");
    auto cover = rectSprite(0, 0, 100, 100, "cover");
    a->setButtonMode(true);
    for (const auto& o : {a, cover}) logEvents(o, {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    stage()->addChild(a);
    stage()->pointerMove(50, 50);
    EXPECT_TRUE(stage()->wantsHandCursor());
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* rolls;
        const char* under;
        bool hand;
    };
    // The steps build on one another: "removed" takes away the sprite that "uncovered" brought
    // back under the pointer, so their order matters.
    const Step steps[] = {
        {"covered", [&] { stage()->addChild(cover); }, "a rollOut | cover rollOver", "cover", false},
        {"uncovered", [&] { stage()->removeChild(cover); }, "cover rollOut | a rollOver", "a", true},
        {"removed", [&] { stage()->removeChild(a); }, "a rollOut", "stage", false},
        {"nothing changed", [] {}, "", "stage", false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        log.clear();
        s.change();
        // There is no pointer call here. Running one frame is enough for the roll events, the
        // object under the pointer and the hand cursor to catch up.
        rt.runFrames(1);
        EXPECT_EQ(log.joined(), s.rolls);
        EXPECT_EQ(nameOf(stage()->objectUnderPointer()), s.under);
        EXPECT_EQ(stage()->wantsHandCursor(), s.hand);
    }
}

TEST_F(Input, TheFocusGoesWhenTheFocusedObjectLeavesTheStage) {
    auto box = std::make_shared<Sprite>();
    auto field = rectSprite(0, 0, 10, 10, "field");
    auto other = rectSprite(20, 0, 10, 10, "other");
    // Never added to the stage, so moving the field into it takes the field off display without
    // leaving it parentless.
    auto loose = std::make_shared<Sprite>();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool keeps;
    };
    // The focus goes whether the field itself leaves or one of its ancestors does, and moving to a
    // parent off display counts as leaving. Taking off an unrelated sibling keeps it.
    const Case cases[] = {
        {"taken off its parent", [&] { box->removeChild(field); }, false},
        {"its container taken off", [&] { stage()->removeChild(box); }, false},
        {"moved to a parent off display", [&] { loose->addChild(field); }, false},
        {"another object taken off", [&] { stage()->removeChild(other); }, true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        // Rebuilds the same tree after whatever the last case did; the field may still be in the
        // loose parent, and adding it to the box moves it back.
        stage()->removeChildren();
        stage()->addChild(box);
        stage()->addChild(other);
        box->addChild(field);
        stage()->setFocus(field);
        tc.change();
        // The focus is checked right after the change, with no frame run in between, so it must be
        // dropped during the removal itself.
        EXPECT_EQ(stage()->focus(), tc.keeps ? field : nullptr);
        box->addChild(field); // back on display: the focus stays as it was left
        EXPECT_EQ(stage()->focus(), tc.keeps ? field : nullptr);
    }
}
