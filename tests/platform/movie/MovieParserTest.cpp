/*
 * Parses movie XML held in strings and checks the resulting document, or the error when the data
 * is bad. The parser reports bad data by throwing a MovieFormatError whose text starts with file
 * and line, so tables of cases pair an XML text with a line and a fragment of the message. A
 * helper wraps snippets in a fixed frame, which keeps those line numbers predictable. Other tests
 * cover the limits on size, depth and nesting, then read shapes, masks, filters and text fields
 * either from the parsed symbols or from instances made of them.
 */
#include "MovieTestSupport.h"

#include "platform/core/runtime/Trace.h"
#include "platform/movie/MovieParser.h"

#include <functional>

using namespace movietest;

namespace {

class MovieParserTest : public MovieTest {
protected:
    MovieDocumentPtr parse(const std::string& xml) { return parseMovie(xml, "case.movie", rt.files(), rt.classes()); }

    // A movie with a shape "A" on line 3, `library` on line 4 and `root` on
    // line 7, inside a root timeline of 4 frames.
    static std::string movie(const std::string& library, const std::string& root = "") {
        return "<movie>\n<library>\n"
               "<shape id=\"A\"><rect width=\"1\" height=\"1\" fill=\"#000000\"/></shape>\n" +
               library + "\n</library>\n<root frames=\"4\">\n" + root + "\n</root>\n</movie>\n";
    }
};

TEST_F(MovieParserTest, BadDataNamesTheFileTheLineAndTheProblem) {
    struct Case {
        // A std::string rather than a char pointer, because one case contains NUL bytes. It is
        // built with an explicit length, as a plain literal would end at the first NUL.
        std::string xml;
        int line;
        std::string problem;
    };
    std::string chain; // symbols nested 70 deep
    // L0 places L1 and so on down to L69, which places the shape A. The 70 levels exceed the limit
    // of 64 without any symbol containing itself.
    for (int i = 0; i < 70; ++i)
        chain += "<clip id=\"L" + std::to_string(i) + "\"><place symbol=\"" + (i < 69 ? "L" + std::to_string(i + 1) : "A") +
                 "\"/></clip>";
    // Frame ranges include both ends, and a placement without from starts on frame 1. With depth 1
    // given twice, to 2 covers 1..2 and from 2 covers 2..4, so both want frame 2. A mask name has
    // to be unique in its timeline, even if the placements that share it are there on different
    // frames.
    const Case cases[] = {
        {movie(chain), 4, "nested more than 64 deep"},
        {"<film/>", 1, "the document must be a <movie>, not <film>"},
        {"<movie>\n<library/>\n</movie>", 1, "<movie> has no <root>"},
        {"<movie>\n<root>\n</movie>", 3, "malformed XML"},
        {movie("<sprit id=\"B\"/>"), 4, "unknown element <sprit> in <library>"},
        {movie("<shape id=\"B\"><rect width=\"1\" height=\"1\" fill=\"#000000\" rotaton=\"4\"/></shape>"), 4,
         "unknown attribute rotaton of <rect>"},
        {movie("<shape id=\"A\"/>"), 4, "symbol \"A\" is defined twice (first on line 3)"},
        {movie("<shape id=\"B\"><rect width=\"1\" height=\"1\" fill=\"red\"/></shape>"), 4,
         "attribute fill=\"red\" of <rect> is not a colour"},
        {movie("<shape id=\"B\"><rect width=\"1\" height=\"1\"/></shape>"), 4, "<rect> draws nothing"},
        {movie("<shape id=\"B\"><polygon points=\"0,0 1,1\" fill=\"#000000\"/></shape>"), 4, "at least three"},
        {movie("<clip id=\"B\"><place symbol=\"C\"/></clip><clip id=\"C\"><place symbol=\"B\"/></clip>"), 4,
         "symbol \"B\" contains itself"},
        {movie("<clip id=\"B\">hello</clip>"), 4, "unexpected text in <clip>"},
        {movie("<sprite id=\"B\"><stop frame=\"1\"/></sprite>"), 4, "unknown element <stop> in <sprite>"},
        {movie("<text id=\"T\"><htmlText><b>x</b></htmlText></text>"), 4, "CDATA"},
        {movie("<bitmap id=\"P\" src=\"images/none.png\"/>"), 4, "\"images/none.png\""},
        {movie("<bitmap id=\"P\" src=\"../images/red3x2.png\"/>"), 4, "\"../images/red3x2.png\""},
        {movie("", "<place symbol=\"Nowhere\"/>"), 7, "unknown symbol \"Nowhere\""},
        {movie("", "<place symbol=\"A\" x=\"ten\"/>"), 7, "attribute x=\"ten\" of <place> is not a number"},
        {movie("", "<place symbol=\"A\" alpha=\"2\"/>"), 7, "alpha must lie between 0 and 1"},
        {movie("", "<label name=\"L\" frame=\"5\"/>"), 7, "frame 5 of <label> lies beyond the frames 1..4"},
        {movie("", "<label name=\"L\" frame=\"1\"/><label name=\"L\" frame=\"2\"/>"), 7, "label \"L\" is given twice"},
        {movie("", "<gotoAndPlay frame=\"2\" toLabel=\"Nope\"/>"), 7, "unknown label \"Nope\""},
        {movie("", "<gotoAndStop frame=\"2\"/>"), 7, "needs either toFrame or toLabel"},
        {movie("", "<stop frame=\"1.5\"/>"), 7, "is not a whole number"},
        {movie("", "<place symbol=\"A\" from=\"3\" to=\"5\"/>"), 7, "frames 3..5 of <place> do not lie within 1..4"},
        {movie("", "<place symbol=\"A\" to=\"3\"><key frame=\"3\"/><key frame=\"2\"/></place>"), 7,
         "key frame 2 must come after frame 3"},
        {movie("", "<place symbol=\"A\" depth=\"2147483647\"/>"), 7, "does not lie within"},
        {movie("", "<place symbol=\"A\" depth=\"1\" to=\"2\"/><place symbol=\"A\" depth=\"1\" from=\"2\"/>"), 7,
         "depth 1 is already taken on frames 1..2"},
        {movie("", "<place symbol=\"A\" mask=\"hole\"/>"), 7, "mask \"hole\" names no placement of this timeline"},
        {movie("", "<place name=\"m\" symbol=\"A\" to=\"2\"/><place name=\"m\" symbol=\"A\" from=\"3\"/>"
                   "<place symbol=\"A\" mask=\"m\"/>"),
         7, "mask \"m\" names 2 placements"},
        {movie("<sprite id=\"S\"><place name=\"me\" symbol=\"A\" mask=\"me\"/></sprite>"), 4, "cannot be its own mask"},
        {movie("", "<place symbol=\"A\"><glow blurX=\"1000\"/></place>"), 7, "blurX of <glow> must lie between 0 and 255"},
        {movie("", "<place symbol=\"A\"><bevel shadowAlpha=\"2\"/></place>"), 7, "shadowAlpha of <bevel> must lie"},
        {movie("", "<place symbol=\"A\"><glow/><glow/><glow/><glow/><glow/><glow/><glow/><glow/><glow/></place>"),
         7, "more than 8 filters"},
        {movie("", "<sound frame=\"5\" src=\"x.wav\"/>"), 7, "frame 5 of <sound> lies beyond the frames 1..4"},
        {movie("", "<sound frame=\"1\" src=\"x.wav\" to=\"2\"/>"), 7, "only a stream takes to"},
        {movie("", "<sound frame=\"2\" src=\"x.wav\" sync=\"stream\" to=\"1\"/>"), 7, "to 1 of <sound> does not lie"},
        {movie("", "<sound frame=\"1\" src=\"x.wav\" sync=\"start\"/>"), 7, "is not one of event, stream"},
        {movie("", "<sound frame=\"1\" src=\"sounds/none.wav\"/>"), 7, "\"sounds/none.wav\""},
        {movie("<sprite id=\"S\"><sound frame=\"1\" src=\"x.wav\"/></sprite>"), 4, "(it has no frames: use a clip)"},
        // Nothing may follow the root element, a NUL above all (the XML
        // reader would stop there and take the rest as read).
        {movie("") + "junk", 10, "malformed XML: text after the root element"},
        {movie("") + "<movie/>", 10, "malformed XML: a second root element <movie>"},
        {movie("") + std::string("\0\0\0<x>", 6), 10, "malformed XML: a NUL byte"},
        {"junk" + movie(""), 1, "malformed XML: text before the root element"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.xml);
        try {
            parse(tc.xml);
            // Records the failure without leaving the test, so the remaining cases still run. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const MovieFormatError& e) {
            const std::string message = e.what();
            // The prefix check fixes both the file name and the exact line; the problem text may
            // stand anywhere after it.
            EXPECT_EQ(message.rfind("case.movie:" + std::to_string(tc.line) + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(tc.problem), std::string::npos) << message;
        }
    }
}

// Symbols "N0".."N<levels-1>", each placing the next `fanOut` times; the
// last places the shape "A".
std::string fanOutChain(int levels, int fanOut) {
    // Size grows as powers of the fan-out while the text grows only linearly. With 8 levels of 4,
    // N0 builds 4 + 16 + ... + 65536 = 87,380 objects below itself, 87,381 with itself.
    std::string chain;
    for (int i = 0; i < levels; ++i) {
        chain += "<sprite id=\"N" + std::to_string(i) + "\">";
        for (int k = 0; k < fanOut; ++k)
            chain += "<place symbol=\"" + (i + 1 < levels ? "N" + std::to_string(i + 1) : std::string("A")) + "\"/>";
        chain += "</sprite>";
    }
    return chain;
}

// Joins item(0) to item(n - 1) without a separator, so items that need one must bring it. Zero
// gives an empty string.
std::string repeated(int n, const std::function<std::string(int)>& item) {
    std::string out;
    for (int i = 0; i < n; ++i) out += item(i);
    return out;
}

TEST_F(MovieParserTest, HostileSizesAreRefusedBeforeAnythingIsBuilt) {
    const std::string rect = "<rect width=\"1\" height=\"1\" fill=\"#000000\"/>"; // four commands
    // 1001 points, one more than a polygon may have.
    const std::string points = repeated(1001, [](int i) { return std::to_string(i) + ",0 "; });
    // The moveTo counts as a step: with 1000 lineTo elements the path has 1001, one over the
    // limit.
    const std::string steps =
        "<moveTo x=\"0\" y=\"0\"/>" + repeated(1000, [](int i) { return "<lineTo x=\"" + std::to_string(i) + "\" y=\"1\"/>"; });
    // 999 rects of four commands make 3996, just within the 4000 allowed to one drawing. The shape
    // itself is therefore accepted, and only placing it 300 times gives 1,198,800 commands, over
    // the budget of a symbol.
    const std::string bigShape = "<shape id=\"Big\">" + repeated(999, [&](int) { return rect; }) + "</shape>";
    struct Case {
        std::string xml;
        int line;
        std::string problem;
    };
    const Case cases[] = {
        // Four placements over eleven levels: a 1.3 KB file asking for millions.
        {movie(fanOutChain(11, 4)), 4, "symbol \"N2\" would build 349525 display objects, more than the 100000"},
        {movie(fanOutChain(8, 4), "<place symbol=\"N0\"/><place symbol=\"N0\"/>"), 6,
         "the root would build 174763 display objects"},
        {movie(bigShape + "<sprite id=\"S\">" + repeated(300, [](int) { return "<place symbol=\"Big\"/>"; }) + "</sprite>"),
         4, "symbol \"S\" would build 1198800 drawing commands, more than the 1000000"},
        {movie("<shape id=\"P\"><polygon points=\"" + points + "\" fill=\"#000000\"/></shape>"), 4,
         "<polygon> has more than 1000 points"},
        {movie("<shape id=\"P\"><path fill=\"#000000\">" + steps + "</path></shape>"), 4,
         "<path> has 1001 steps, more than 1000"},
        {movie("<shape id=\"P\">" + repeated(1001, [&](int) { return rect; }) + "</shape>"), 4,
         "the drawing has more than 4000 commands"},
    };
    for (const auto& tc : cases) {
        // Some of these texts run to many thousands of characters, so a failure shows only the
        // beginning.
        SCOPED_TRACE(tc.xml.substr(0, 200));
        try {
            parse(tc.xml);
            ADD_FAILURE() << "accepted";
        } catch (const MovieFormatError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("case.movie:" + std::to_string(tc.line) + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(tc.problem), std::string::npos) << message;
        }
    }
}

TEST_F(MovieParserTest, BudgetsCountWhatIsBuiltAtOnce) {
    // 87,381 objects fit; placements on frames of their own do not add up,
    // while ranges that overlap do.
    EXPECT_NO_THROW(parse(movie(fanOutChain(8, 4))));
    const std::string heavy = fanOutChain(8, 4);
    // One copy is there on frames 1..2 and the other on 3..4, so at most one is built at a time.
    EXPECT_NO_THROW(parse(movie(heavy, "<place symbol=\"N0\" to=\"2\"/><place symbol=\"N0\" from=\"3\"/>")));
    // Here both ranges include frame 3, and on that frame the root would need 174,763 objects.
    EXPECT_THROW(parse(movie(heavy, "<place symbol=\"N0\" to=\"3\"/><place symbol=\"N0\" from=\"3\"/>")),
                 MovieFormatError);

    // Many labels, placements sharing one depth, and fonts are checked
    // without comparing each with all the others.
    const int n = 40000;
    // Comparing each of 40,000 labels with all the others would take about 800 million
    // comparisons, so a quadratic check would show as a very slow test.
    auto doc = parse("<movie>" + repeated(2000, [](int i) {
                         return "<font name=\"F" + std::to_string(i) + "\" family=\"DejaVu Sans\"/>";
                     }) +
                     "<library><shape id=\"A\"><rect width=\"1\" height=\"1\" fill=\"#000000\"/></shape></library>"
                     "<root frames=\"" + std::to_string(n) + "\">" +
                     repeated(n, [](int i) {
                         // Frames count from 1, hence i + 1. Each placement fills just its own
                         // frame, so all of them can share depth 1 without overlapping, and the
                         // object budget sees one shape at a time.
                         const std::string f = std::to_string(i + 1);
                         return "<label name=\"L" + f + "\" frame=\"" + f + "\"/><place symbol=\"A\" depth=\"1\" from=\"" + f +
                                "\" to=\"" + f + "\"/><gotoAndPlay frame=\"" + f + "\" toLabel=\"L" + f + "\"/>";
                     }) +
                     "</root></movie>");
    // Nothing is merged or dropped: every label and placement written is found in the timeline.
    EXPECT_EQ(doc->root->timeline->labels.size(), std::size_t(n));
    EXPECT_EQ(doc->root->timeline->placements.size(), std::size_t(n));
    EXPECT_EQ(doc->fonts.size(), 2000u);
}

TEST_F(MovieParserTest, AHugeFormatSizeIsClampedWithATrace) {
    // Must exist before the parse, since the warning is traced while the document is read.
    TraceCapture traces;
    auto doc = parse(movie("<text id=\"T\"><format size=\"1000000\"/></text>"));
    // Unlike the limits above, an excessive font size does not fail the movie: it is cut to the
    // maximum, and the trace gives the line where it stood.
    EXPECT_EQ(doc->library.at("T")->text->format.size, TextFormat::kMaxSize);
    EXPECT_TRUE(traces.contains("case.movie:4: size 1000000 of <format> is larger than 1000")) << traces.lines().size();
}

TEST_F(MovieParserTest, DepthsAndFrameRangesMayShareWhenTheyDoNotOverlap) {
    // The same depth on disjoint ranges, labels written after the go-to
    // that uses them, and a depth left implicit above explicit ones.
    auto doc = parse(movie("", "<gotoAndPlay frame=\"4\" toLabel=\"L\"/><label name=\"L\" frame=\"2\"/>"
                               "<place symbol=\"A\" depth=\"5\" to=\"2\"/><place symbol=\"A\" depth=\"5\" from=\"3\"/>"
                               "<place name=\"top\" symbol=\"A\"/>"));
    const auto& placements = doc->root->timeline->placements;
    ASSERT_EQ(placements.size(), 3u);
    // The placement without a depth goes one above the highest explicit one, so 5 gives 6. Index 2
    // is "top", the third placement written.
    EXPECT_EQ(placements[2].depth, 6);
    ASSERT_EQ(doc->root->timeline->actions.size(), 1u);
    // The label stands after the action in the text, so names can be resolved only once the whole
    // timeline is read.
    EXPECT_EQ(doc->root->timeline->actions[0].second.label, "L");
}

TEST_F(MovieParserTest, ShapesDrawWhatTheySay) {
    struct Case {
        std::string element;
        Rect bounds;
    };
    // x and y are the top left corner for rect, roundRect and ellipse but the centre for circle:
    // centre 10 with radius 5 spans 5 to 15. A path's bounds start at its first moveTo, so from x
    // 2 to 12 the width is 10, not 12.
    const Case cases[] = {
        {"<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" fill=\"#000000\"/>", {1, 2, 3, 4}},
        {"<roundRect x=\"0\" y=\"0\" width=\"30\" height=\"10\" ellipseWidth=\"4\" fill=\"#000000\"/>", {0, 0, 30, 10}},
        {"<ellipse x=\"-5\" y=\"0\" width=\"10\" height=\"6\" fill=\"#000000\"/>", {-5, 0, 10, 6}},
        {"<circle x=\"10\" y=\"10\" radius=\"5\" fill=\"#000000\"/>", {5, 5, 10, 10}},
        {"<polygon points=\"0,0 10,0 5,8\" fill=\"#000000\"/>", {0, 0, 10, 8}},
        {"<path fill=\"#000000\"><moveTo x=\"2\" y=\"0\"/><lineTo x=\"12\" y=\"0\"/><lineTo x=\"12\" y=\"5\"/></path>",
         {2, 0, 10, 5}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.element);
        auto doc = parse(movie("<shape id=\"S\">" + tc.element + "</shape>"));
        Rect b = doc->library.at("S")->graphics.bounds();
        // Compared with a small tolerance, because the bounds may come out of floating-point
        // arithmetic.
        EXPECT_NEAR(b.x, tc.bounds.x, 1e-9);
        EXPECT_NEAR(b.y, tc.bounds.y, 1e-9);
        EXPECT_NEAR(b.width, tc.bounds.width, 1e-9);
        EXPECT_NEAR(b.height, tc.bounds.height, 1e-9);
    }

    // Fill and stroke with their alphas; a curve keeps its control point.
    auto doc = parse(movie("<shape id=\"S\"><path fill=\"#102030\" fillAlpha=\"0.5\" stroke=\"#FF0000\" "
                           "strokeWidth=\"3\" strokeAlpha=\"0.25\"><moveTo x=\"0\" y=\"0\"/>"
                           "<curveTo cx=\"5\" cy=\"9\" x=\"10\" y=\"0\"/></path></shape>"));
    using Op = Graphics::Command::Op;
    // A reference into the document's library, so doc has to stay alive while the commands are
    // read.
    const auto& cmds = doc->library.at("S")->graphics.commands();
    std::vector<Op> ops;
    for (const auto& c : cmds) ops.push_back(c.op);
    // Line style and fill have to be set before the first step so that they apply to the whole
    // path. The closing EndFill has no element of its own in the XML.
    EXPECT_EQ(ops, (std::vector<Op>{Op::LineStyle, Op::BeginFill, Op::MoveTo, Op::CurveTo, Op::EndFill}));
    EXPECT_EQ(cmds[0].v[0], 3);
    EXPECT_EQ(cmds[0].color, 0xFF0000u);
    EXPECT_EQ(cmds[0].alpha, 0.25);
    EXPECT_EQ(cmds[1].color, 0x102030u);
    EXPECT_EQ(cmds[1].alpha, 0.5);
    // The control point comes first, then the end point: (5, 9) and (10, 0).
    EXPECT_EQ((std::vector<double>{cmds[3].v[0], cmds[3].v[1], cmds[3].v[2], cmds[3].v[3]}),
              (std::vector<double>{5, 9, 10, 0}));
}

TEST_F(MovieParserTest, PlacementsTakeMasksAndFilters) {
    // "art" is masked by "hole" on the frames both are there; the sprite's
    // mask is named by its placement, whatever the stacking.
    auto doc = parse(movie("<sprite id=\"S\"><place name=\"a\" symbol=\"A\" depth=\"5\" mask=\"m\"/>"
                           "<place name=\"m\" symbol=\"A\" depth=\"2\"/></sprite>",
                           "<place name=\"art\" symbol=\"A\" mask=\"hole\"><glow color=\"#FFFF00\" blurX=\"8\" "
                           "strength=\"3\" inner=\"true\"/><bevel distance=\"2\" angle=\"90\" shadowAlpha=\"0.5\"/>"
                           "<key frame=\"2\" x=\"5\"/></place>"
                           "<place name=\"hole\" symbol=\"A\" from=\"2\" to=\"3\"/>"));
    // A new instance stands on frame 1, where "hole" is not yet placed, so "art" has to start
    // without a mask.
    auto root = as<MovieClip>(doc->root->instantiate());
    ASSERT_TRUE(root);
    auto art = root->getChildByName("art");
    ASSERT_TRUE(art);
    EXPECT_FALSE(art->mask());
    root->gotoAndStop(2);
    EXPECT_EQ(art->mask(), root->getChildByName("hole"));
    // "hole" ends with frame 3, so the mask must be taken off again here. Keeping it would leave
    // "art" masked by an object that is gone.
    root->gotoAndStop(4);
    EXPECT_FALSE(art->mask());
    // Filters keep the order in which they are written. They are read on frame 4, after the key on
    // frame 2, so a key that mentions no filters leaves them in place.
    ASSERT_EQ(art->filters().size(), 2u);
    // std::get throws if the variant holds another filter type, so a wrong order fails here.
    const auto& glow = std::get<GlowFilter>(art->filters()[0]);
    EXPECT_EQ(glow.color, 0xFFFF00u);
    EXPECT_EQ(glow.blurX, 8);
    // blurY is not given, so it has to keep the filter's own default and not follow blurX.
    EXPECT_EQ(glow.blurY, GlowFilter{}.blurY);
    EXPECT_EQ(glow.strength, 3);
    EXPECT_TRUE(glow.inner);
    const auto& bevel = std::get<BevelFilter>(art->filters()[1]);
    EXPECT_EQ(bevel.distance, 2);
    EXPECT_EQ(bevel.angle, 90);
    EXPECT_EQ(bevel.shadowAlpha, 0.5);

    auto sprite = as<Sprite>(doc->library.at("S")->instantiate());
    ASSERT_TRUE(sprite);
    // Children are stacked by depth, not in the order written: "m" at depth 2 lies below "a" at
    // depth 5 although it comes second.
    EXPECT_EQ(sprite->getChildAt(0)->name(), "m");
    // A sprite has no frames to step through, so its mask must be in place as soon as it is
    // instantiated.
    EXPECT_EQ(sprite->getChildByName("a")->mask(), sprite->getChildByName("m"));
}

TEST_F(MovieParserTest, TextFieldsTakeTheirSettingsAndMarkup) {
    // The markup is wrapped in CDATA because elements written directly inside htmlText are
    // refused, as the table of bad data shows.
    auto doc = parse(movie("<text id=\"T\" width=\"300\" height=\"40\" multiline=\"true\" autoSize=\"center\" "
                           "type=\"input\" maxChars=\"12\" border=\"true\" borderColor=\"#00FF00\">"
                           "<format font=\"_sans\" italic=\"true\" align=\"justify\" leading=\"3\"/>"
                           "<htmlText><![CDATA[<b>Bonjour</b> &amp; <i>salut</i>]]></htmlText></text>"));
    auto field = as<TextField>(doc->library.at("T")->instantiate());
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->isHtml());
    // The markup is kept as written, entity included, while text() drops the tags and turns &amp;
    // into a plain ampersand.
    EXPECT_EQ(field->htmlText(), "<b>Bonjour</b> &amp; <i>salut</i>");
    EXPECT_EQ(field->text(), "Bonjour & salut");
    EXPECT_TRUE(field->multiline());
    EXPECT_EQ(field->autoSize(), TextField::AutoSize::Center);
    EXPECT_EQ(field->type(), TextField::Type::Input);
    EXPECT_EQ(field->maxChars(), 12);
    EXPECT_TRUE(field->border());
    EXPECT_EQ(field->borderColor(), 0x00FF00u);
    // The format element sets the field's default format, so these values are read from the field
    // and not from the marked-up text, whose bold and italic are separate.
    const TextFormat& f = field->defaultTextFormat();
    EXPECT_EQ(f.font, "_sans");
    EXPECT_EQ(f.italic, true);
    EXPECT_EQ(f.align, "justify");
    EXPECT_EQ(f.leading, 3);
}

} // namespace
