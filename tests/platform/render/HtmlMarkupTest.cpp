/*
 * Feeds HTML fragments to htmlToPangoMarkup and compares the markup and alignment that come back.
 * The main table pins the conversion rules case by case, and pango's own parser is run over the
 * output to show that it is well formed. The later tests cover number parsing under another
 * locale, the family mapping callback, and the limits on nesting. Those limits are checked both by
 * output size and by exact output, with the trace captured to see what was reported.
 */
#include "platform/render/HtmlMarkup.h"

#include "platform/core/runtime/Trace.h"
#include "support/DecimalCommaLocale.h"

#include <gtest/gtest.h>
#include <pango/pango.h>

using namespace platform;

TEST(HtmlMarkup, SubsetBecomesMarkupAndEverythingElseIsEscaped) {
    struct Case {
        const char* html;
        const char* markup;
    };
    // Tags outside the subset vanish but their text stays. When a closing tag crosses an open
    // element, that element is closed first and reopened only if text follows: <b><i>x</b>y</i>
    // gives <b><i>x</i></b><i>y</i>. Neighbouring runs of the same style merge and empty ones
    // disappear. Font sizes are points times 1024, pango's unit, so 20 becomes 20480. Character
    // references that are no valid text, such as 0 and the surrogate D800, produce nothing, while
    // an unknown entity is kept as escaped text.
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
        {"<b>a<i>b</b>c</i>d", "<b>a<i>b</i></b><i>c</i>d"},
        {"<b>a</b><b>b</b><i></i>", "<b>ab</b>"},
        {"<p><b>x</p>y</b>", "<b>x\ny</b>"},
        {"<font face=\"A\"><font size=\"20\">x</font>y</font>",
         "<span font_family=\"A\" size=\"20480\">x</span><span font_family=\"A\">y</span>"},
        {"<font color=\"#00f\"><b>x</b>y</font>", "<span foreground=\"#0000ff\"><b>x</b>y</span>"},
        {"a<br>b<BR/>c<br />d", "a\nb\nc\nd"},
        {"<p>one</p><p>two</p>", "one\ntwo"},
        {"<p align=\"center\">mid</p>", "mid"},
        {"<font face=\"Comic Sans MS\" size=\"20\" color=\"#FF0000\">f</font>",
         "<span font_family=\"Comic Sans MS\" size=\"20480\" foreground=\"#ff0000\">f</span>"},
        {"<font face='a\"b&c'>q</font>", "<span font_family=\"a&quot;b&amp;c\">q</span>"},
        {"<font color=\"red\" size=\"+2\">bad values dropped</font>", "bad values dropped"},
        {"<font color=\"#abc\">short colour</font>", "<span foreground=\"#aabbcc\">short colour</span>"},
        {"&lt;b&gt; &amp; &quot; &#65;&#x42; &nbsp;", "&lt;b&gt; &amp; &quot; AB \xC2\xA0"},
        {"&unknown; & &#0; &#xD800;", "&amp;unknown; &amp;  "},
        {"1 < 2 and 3 > 2", "1 &lt; 2 and 3 &gt; 2"},
        {"unterminated <b", "unterminated &lt;b"},
        {"", ""},
    };
    // Kept in a named string because Case stores only a pointer, which has to stay valid until the
    // loop ends. The face of 201 characters is dropped by itself; the size beside it survives as 2
    // * 1024 = 2048.
    const std::string longFace = "<font face=\"" + std::string(201, 'a') + "\" size=\"2\">q</font>";
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({longFace.c_str(), "<span size=\"2048\">q</span>"}); // longer than any family: dropped
    for (const auto& c : all) {
        HtmlMarkup m = htmlToPangoMarkup(c.html);
        EXPECT_EQ(m.markup, c.markup) << "input: " << c.html;
        // Whatever came in, pango accepts what goes out.
        EXPECT_TRUE(pango_parse_markup(m.markup.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr))
            << "input: " << c.html;
    }
}

TEST(HtmlMarkup, FontSizesReadTheSameUnderADecimalCommaLocale) {
    testsupport::DecimalCommaLocale locale;
    // A machine without such a locale skips the test, as it would prove nothing there.
    if (!locale.active()) GTEST_SKIP() << testsupport::DecimalCommaLocale::kMissing;
    // 12.5 * 1024 = 12800. Reading the number by the locale's rules would stop at the point and
    // lose the half.
    EXPECT_EQ(htmlToPangoMarkup("<font size=\"12.5\">x</font>").markup, "<span size=\"12800\">x</span>");
    // A comma is not accepted even where the locale uses it. With its only attribute dropped, the
    // font element leaves no span at all.
    EXPECT_EQ(htmlToPangoMarkup("<font size=\"12,5\">x</font>").markup, "x");
}

TEST(HtmlMarkup, FirstParagraphAlignmentIsKept) {
    // The value is matched without regard to case and returned in lower case; the second paragraph
    // does not override it.
    EXPECT_EQ(htmlToPangoMarkup("<p align=\"RIGHT\">a</p><p align=\"center\">b</p>").align, "right");
    // An unknown value does not count as the first alignment, so the next paragraph supplies it.
    EXPECT_EQ(htmlToPangoMarkup("<p align=\"sideways\">a</p><p align=\"center\">b</p>").align, "center");
    EXPECT_FALSE(htmlToPangoMarkup("<p>a</p>").align.has_value());
}

TEST(HtmlMarkup, FaceNamesGoThroughTheFamilyMapping) {
    auto upper = [](const std::string&) -> std::string { return "Mapped"; };
    // The unary plus turns the captureless lambda into a plain function pointer. Its fixed result
    // shows that the output carries what the mapping returns, not the face that was written.
    EXPECT_EQ(htmlToPangoMarkup("<font face=\"_sans\">s</font>", +upper).markup,
              "<span font_family=\"Mapped\">s</span>");
}

// A closing tag used to close and reopen everything opened after its
// element, so these made megabytes of markup (224 MB for the first at 8,000
// pairs); deep or shallow, the markup is now no longer than the HTML.
TEST(HtmlMarkup, BadlyNestedTagsCostNoMoreThanTheHtml) {
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int k = 0; k < n; ++k) out += s;
        return out;
    };
    // The first input opens 4000 elements, far past the bound; the second opens 100, which just
    // fits, so there every crossing close is really handled. The second is 50 * 6 + 50 * 5 = 550
    // characters long, and its markup must be shorter than that.
    const std::string cases[] = {
        repeat("<b><i>", 2000) + repeat("</b>x", 2000),
        repeat("<b><i>", 50) + repeat("</b>x", 50), // within the depth bound
    };
    // Holds the trace lines that the first input causes by passing the depth bound.
    TraceCapture quiet;
    for (const auto& html : cases) {
        HtmlMarkup m = htmlToPangoMarkup(html);
        EXPECT_LT(m.markup.size(), html.size());
        EXPECT_TRUE(pango_parse_markup(m.markup.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr));
    }
}

TEST(HtmlMarkup, ElementsPastTheDepthBoundAreIgnoredAndTraced) {
    std::string html;
    // These hundred fill the bound, which makes the <b> the 101st element. In the output they
    // collapse into a single <u>, as nested repeats of one style add nothing.
    for (int k = 0; k < 100; ++k) html += "<u>";
    html += "<b>deep</b>";
    for (int k = 0; k < 100; ++k) html += "</u>";
    html += "<i>after</i>";
    TraceCapture trace;
    // The <b> past the bound is ignored and so is its closing tag; the text stays.
    EXPECT_EQ(htmlToPangoMarkup(html).markup, "<u>deep</u><i>after</i>");
    EXPECT_TRUE(trace.contains("htmlText: elements nested deeper than 100 are ignored")) << trace.lines().size();

    // Closing tags go first to ignored elements of their name, so what was
    // open before stays open.
    std::string bolds = "<b>";
    for (int k = 0; k < 300; ++k) bolds += "<b>";
    for (int k = 0; k < 300; ++k) bolds += "</b>";
    EXPECT_EQ(htmlToPangoMarkup(bolds + "still</b>plain").markup, "<b>still</b>plain");
}
