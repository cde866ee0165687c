#include "MovieTestSupport.h"

#include "platform/movie/MovieParser.h"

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
        std::string xml;
        int line;
        std::string problem;
    };
    std::string chain; // symbols nested 70 deep
    for (int i = 0; i < 70; ++i)
        chain += "<clip id=\"L" + std::to_string(i) + "\"><place symbol=\"" + (i < 69 ? "L" + std::to_string(i + 1) : "A") +
                 "\"/></clip>";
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
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.xml);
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

TEST_F(MovieParserTest, DepthsAndFrameRangesMayShareWhenTheyDoNotOverlap) {
    // The same depth on disjoint ranges, labels written after the go-to
    // that uses them, and a depth left implicit above explicit ones.
    auto doc = parse(movie("", "<gotoAndPlay frame=\"4\" toLabel=\"L\"/><label name=\"L\" frame=\"2\"/>"
                               "<place symbol=\"A\" depth=\"5\" to=\"2\"/><place symbol=\"A\" depth=\"5\" from=\"3\"/>"
                               "<place name=\"top\" symbol=\"A\"/>"));
    const auto& placements = doc->root->timeline->placements;
    ASSERT_EQ(placements.size(), 3u);
    EXPECT_EQ(placements[2].depth, 6);
    ASSERT_EQ(doc->root->timeline->actions.size(), 1u);
    EXPECT_EQ(doc->root->timeline->actions[0].second.label, "L");
}

TEST_F(MovieParserTest, ShapesDrawWhatTheySay) {
    struct Case {
        std::string element;
        Rect bounds;
    };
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
    const auto& cmds = doc->library.at("S")->graphics.commands();
    std::vector<Op> ops;
    for (const auto& c : cmds) ops.push_back(c.op);
    EXPECT_EQ(ops, (std::vector<Op>{Op::LineStyle, Op::BeginFill, Op::MoveTo, Op::CurveTo, Op::EndFill}));
    EXPECT_EQ(cmds[0].v[0], 3);
    EXPECT_EQ(cmds[0].color, 0xFF0000u);
    EXPECT_EQ(cmds[0].alpha, 0.25);
    EXPECT_EQ(cmds[1].color, 0x102030u);
    EXPECT_EQ(cmds[1].alpha, 0.5);
    EXPECT_EQ((std::vector<double>{cmds[3].v[0], cmds[3].v[1], cmds[3].v[2], cmds[3].v[3]}),
              (std::vector<double>{5, 9, 10, 0}));
}

TEST_F(MovieParserTest, TextFieldsTakeTheirSettingsAndMarkup) {
    auto doc = parse(movie("<text id=\"T\" width=\"300\" height=\"40\" multiline=\"true\" autoSize=\"center\" "
                           "type=\"input\" maxChars=\"12\" border=\"true\" borderColor=\"#00FF00\">"
                           "<format font=\"_sans\" italic=\"true\" align=\"justify\" leading=\"3\"/>"
                           "<htmlText><![CDATA[<b>Bonjour</b> &amp; <i>salut</i>]]></htmlText></text>"));
    auto field = as<TextField>(doc->library.at("T")->instantiate());
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->isHtml());
    EXPECT_EQ(field->htmlText(), "<b>Bonjour</b> &amp; <i>salut</i>");
    EXPECT_EQ(field->text(), "Bonjour & salut");
    EXPECT_TRUE(field->multiline());
    EXPECT_EQ(field->autoSize(), TextField::AutoSize::Center);
    EXPECT_EQ(field->type(), TextField::Type::Input);
    EXPECT_EQ(field->maxChars(), 12);
    EXPECT_TRUE(field->border());
    EXPECT_EQ(field->borderColor(), 0x00FF00u);
    const TextFormat& f = field->defaultTextFormat();
    EXPECT_EQ(f.font, "_sans");
    EXPECT_EQ(f.italic, true);
    EXPECT_EQ(f.align, "justify");
    EXPECT_EQ(f.leading, 3);
}

} // namespace
