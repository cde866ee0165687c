/*
 * Checks how styles and texts are read from data file XML, stored and looked up. Inline XML is
 * parsed, LoadStyles or LoadTextes turns the matching element into records, and a StyleManager or
 * TexteManager takes these in. Styles have to be loaded before texts, because reading a text looks
 * up its style in the manager passed along. The remaining tests cover number parsing, font names,
 * duplicates, missing entries and the limits on size.
 */
#include "engine/config/DataFiles.h"
#include "engine/errors/GameEngineError.h"
#include "engine/init/commands/LoadFonts.h"
#include "engine/init/commands/LoadStyles.h"
#include "engine/init/commands/LoadTextes.h"
#include "engine/managers/StyleManager.h"
#include "engine/managers/TexteManager.h"
#include "engine/text/StyleFormat.h"
#include "platform/core/runtime/Trace.h"
#include "support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

using engine::LoadStyles;
using engine::LoadTextes;
using engine::StyleManager;
using engine::StyleRecord;
using platform::Record;
using platform::Value;

namespace {

// Uses EXPECT because gtest's ASSERT cannot be used in a function that returns a value; after bad
// XML the calling test therefore goes on.
std::shared_ptr<pugi::xml_document> parse(const std::string& xml) {
    auto result = engine::parseDataFile(xml, "inline.xml");
    EXPECT_TRUE(result.ok()) << result.error;
    return result.xml;
}

// Wraps the given groups in the elements that stylesTextesElement looks for. The document is
// released on return while the manager lives on, so the styles may not depend on the XML.
StyleManager stylesOf(const std::string& stylesTextes) {
    auto doc = parse("<VerbelWeb><Module><StylesTextes>" + stylesTextes + "</StylesTextes></Module></VerbelWeb>");
    StyleManager m;
    m.addAndInitStyles(LoadStyles::readStyleGroups(engine::stylesTextesElement(*doc)));
    return m;
}

// The title page's caption styles.
const char* kCaptionStyles = R"(<StylesLM>
  <sLM id="LM"><police>Comic Sans MS</police><corps> 18 </corps><justify>center</justify>
    <couleurT>0xFFFFFE</couleurT><opaciteF>0</opaciteF></sLM>
  <sLM id="LM00"><police>KidPrintMT</police><corps>28</corps><bold>1</bold></sLM>
</StylesLM>)";

} // namespace

// LM is both the kind and the id of its default style. LM00 sets its own font, size and weight,
// and takes alignment, colour and opacity from LM. Each key can be read in camel case or
// hyphenated. Sizes and opacities come out as numbers, while a colour stays the text it was.
TEST(StyleLookup, GroupDefaultOverlaidByTheIdOrByTheNamedStyle) {
    StyleManager m = stylesOf(kCaptionStyles);
    auto lm00 = m.getStyle("LM00", "LM");
    ASSERT_TRUE(lm00);
    EXPECT_EQ(lm00->get("fontFamily"), Value("KidPrintMT"));
    EXPECT_EQ(lm00->get("font-family"), Value("KidPrintMT"));
    EXPECT_EQ(lm00->get("fontSize"), Value(28));
    EXPECT_EQ(lm00->get("fontWeight"), Value("bold"));
    EXPECT_EQ(lm00->get("textAlign"), Value("center"));
    EXPECT_EQ(lm00->get("color"), Value("0xFFFFFE"));
    EXPECT_EQ(lm00->get("backgroundOpacity"), Value(0));

    // No style of that id: a copy of the default; the copy is the caller's.
    auto lm01 = m.getStyle("LM01", "LM");
    ASSERT_TRUE(lm01);
    EXPECT_EQ(lm01->get("fontFamily"), Value("Comic Sans MS"));
    EXPECT_EQ(lm01->get("fontSize"), Value(18)) << "blanks around a number are ignored";
    EXPECT_FALSE(lm01->has("fontWeight"));
    // Changing the returned copy must not reach the stored style, so the next lookup still gives
    // 18.
    lm01->set("fontSize", 99);
    EXPECT_EQ(m.getStyle("LM01", "LM")->get("fontSize"), Value(18));

    // A named style wins over the id; a name the group lacks gives nothing.
    EXPECT_EQ(*m.getStyle(Record{{"id", "whatever"}, {"sousType", "LM"}, {"style", "LM00"}}), *lm00);
    // A missing named style is stricter than a missing id: LM02 gives nothing, although LM00
    // exists as an id and the group has a default. A null style in the next line counts as no
    // name, so the id is used.
    EXPECT_FALSE(m.getStyle(Record{{"id", "LM00"}, {"sousType", "LM"}, {"style", "LM02"}}));
    EXPECT_EQ(*m.getStyle(Record{{"id", "LM00"}, {"sousType", "LM"}, {"style", Value::null()}}), *lm00);
    EXPECT_FALSE(m.getStyle("ST", "ST")) << "a kind without group";
    EXPECT_FALSE(StyleManager().getStyle("LM", "LM")) << "no styles at all";
}

// The French child names become style keys, and a child without such a mapping, like NodeIndex,
// keeps its name and its text. The flags react to "1" alone, so "true" and "yes" leave the key out
// altogether.
TEST(StyleLookup, ChildrenOfAStyleBecomeKeys) {
    StyleManager m = stylesOf(R"(<StylesTE>
      <sTE id="TE"><bold>0</bold><italic>true</italic><underline>yes</underline><corps>big</corps>
        <corps></corps><couleurF>0x6699FF</couleurF><opaciteF>70</opaciteF><NodeIndex>3</NodeIndex></sTE>
      <sTE id="TE01"><bold>1</bold><italic>1</italic><underline>1</underline><corps>big</corps></sTE>
    </StylesTE>)");
    auto te = *m.getStyle("TE", "TE");
    EXPECT_FALSE(te.has("fontWeight") || te.has("fontStyle") || te.has("textDecoration"))
        << "only \"1\" switches a flag on";
    // The second, empty corps replaces "big". Empty text gives 0, whereas text that is no number
    // gives not-a-number, as TE01 shows.
    EXPECT_EQ(te.get("fontSize"), Value(0)) << "a later child wins; empty is 0";
    EXPECT_EQ(te.get("backgroundColor"), Value("0x6699FF"));
    EXPECT_EQ(te.get("background-opacity"), Value(70));
    EXPECT_EQ(te.get("NodeIndex"), Value("3"));
    auto te01 = *m.getStyle("TE01", "TE");
    EXPECT_EQ(te01.get("font-weight"), Value("bold"));
    EXPECT_EQ(te01.get("fontStyle"), Value("italic"));
    EXPECT_EQ(te01.get("text-decoration"), Value("underline"));
    EXPECT_TRUE(std::isnan(te01.get("fontSize").asNumber())) << "no number";
}

// In a locale with a decimal comma, a conversion like strtod would stop at the point and read
// "12.5" as 12. The other inputs show the accepted form: blanks and a sign are fine, but "inf",
// "nan", hexadecimal and the overflowing "1e999" are no numbers, although strtod takes the first
// three.
TEST(StyleLookup, NumbersAreDecimalWhateverTheLocale) {
    // A print dialog may set the process locale from the environment.
    testsupport::DecimalCommaLocale locale;
    if (!locale.active()) GTEST_SKIP() << testsupport::DecimalCommaLocale::kMissing;
    const struct {
        const char* corps;
        double size; // not-a-number for no number
    } cases[] = {{"12.5", 12.5}, {" -3 ", -3}, {"inf", NAN}, {"nan", NAN}, {"0x18", NAN}, {"1e999", NAN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corps);
        // The manager and the style are temporaries, which is fine because the chain ends in a
        // plain double before they are destroyed.
        auto size = stylesOf(std::string("<StylesLM><sLM id=\"LM\"><corps>") + c.corps + "</corps></sLM></StylesLM>")
                        .getStyle("LM", "LM")
                        ->get("fontSize")
                        .asNumber();
        // Not-a-number never equals itself, so it needs its own check.
        if (std::isnan(c.size)) EXPECT_TRUE(std::isnan(size)) << size;
        else EXPECT_EQ(size, c.size);
    }
    // Style values read as numbers where they are used (a leading, a size given as text).
    const auto format =
        engine::textFormatOf(StyleRecord{{"leading", "1.5"}, {"fontSize", " 12.5"}}, engine::kCamelCaseKeys);
    EXPECT_EQ(format.leading, 1.5);
    EXPECT_EQ(format.size, 12.5);
}

// Both groups are of kind LM although their element names differ. The later one replaces the
// earlier as a whole instead of merging with it, so LM00 falls back to the new default of 20.
// Inside a group the same holds for two styles with one id: LM01 has 21, not 1.
TEST(StyleLookup, ALaterGroupOrStyleReplacesTheEarlierOne) {
    StyleManager m = stylesOf(R"(
      <StylesLM><sLM id="LM"><corps>10</corps></sLM><sLM id="LM00"><corps>11</corps></sLM></StylesLM>
      <AutresLM><sLM id="LM"><corps>20</corps></sLM><sLM id="LM01"><corps>1</corps></sLM>
        <sLM id="LM01"><corps>21</corps></sLM><sLM><corps>5</corps></sLM></AutresLM>)");
    EXPECT_EQ(m.getStyle("LM00", "LM")->get("fontSize"), Value(20)) << "LM00 went with the first group";
    EXPECT_EQ(m.getStyle("LM01", "LM")->get("fontSize"), Value(21));
    EXPECT_EQ(m.getStyle("", "LM")->get("fontSize"), Value(5)) << "a style without id has the empty id";
}

// Names that differ only in case count as two fonts, and TE03, which names no font, adds no entry.
TEST(StyleLookup, FontListHoldsEachNameOnceCaseKept) {
    StyleManager m = stylesOf(R"(<StylesTE><sTE id="TE"><police>KidPrintMT</police></sTE>
      <sTE id="TE01"><police>KidprintMT</police></sTE><sTE id="TE02"><police>KidPrintMT</police></sTE>
      <sTE id="TE03"><corps>3</corps></sTE></StylesTE>)");
    std::vector<std::string> fonts = m.fonts();
    // Sorted because the order of the list is not part of what is tested; the capital P sorts
    // before the small one.
    std::sort(fonts.begin(), fonts.end());
    EXPECT_EQ(fonts, (std::vector<std::string>{"KidPrintMT", "KidprintMT"}));
}

// Blanks, tabs, hyphens, dots, slashes and other punctuation are dropped from the name; letters,
// digits and the underscore stay. "../../etc/passwd" thus becomes the single file name etcpasswd
// inside M/fonts.
TEST(StyleLookup, FontFileNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"Comic Sans MS", "M/fonts/ComicSansMS.font"},
        {"KidPrintMT", "M/fonts/KidPrintMT.font"},
        {"Font-Name 2!", "M/fonts/FontName2.font"},
        {"../../etc/passwd", "M/fonts/etcpasswd.font"},
        {"Tab\tbed_1", "M/fonts/Tabbed_1.font"},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(engine::LoadFonts::fontFilePath("M", name), path) << name;
}

// A null record in the list is skipped. Of the two sizes the later 20 wins, and a color of 0 is
// copied like any other value.
TEST(StyleLookup, OverDubCopiesLaterRecordsOverEarlierOnes) {
    StyleRecord a{{"fontSize", 12}}, b{{"fontSize", 20}, {"color", 0}};
    StyleRecord out = StyleManager::getOverDubStyle({nullptr, &a, &b});
    EXPECT_EQ(out, (StyleRecord{{"fontSize", 20}, {"color", 0}}));
}

namespace {

struct Loaded {
    StyleManager styles;
    engine::TexteManager texts;
};

// The texts go into the FR block. The EN block beside it holds one entry, which lets a test check
// that another language is not read.
Loaded loadTexts(const std::string& language) {
    Loaded l;
    auto doc = parse("<VerbelWeb><Module><StylesTextes>" + std::string(kCaptionStyles) +
                     "</StylesTextes><FR>" + language + "</FR><EN><te id=\"EN\">no</te></EN></Module></VerbelWeb>");
    l.styles.addAndInitStyles(LoadStyles::readStyleGroups(engine::stylesTextesElement(*doc)));
    // Reading consults l.styles, so the line before must already have filled it.
    l.texts.addAndInitTextes(LoadTextes::readTextes(engine::languageElement(*doc, "FR"), &l.styles));
    return l;
}

std::vector<std::string> ids(const engine::TexteManager& t) {
    std::vector<std::string> out;
    for (const auto& e : t.medias()) out.push_back(e->id);
    return out;
}

} // namespace

// An element becomes an entry when it has an id, at whatever depth: Titres is stored itself, while
// LegendesMedias is only walked through. Duplicates stay in the list, but a lookup finds the
// first. sousType is the element name in capitals, and it is also the kind used for the style, so
// TITRES finds none here.
TEST(TextStore, EveryIdAtAnyDepthInDocumentOrderWithItsStyle) {
    Loaded l = loadTexts(R"(<LegendesMedias>
        <lm id="LM00" Selected="true">Le poney§au pré</lm>
        <lm id="LM01">Un <b>gras</b> mot</lm>
        <lm id="LM02" style="LM00">Nommé</lm>
        <lm id="LM03" style="LM09">Absent</lm>
        <lm id="LM00">Doublon</lm>
        <lm id="VIDE"/>
      </LegendesMedias>
      <Titres id="GROUPE"><te id="TE00">Titre<deep id="D1">profond</deep></te></Titres>)");
    EXPECT_EQ(ids(l.texts), (std::vector<std::string>{"LM00", "LM01", "LM02", "LM03", "LM00", "VIDE", "GROUPE", "TE00", "D1"}));

    auto lm00 = l.texts.getMedias("LM00");
    EXPECT_EQ(lm00, l.texts.medias()[0]) << "duplicates: the first wins";
    EXPECT_EQ(lm00->text, "Le poney§au pré") << "\"§\" is kept as written";
    EXPECT_EQ(lm00->sousType, "LM");
    EXPECT_EQ(lm00->type, "text");
    EXPECT_TRUE(lm00->isReady);
    EXPECT_EQ(lm00->values.get("Selected"), Value("true"));
    ASSERT_TRUE(lm00->style);
    EXPECT_EQ(lm00->style->get("fontFamily"), Value("KidPrintMT"));
    EXPECT_EQ(lm00->data.asRecord().get("id"), Value("LM00"));

    EXPECT_EQ(l.texts.getMedias("LM01")->text, "<lm id=\"LM01\">Un <b>gras</b> mot</lm>")
        << "content with elements is written out, its own tags included";
    EXPECT_EQ(l.texts.getMedias("LM01")->style->get("fontFamily"), Value("Comic Sans MS")) << "group default";
    EXPECT_EQ(l.texts.getMedias("LM02")->style->get("fontSize"), Value(28)) << "the named style";
    EXPECT_FALSE(l.texts.getMedias("LM03")->style) << "a named style the group lacks";
    EXPECT_EQ(l.texts.getMedias("VIDE")->text, "");
    auto group = l.texts.getMedias("GROUPE");
    EXPECT_EQ(group->sousType, "TITRES");
    EXPECT_FALSE(group->style) << "no group of that name";
    EXPECT_EQ(l.texts.getMedias("D1")->sousType, "DEEP");
    // D1 appears twice: inside the written-out markup of TE00 and as an entry of its own.
    EXPECT_EQ(l.texts.getMedias("TE00")->text, "<te id=\"TE00\">Titre<deep id=\"D1\">profond</deep></te>");
    EXPECT_EQ(l.texts.getMedias("EN"), nullptr) << "another language";
}

// Comments, CDATA sections and processing instructions split a text into pieces, and all the
// pieces must be joined. Taking the first alone would give "Bonjour ". Dropping the comment leaves
// the blanks on both of its sides, hence the double space. Tags inside CDATA are plain characters,
// so that text is not written out with its own element around it.
TEST(TextStore, ACommentOrACDataSectionInsideATextKeepsTheWholeText) {
    Loaded l = loadTexts(R"(<LegendesMedias>
        <lm id="COMMENT">Bonjour <!-- note --> les enfants</lm>
        <lm id="CDATA">Un <![CDATA[<b>vrai</b> & sûr]]> texte</lm>
        <lm id="FIRST"><!-- seul -->Après</lm>
        <lm id="PI">Avant<?note x?> après</lm>
      </LegendesMedias>)");
    EXPECT_EQ(l.texts.getTexteByID("COMMENT"), "Bonjour  les enfants");
    EXPECT_EQ(l.texts.getTexteByID("CDATA"), "Un <b>vrai</b> & sûr texte");
    EXPECT_EQ(l.texts.getTexteByID("FIRST"), "Après");
    EXPECT_EQ(l.texts.getTexteByID("PI"), "Avant après");

    // Style values the same way.
    auto lm = stylesOf("<StylesLM><sLM id=\"LM\"><police>Comic<!-- x --> Sans MS</police>"
                       "<corps>1<![CDATA[8]]></corps></sLM></StylesLM>")
                  .getStyle("LM", "LM");
    ASSERT_TRUE(lm);
    EXPECT_EQ(lm->get("fontFamily"), Value("Comic Sans MS"));
    // The pieces "1" and "8" are joined before the number is read.
    EXPECT_EQ(lm->get("fontSize"), Value(18));
}

TEST(TextStore, AMissingIdIsTracedOnlyByTheTextLookup) {
    Loaded l = loadTexts(R"(<st id="REC122_00_00">Il était une fois</st>)");
    // Capture starts after loading, so the traces seen here come from the lookups alone.
    platform::TraceCapture traces;
    EXPECT_EQ(l.texts.getMedias("rec122_00_00"), nullptr) << "ids are case-sensitive";
    EXPECT_TRUE(traces.lines().empty());
    EXPECT_EQ(l.texts.getTexteByID("REC122_00_00"), "Il était une fois");
    EXPECT_EQ(l.texts.getTexteByID("NOPE"), std::nullopt);
    EXPECT_TRUE(traces.contains("l'ID NOPE n'existe pas dans le xml"));
}

// The first block has a text but no id, so nothing is stored. In the second the language element
// is absent, and reading accepts that as well as a null style manager.
TEST(TextStore, ALanguageBlockWithoutIdsOrAbsentGivesAnEmptyStore) {
    EXPECT_TRUE(loadTexts("<Titres><te>sans id</te></Titres>").texts.medias().empty());
    auto doc = parse("<VerbelWeb><Module/></VerbelWeb>");
    EXPECT_TRUE(LoadTextes::readTextes(engine::languageElement(*doc, "FR"), nullptr).empty());
}

TEST(TextStore, TooManyTextsOrStylesAreRefusedBeforeTheyAreBuilt) {
    std::string texts = "<VerbelWeb><Module><FR>";
    // The loop runs up to and including the limit, which makes one text too many. Sharing the id
    // "x" does not help, since elements are counted, not distinct ids.
    for (size_t i = 0; i <= LoadTextes::kMaxTextes; ++i) texts += "<t id=\"x\"/>";
    texts += "</FR></Module></VerbelWeb>";
    auto doc = parse(texts);
    try {
        LoadTextes::readTextes(engine::languageElement(*doc, "FR"), nullptr);
        FAIL() << "no error";
    } catch (const engine::GameEngineError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 100000"), std::string::npos) << e.what();
    }

    std::string styles = "<VerbelWeb><Module><StylesTextes><StylesTE>";
    // Styles without id or content count towards the limit too.
    for (size_t i = 0; i <= LoadStyles::kMaxStyles; ++i) styles += "<s/>";
    styles += "</StylesTE></StylesTextes></Module></VerbelWeb>";
    auto styleDoc = parse(styles);
    EXPECT_THROW(LoadStyles::readStyleGroups(engine::stylesTextesElement(*styleDoc)), engine::GameEngineError);
}
