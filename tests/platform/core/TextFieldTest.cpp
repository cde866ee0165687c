/*
 * Checks how a text field counts, escapes and decodes its text. Text is stored as UTF-8, while
 * length and caret are given in characters. Plain text can be read as HTML and set again without
 * loss, and text set as HTML is read back as what a reader would see.
 */
#include "platform/core/display/TextField.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(TextField, LengthAndCaretCountCharactersNotBytes) {
    struct Case {
        const char* text;
        int characters;
    };
    // The last row holds characters of three, four and one bytes: eight bytes, but a length of 3.
    const Case cases[] = {{"", 0}, {"eleve", 5}, {"\xC3\xA9l\xC3\xA8ve", 5}, {"\xE2\x82\xAC\xF0\x9F\x90\xBB!", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextField field;
        field.setType(TextField::Type::Input);
        field.setText(c.text);
        EXPECT_EQ(field.length(), c.characters);
        EXPECT_EQ(field.caretIndex(), c.characters);
    }

    // Typing and erasing move the caret one character at a time.
    TextField input;
    input.setType(TextField::Type::Input);
    input.typeText("\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(input.caretIndex(), 3);
    // Must take both bytes of "é"; taking one would leave broken UTF-8.
    input.typeBackspace();
    EXPECT_EQ(input.text(), "\xC3\xA9t");
    EXPECT_EQ(input.caretIndex(), 2);
}

TEST(TextField, HtmlTextOfPlainTextIsEscapedAndReadsBackAsTheSameText) {
    const std::string plain = "1 < 2 & <b>bold?</b> \"quoted\" 'single'";
    TextField field;
    field.setText(plain);
    EXPECT_FALSE(field.isHtml());
    EXPECT_EQ(field.htmlText(), "1 &lt; 2 &amp; &lt;b&gt;bold?&lt;/b&gt; &quot;quoted&quot; &apos;single&apos;");

    TextField copy;
    copy.setHtmlText(field.htmlText());
    EXPECT_EQ(copy.text(), plain);
}

// The text of HTML is the text shown: entities of every kind decoded, and
// a "<" that starts no tag kept.
TEST(TextField, TextOfHtmlIsTheTextShown) {
    struct Case {
        const char* html;
        const char* text;
    };
    // Paragraphs and <br/> become line breaks, with none after the last paragraph. An unknown
    // entity, a lone "&" and a tag that is never closed stay as written.
    const Case cases[] = {
        {"<b>&#233;l&#xE8;ve</b>", "\xC3\xA9l\xC3\xA8ve"},
        {"a&nbsp;b &amp; &lt;c&gt; &unknown; &", "a\xC2\xA0" "b & <c> &unknown; &"},
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<p>one</p><p>two<br/>three</p>", "one\ntwo\nthree"},
        {"<bright>x</bright>", "x"},
        {"open <b", "open <b"},
    };
    for (const auto& c : cases) {
        TextField field;
        field.setHtmlText(c.html);
        EXPECT_EQ(field.text(), c.text) << c.html;
    }
    TextField field;
    field.setHtmlText("<b>&#233;l&#232;ve</b>");
    // Counts the decoded characters, not the markup or the entities.
    EXPECT_EQ(field.length(), 5);
}
