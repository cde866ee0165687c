/*
 * Checks how events travel and how listeners are kept. The EventPath tests send events from the
 * bottom of a chain of four objects and log each listener reached, which shows the phases, their
 * order and where a stopped event ends. The other tests use a bare dispatcher or a small tree for
 * registration, priority, changes during a dispatch, throwing listeners, cancelling, and the
 * copying and text form of event classes. Order is checked by comparing whole logs or strings, so
 * an extra call fails as surely as a missing one.
 */
#include "CoreTestSupport.h"

#include "platform/core/runtime/Timer.h"
#include "platform/core/runtime/Trace.h"

using namespace coretest;

namespace {

// The default covers the phase an event has outside a dispatch.
const char* phaseName(EventPhase p) {
    switch (p) {
    case EventPhase::Capturing: return "capture";
    case EventPhase::AtTarget: return "target";
    case EventPhase::Bubbling: return "bubble";
    default: return "none";
    }
}

// stage > a > b > c, each listening in both phases and logging who heard what.
class EventPath : public RuntimeTest {
protected:
    // The tree is built from the top down on the fixture's stage, so an event sent from c has
    // three ancestors to pass in each direction.
    void SetUp() override {
        a = rectSprite(0, 0, 10, 10, "a");
        b = rectSprite(0, 0, 10, 10, "b");
        c = rectSprite(0, 0, 10, 10, "c");
        stage()->addChild(a);
        a->addChild(b);
        b->addChild(c);
    }
    // Adds eight listeners, one for each phase on each of the four objects. They check that the
    // target is c, so tests using this must dispatch from c. The optional `extra` runs after the
    // entry is logged, so a listener that stops the event still shows up in the log. It is
    // captured by copy because the listeners outlive this call and the argument may be a
    // temporary.
    void listenAll(const std::string& type, const std::function<void(const std::string& who, Event&)>& extra = {}) {
        for (auto [who, o] : std::vector<std::pair<std::string, DisplayObjectPtr>>{
                 {"stage", stage()}, {"a", a}, {"b", b}, {"c", c}}) {
            for (bool capture : {true, false}) {
                o->on(type, [this, who, extra](Event& e) {
                    log.add(who + " " + phaseName(e.eventPhase()));
                    EXPECT_EQ(e.target(), c);
                    if (extra) extra(who + " " + phaseName(e.eventPhase()), e);
                }, capture);
            }
        }
    }
    SpritePtr a, b, c;
    Log log;
};

} // namespace

TEST_F(EventPath, CaptureTargetAndBubbleRunInOrder) {
    listenAll("poke");
    Event bubbling("poke", true);
    c->dispatchEvent(bubbling);
    // The target's capture listener is not called: capture covers the ancestors only.
    EXPECT_EQ(log.joined(), "stage capture | a capture | b capture | c target | b bubble | a bubble | stage bubble");
    // Once delivery ends the event is reset: it is in no phase and at no object.
    EXPECT_EQ(bubbling.eventPhase(), EventPhase::None);
    EXPECT_EQ(bubbling.currentTarget(), nullptr);

    log.clear();
    Event flat("poke", false);
    c->dispatchEvent(flat);
    // An event that does not bubble still passes the ancestors in the capture phase; only the way
    // back up is left out.
    EXPECT_EQ(log.joined(), "stage capture | a capture | b capture | c target");
}

// These listeners are registered without the capture flag, so they run at the target and on the
// way up only, giving c, b, a. The target stays the same all along; it is currentTarget that
// changes.
TEST_F(EventPath, CurrentTargetFollowsThePath) {
    std::vector<std::string> seen;
    for (auto o : {DisplayObjectPtr(a), DisplayObjectPtr(b), DisplayObjectPtr(c)})
        o->on("poke", [&seen](Event& e) {
            seen.push_back(std::dynamic_pointer_cast<DisplayObject>(e.currentTarget())->name());
        });
    Event e("poke", true);
    c->dispatchEvent(e);
    EXPECT_EQ(seen, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(EventPath, StopPropagationFinishesTheCurrentObjectAndStopImmediatePropagationDoesNot) {
    struct Case {
        const char* stopAt;
        bool immediate;
        const char* expected;
    };
    // Both kinds of stop keep the event from the next object. They differ in the second listener
    // on the current one: stopped at "a capture", the plain stop still logs "a capture 2" and the
    // immediate one does not.
    const Case cases[] = {
        {"a capture", false, "stage capture | stage capture 2 | a capture | a capture 2"},
        {"a capture", true, "stage capture | stage capture 2 | a capture"},
        {"c target", false, "stage capture | stage capture 2 | a capture | a capture 2 | b capture | b capture 2 | "
                            "c target | c target 2"},
        {"b bubble", true, "stage capture | stage capture 2 | a capture | a capture 2 | b capture | b capture 2 | "
                           "c target | c target 2 | b bubble"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::string(tc.stopAt) + (tc.immediate ? " immediate" : ""));
        // The objects are shared by all cases, so listeners left from the case before would log
        // again and stop the event at the wrong place.
        for (auto o : {DisplayObjectPtr(stage()), DisplayObjectPtr(a), DisplayObjectPtr(b), DisplayObjectPtr(c)})
            o->removeAllEventListeners();
        log.clear();
        listenAll("poke", [&](const std::string& where, Event& e) {
            // The text holds both object and phase, so it matches one listener only: "b bubble"
            // does not stop the event at "b capture".
            if (where != tc.stopAt) return;
            tc.immediate ? e.stopImmediatePropagation() : e.stopPropagation();
        });
        // A second, lower-priority listener on each object and phase shows what still runs there.
        for (auto [who, o] : std::vector<std::pair<std::string, DisplayObjectPtr>>{
                 {"stage", stage()}, {"a", a}, {"b", b}, {"c", c}})
            for (bool capture : {true, false})
                o->addEventListener("poke", makeHandler([this, who](Event& e) {
                    log.add(who + " " + phaseName(e.eventPhase()) + " 2");
                }), capture, -1);
        Event e("poke", true);
        c->dispatchEvent(e);
        EXPECT_EQ(log.joined(), tc.expected);
    }
}

// The return value of dispatchEvent is the opposite of prevented: true means the default may go
// ahead. In the last case the listener calls preventDefault on an event that is not cancelable,
// and this has no effect.
TEST(Events, OnlyCancelableEventsCanBePrevented) {
    struct Case {
        bool cancelable;
        bool prevent;
        bool prevented;
    };
    for (const auto& tc : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        auto d = std::make_shared<EventDispatcher>();
        d->on("ask", [&](Event& e) {
            if (tc.prevent) e.preventDefault();
        });
        Event e("ask", false, tc.cancelable);
        EXPECT_EQ(d->dispatchEvent(e), !tc.prevented);
        EXPECT_EQ(e.isDefaultPrevented(), tc.prevented);
    }
}

// A registration is known by type, handler and phase; priority is not part of it. The event is
// sent from the child because the parent hears both phases only as an ancestor: its capture
// listener would not run if it were the target.
TEST(Events, OneRegistrationPerTypeHandlerAndPhase) {
    auto parent = std::make_shared<Sprite>();
    auto child = std::make_shared<Sprite>();
    parent->addChild(child);
    int calls = 0;
    auto h = makeHandler([&](Event&) { ++calls; });
    parent->addEventListener("poke", h);
    parent->addEventListener("poke", h, false, 10); // same registration: ignored
    parent->addEventListener("poke", h, true);      // the capture phase is another one
    Event e("poke", true);
    child->dispatchEvent(e);
    // One call in capture and one in bubbling. Had the second line with priority 10 counted as
    // new, there would be three.
    EXPECT_EQ(calls, 2);

    // Removal has to name the same phase: this takes away the capture registration and leaves the
    // other, which then accounts for the single call.
    parent->removeEventListener("poke", h, true);
    calls = 0;
    Event again("poke", true);
    child->dispatchEvent(again);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(parent->hasEventListener("poke"));
    parent->removeEventListener("poke", h);
    EXPECT_FALSE(parent->hasEventListener("poke"));
}

TEST(Events, HigherPriorityFirstThenOrderOfAddition) {
    auto d = std::make_shared<EventDispatcher>();
    std::string order;
    auto add = [&](const char* name, int priority) {
        d->addEventListener("poke", makeHandler([&order, name](Event&) { order += name; }), false, priority);
    };
    add("a", 0);
    add("b", 5);
    add("c", -1);
    add("d", 5);
    add("e", 0);
    Event e("poke");
    d->dispatchEvent(e);
    // b and d share priority 5 and keep their order of addition, then come a and e at 0, and c at
    // -1 is last.
    EXPECT_EQ(order, "bdaec");
}

TEST(Events, ListenersAddedOrRemovedDuringADispatch) {
    auto d = std::make_shared<EventDispatcher>();
    std::string order;
    EventHandler second = makeHandler([&](Event&) { order += "2"; });
    EventHandler added = makeHandler([&](Event&) { order += "+"; });
    d->on("poke", [&](Event&) {
        order += "1";
        d->removeEventListener("poke", second);
        d->addEventListener("poke", added);
    });
    // Added after the listener above and with equal priority, so its turn is still to come when
    // that listener removes it.
    d->addEventListener("poke", second);
    Event e("poke");
    d->dispatchEvent(e);
    EXPECT_EQ(order, "1"); // the removed one is skipped, the added one waits
    Event again("poke");
    d->dispatchEvent(again);
    // In the second dispatch the first listener runs again; its removal finds nothing and its
    // addition is a repeat that is ignored. The listener added last time now runs once, so "1"
    // grows by "1+".
    EXPECT_EQ(order, "11+");
}

TEST(Events, AThrowingListenerIsReportedAndTheOthersStillRun) {
    TraceCapture capture;
    auto d = std::make_shared<EventDispatcher>();
    bool secondRan = false;
    d->on("poke", [](Event&) { throw std::runtime_error("listener broke"); });
    d->on("poke", [&](Event&) { secondRan = true; });
    Event e("poke");
    // The exception must not reach the caller of dispatchEvent; its message goes to the trace,
    // which the capture has been collecting since before the dispatch.
    EXPECT_NO_THROW(d->dispatchEvent(e));
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(capture.contains("listener broke"));
}

TEST(Events, HasEventListenerAndWillTrigger) {
    auto top = std::make_shared<Sprite>();
    auto mid = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Sprite>();
    top->addChild(mid);
    mid->addChild(leaf);
    // The listener is for the capture phase, and both queries count it. hasEventListener looks at
    // the object itself, while willTrigger also looks up through the ancestors, here two levels.
    auto h = top->on("poke", [](Event&) {}, true);
    EXPECT_TRUE(top->hasEventListener("poke"));
    EXPECT_FALSE(leaf->hasEventListener("poke"));
    EXPECT_TRUE(leaf->willTrigger("poke"));
    EXPECT_FALSE(leaf->willTrigger("other"));
    top->removeEventListener("poke", h, true);
    EXPECT_FALSE(leaf->willTrigger("poke"));
}

TEST(Events, CloneKeepsKindAndFieldsAndToStringNamesThem) {
    auto related = std::make_shared<Sprite>();
    struct Case {
        std::shared_ptr<Event> event;
        std::string text;
    };
    // The checks after the loop pick the mouse event by index 1 and the keyboard event by index 2
    // and cast them unchecked, so new cases belong at the end.
    const Case cases[] = {
        {std::make_shared<Event>("poke", true, true),
         "[Event type=\"poke\" bubbles=true cancelable=true eventPhase=0]"},
        {std::make_shared<MouseEvent>(MouseEvent::CLICK, true, 12.5, 3, true, KeyModifiers{}, related),
         "[MouseEvent type=\"click\" bubbles=true cancelable=false eventPhase=0 stageX=12.5 stageY=3 buttonDown=true]"},
        {std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN, Keyboard::A, 'a', KeyModifiers{true, false, false}),
         "[KeyboardEvent type=\"keyDown\" bubbles=true cancelable=true eventPhase=0 keyCode=65 charCode=97]"},
        {std::make_shared<ErrorEvent>(ErrorEvent::IO_ERROR, "no file"),
         "[ErrorEvent type=\"ioError\" bubbles=false cancelable=false eventPhase=0 text=\"no file\"]"},
        {std::make_shared<ProgressEvent>(ProgressEvent::PROGRESS, 10, 40),
         "[ProgressEvent type=\"progress\" bubbles=false cancelable=false eventPhase=0 bytesLoaded=10 bytesTotal=40]"},
        {std::make_shared<TimerEvent>(TimerEvent::TIMER),
         "[TimerEvent type=\"timer\" bubbles=false cancelable=false eventPhase=0]"},
    };
    for (const auto& tc : cases) {
        EXPECT_EQ(tc.event->toString(), tc.text);
        auto copy = tc.event->clone();
        EXPECT_NE(copy.get(), tc.event.get());
        EXPECT_EQ(copy->toString(), tc.text);
        // Compares the dynamic types, so a clone that came back as a plain Event would fail even
        // if its text were right.
        EXPECT_EQ(typeid(*copy), typeid(*tc.event));
    }
    // The related object and the key modifiers do not appear in the text, so the comparison above
    // cannot show whether clone kept them.
    auto mouse = std::static_pointer_cast<MouseEvent>(cases[1].event->clone());
    EXPECT_EQ(mouse->relatedObject(), related);
    auto key = std::static_pointer_cast<KeyboardEvent>(cases[2].event->clone());
    EXPECT_TRUE(key->modifiers().ctrl);
}

TEST(Events, PhaseShowsInToStringDuringDelivery) {
    auto d = std::make_shared<EventDispatcher>();
    std::string during;
    // The text has to be taken inside the listener, since the phase is back to none after the
    // dispatch. A dispatcher on its own has no ancestors, so the event is at its target, printed
    // as 2; the undelivered events in the test above print 0.
    d->on("poke", [&](Event& e) { during = e.toString(); });
    Event e("poke");
    d->dispatchEvent(e);
    EXPECT_EQ(during, "[Event type=\"poke\" bubbles=false cancelable=false eventPhase=2]");
}
