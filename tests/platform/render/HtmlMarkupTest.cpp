#include "platform/render/HtmlMarkup.h"

#include <gtest/gtest.h>
#include <pango/pango.h>

using namespace platform;

TEST(HtmlMarkup, SubsetBecomesMarkupAndEverythingElseIsEscaped) {
    struct Case {
        const char* html;
        const char* markup;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {"a & b < c > d \"q\" 'a'", "a &amp; b &lt; c &gt; d &quot;q&quot; &apos;a&apos;"},
        {"<b>bold</b> <I>it</I> <u>under</u>", "<b>bold</b> <i>it</i> <u>under</u>"},
        {"<script>alert('x')</script>", "alert(&apos;x&apos;)"},
        {"<img src=x onerror=\"y()\">after", "after"},
        {"<a href=\"javascript:x\">link</a>", "link"},
        {"<span foreground=\"red\">no</span>", "no"},
        {"<b>never closed", "<b>never closed</b>"},
        {"stray</i> close", "stray close"},
        {"<b><i>x</b>y</i>", "<b><i>x</i></b><i>y</i>"},
        {"a<br>b<BR/>c<br />d", "a\nb\nc\nd"},
        {"<p>one</p><p>two</p>", "one\ntwo"},
        {"<p align=\"center\">mid</p>", "mid"},
        {"<font face=\"Comic Sans MS\" size=\"20\" color=\"#FF0000\">f</font>",
         "<span font_family=\"Comic Sans MS\" size=\"20480\" foreground=\"#ff0000\">f</span>"},
        {"<font face='a\"b&c'>q</font>", "<span font_family=\"a&quot;b&amp;c\">q</span>"},
        {"<font color=\"red\" size=\"+2\">bad values dropped</font>", "<span>bad values dropped</span>"},
        {"<font color=\"#abc\">short colour</font>", "<span foreground=\"#aabbcc\">short colour</span>"},
        {"&lt;b&gt; &amp; &quot; &#65;&#x42; &nbsp;", "&lt;b&gt; &amp; &quot; AB \xC2\xA0"},
        {"&unknown; & &#0; &#xD800;", "&amp;unknown; &amp;  "},
        {"1 < 2 and 3 > 2", "1 &lt; 2 and 3 &gt; 2"},
        {"unterminated <b", "unterminated &lt;b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        HtmlMarkup m = htmlToPangoMarkup(c.html);
        EXPECT_EQ(m.markup, c.markup) << "input: " << c.html;
        // Whatever came in, pango accepts what goes out.
        EXPECT_TRUE(pango_parse_markup(m.markup.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr))
            << "input: " << c.html;
    }
}

TEST(HtmlMarkup, FirstParagraphAlignmentIsKept) {
    EXPECT_EQ(htmlToPangoMarkup("<p align=\"RIGHT\">a</p><p align=\"center\">b</p>").align, "right");
    EXPECT_EQ(htmlToPangoMarkup("<p align=\"sideways\">a</p><p align=\"center\">b</p>").align, "center");
    EXPECT_FALSE(htmlToPangoMarkup("<p>a</p>").align.has_value());
}

TEST(HtmlMarkup, FaceNamesGoThroughTheFamilyMapping) {
    auto upper = [](const std::string&) -> std::string { return "Mapped"; };
    EXPECT_EQ(htmlToPangoMarkup("<font face=\"_sans\">s</font>", +upper).markup,
              "<span font_family=\"Mapped\">s</span>");
}
