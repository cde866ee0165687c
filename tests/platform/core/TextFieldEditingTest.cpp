// Editing an input text field from the stage's key and text input: the
// caret, erasing both ways, the arrows, paste, the length cap, the focus.
#include "CoreTestSupport.h"

#include "platform/core/display/TextField.h"

using namespace coretest;

namespace {

// Puts a focused input field on the stage, so that each test can send keys and text through the
// stage as a user would.
class TextFieldEditing : public RuntimeTest {
protected:
    TextFieldPtr field = std::make_shared<TextField>();
    // Read by the clipboard source at the moment of each paste, so a test may change it between
    // two keys.
    std::string clipboard;

    void SetUp() override {
        field->setType(TextField::Type::Input);
        field->setBoxSize(200, 30);
        stage()->addChild(field);
        stage()->setClipboardSource([this] { return clipboard; });
        // The press lands inside the 200 by 30 box and gives the field the focus; without it the
        // typed text would not reach the field.
        stage()->pointerPress(5, 5);
        stage()->pointerRelease(5, 5);
    }
    // Sends a bare key code with character code 0, so no key here carries text of its own; text
    // comes through textInput.
    void key(unsigned code, KeyModifiers mods = {}) { stage()->keyPress(code, 0, mods); }
};

} // namespace

TEST_F(TextFieldEditing, KeysEditAtTheCaret) {
    // Each step acts on the text and caret the step before left; the
    // caret is shown as "|".
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* expected;
    };
    // The literals are split after \xA9 because a hex escape runs on as long as hex digits follow,
    // and "d" is one. The code of the V key is reached by its distance from A, and {true} holds
    // Ctrl down. The order of the rows matters, since no step resets the field.
    const Step steps[] = {
        {"typed", [&] { stage()->textInput("ab\xC3\xA9" "d"); }, "ab\xC3\xA9" "d|"},
        {"left twice", [&] { key(Keyboard::LEFT); key(Keyboard::LEFT); }, "ab|\xC3\xA9" "d"},
        {"typed inside", [&] { stage()->textInput("X"); }, "abX|\xC3\xA9" "d"},
        {"delete takes the character after", [&] { key(Keyboard::DELETE); }, "abX|d"},
        {"backspace takes the one before", [&] { key(Keyboard::BACKSPACE); }, "ab|d"},
        {"home", [&] { key(Keyboard::HOME); }, "|abd"},
        {"backspace at the start does nothing", [&] { key(Keyboard::BACKSPACE); }, "|abd"},
        {"left at the start stays", [&] { key(Keyboard::LEFT); }, "|abd"},
        {"end", [&] { key(Keyboard::END); }, "abd|"},
        {"delete at the end does nothing", [&] { key(Keyboard::DELETE); }, "abd|"},
        {"right at the end stays", [&] { key(Keyboard::RIGHT); }, "abd|"},
        {"paste at the caret", [&] { clipboard = "@x.fr"; key(Keyboard::LEFT); key(Keyboard::A + ('V' - 'A'), {true}); }, "ab@x.fr|d"},
        {"V without Ctrl pastes nothing", [&] { key(Keyboard::A + ('V' - 'A')); }, "ab@x.fr|d"},
        {"a pasted line break is dropped", [&] { clipboard = "1\n2\r\t"; key(Keyboard::A + ('V' - 'A'), {true}); }, "ab@x.fr12|d"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        std::string shown = field->text();
        // Turns the caret, which counts characters, into a byte offset. Each round steps over one
        // lead byte and then over the continuation bytes, those of the form 10xxxxxx. With
        // "ab\xC3\xA9" "d" and the caret at 3, `at` goes 1, 2, 3 and then 4, past the second byte
        // of "é".
        std::size_t at = 0;
        for (int i = 0; i < field->caretIndex(); ++i) {
            ++at;
            while (at < shown.size() && (static_cast<unsigned char>(shown[at]) & 0xC0) == 0x80) ++at;
        }
        // Marks the copy; the field's own text stays as it is for the next step.
        shown.insert(at, "|");
        EXPECT_EQ(shown, s.expected);
    }
}

TEST_F(TextFieldEditing, ALengthCapKeepsWhatFitsOfTypedAndPastedText) {
    // The cap counts characters: "ab" and three "é" make five characters, though they take eight
    // bytes.
    field->setMaxChars(5);
    stage()->textInput("ab");
    clipboard = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    key(Keyboard::A + ('V' - 'A'), {true});
    EXPECT_EQ(field->text(), "ab\xC3\xA9\xC3\xA9\xC3\xA9") << "three of the four fit, whole characters";
    EXPECT_EQ(field->caretIndex(), 5);
    key(Keyboard::HOME);
    stage()->textInput("z");
    EXPECT_EQ(field->text(), "ab\xC3\xA9\xC3\xA9\xC3\xA9") << "full: nothing goes in at the start either";
    // The caret stays where Home put it, because a refused character must not move it.
    EXPECT_EQ(field->caretIndex(), 0);
}

TEST_F(TextFieldEditing, AKeyListenerThatPreventsTheKeyKeepsTheFieldAsItIs) {
    stage()->textInput("abc");
    int changes = 0;
    // Added after the typing, so that the count covers nothing but the two keys below.
    field->addEventListener(Event::CHANGE, makeHandler([&](Event&) { ++changes; }));
    // The field edits after the key event has been dispatched, so a listener on the stage can
    // still prevent the default action, both the erasing and the caret move.
    stage()->addEventListener(KeyboardEvent::KEY_DOWN, makeHandler([](Event& e) { e.preventDefault(); }));
    key(Keyboard::BACKSPACE);
    key(Keyboard::LEFT);
    EXPECT_EQ(field->text(), "abc");
    // Still behind the "c": the prevented Left did not move it.
    EXPECT_EQ(field->caretIndex(), 3);
    EXPECT_EQ(changes, 0);
}

TEST_F(TextFieldEditing, EnterReachesTheStageAndChangesNothing) {
    stage()->textInput("ab");
    std::vector<unsigned> keys;
    // The cast holds because KEY_DOWN is dispatched with a KeyboardEvent.
    stage()->addEventListener(KeyboardEvent::KEY_DOWN, makeHandler([&](Event& e) {
        keys.push_back(static_cast<KeyboardEvent&>(e).keyCode());
    }));
    key(Keyboard::ENTER);
    EXPECT_EQ(keys, std::vector<unsigned>{Keyboard::ENTER});
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(TextFieldEditing, APressGivesAndTakesTheFocusWithItsEvents) {
    // At y = 5 the three targets lie side by side: the field from 0 to 200, this sprite from 300
    // to 350 and the second field from 400 to 500. An x of 700 hits none of them.
    auto other = rectSprite(300, 0, 50, 50, "other");
    auto second = std::make_shared<TextField>();
    second->setType(TextField::Type::Input);
    second->setBoxSize(100, 30);
    second->setX(400);
    second->setName("second");
    field->setName("first");
    stage()->addChild(other);
    stage()->addChild(second);
    std::vector<std::string> log;
    // The name is copied into the handler as it is registered, so both names have to be set before
    // this loop.
    for (auto f : {field, second})
        for (const char* type : {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT})
            f->addEventListener(type, makeHandler([&log, type, name = f->name()](Event&) {
                log.push_back(std::string(type) + " " + name);
            }));
    struct Case {
        const char* what;
        double x;
        const char* focus;
        std::vector<std::string> events;
    };
    // The first field already has the focus from SetUp, so pressing it again sends nothing. When
    // the focus moves between fields, the old one hears of its loss before the new one hears of
    // its gain. Each row starts from the focus the row before left.
    const Case cases[] = {
        {"pressed again", 5, "first", {}},
        {"the other field", 405, "second", {"focusOut first", "focusIn second"}},
        {"a sprite", 305, "", {"focusOut second"}},
        {"the empty stage", 700, "", {}},
        {"back on the first", 5, "first", {"focusIn first"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        stage()->pointerPress(c.x, 5);
        stage()->pointerRelease(c.x, 5);
        // Null when the press hit something that takes no focus, which the table writes as an
        // empty name.
        auto focus = stage()->focus();
        EXPECT_EQ(focus ? focus->name() : "", c.focus);
        EXPECT_EQ(log, c.events);
    }
    // Typed text goes to the focus only.
    stage()->textInput("x");
    // The last row gave the focus back to the first field.
    EXPECT_EQ(field->text(), "x");
    EXPECT_EQ(second->text(), "");
}
