/*
 * Checks the text side of the credits without a stage or runtime: cutting a credit into label and
 * names, merging modules into sections, and writing pages as html. Most merge tests build their
 * input with module, parse it with doc and hand it to concatCredits, whose result holds either an
 * error or the sections with their outside modules. names flattens a merged credit to one string,
 * so that order, duplicates and stray spaces all show in a single comparison.
 */
#include "pad/padkivoluna/CreditsFile.h"

#include <gtest/gtest.h>

namespace {

using namespace pad::padkivoluna;

pugi::xml_document doc(const std::string& xml) {
    pugi::xml_document d;
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_TRUE(d.load_string(xml.c_str()));
    return d;
}

// Credits become CR00, CR01 and so on by position, padded to two digits. Texts are pasted in
// unescaped, so a caller must not pass markup characters such as an ampersand or an angle bracket.
std::string module(const std::string& id, const std::vector<std::string>& credits = {}, bool outside = false) {
    std::string out = "<ModuleInfo id=\"" + id + "\"" + (outside ? " creditsExternes=\"true\"" : "") + "><Credits>";
    int n = 0;
    for (const auto& c : credits) {
        const std::string tag = "CR" + std::string(n < 10 ? "0" : "") + std::to_string(n);
        out += "<" + tag + ">" + c + "</" + tag + ">";
        ++n;
    }
    return out + "</Credits></ModuleInfo>";
}

std::string names(const CreditRecord& c) {
    std::string out;
    for (const auto& t : c.texts) out += (out.empty() ? "" : "|") + t;
    return out;
}

// The names of a credit text, "|" between them.
TEST(CreditNames, SplitAtCommasAndEtAsTheFileWritesThem) {
    struct Case {
        const char* text;
        const char* names;
    };
    // Literals are cut in two wherever a hex escape is followed by a letter from a to f, in either
    // case: a hex escape takes every hex digit after it, so the a behind an accented e would
    // otherwise become part of the escape.
    const Case cases[] = {
        {"Anne, Paul", "Anne|Paul"},
        {"Anne et Paul", "Anne|Paul"},
        {"Anne  et Paul", "Anne|Paul"},          // two spaces before the word split the same way
        {"Anne et", "Anne et"},                  // the word at the very end does not split
        {"Anne ,\t Paul ,\nLou", "Anne|Paul|Lou"}, // white space next to a comma goes
        {" Anne", " Anne"},                      // other spaces belong to the names
        {"Anne,,Paul,", "Anne|Paul"},            // empty pieces are dropped
        {"Lila\xC2\xA0" "et\xC2\xA0" "Caramel", "Lila\xC2\xA0" "et\xC2\xA0" "Caramel"}, // no-break spaces do not split
        {"Zo\xC3\xA9 et L\xC3\xA9" "a", "Zo\xC3\xA9|L\xC3\xA9" "a"},
    };
    for (const auto& k : cases) {
        std::string got;
        // An empty piece that was kept would show as an extra bar: "Anne,,Paul," would give
        // "Anne||Paul|" instead of "Anne|Paul".
        for (const auto& n : splitNames(k.text)) got += (got.empty() ? "" : "|") + n;
        EXPECT_EQ(got, k.names) << k.text;
    }
}

TEST(CreditNames, TheLabelIsBeforeTheFirstSectionSignAndTextAfterASecondOneIsIgnored) {
    struct Case {
        const char* text;
        const char* label;
        const char* names;
    };
    // Without a section sign the whole text serves as both label and names, as in "Remerciements".
    // With a sign and nothing behind it the label stays and the names are empty.
    const Case cases[] = {
        {"Voix\xC2\xA7" "Anne", "Voix", "Anne"},
        {"Voix\xC2\xA7" "Anne\xC2\xA7" "ignored", "Voix", "Anne"},
        {"Remerciements", "Remerciements", "Remerciements"},
        {"Photos\xC2\xA7", "Photos", ""},
        {"\xC3\x89" "quipe\xC2\xA7" "Zo\xC3\xA9", "\xC3\x89" "quipe", "Zo\xC3\xA9"},
    };
    for (const auto& k : cases) {
        const auto parts = splitCredit(k.text);
        EXPECT_EQ(parts.label, k.label) << k.text;
        EXPECT_EQ(parts.names, k.names) << k.text;
    }
}

TEST(CreditNames, SectionKeysCountCharactersNotBytes) {
    EXPECT_EQ(firstCharacters("REC122_01", 6), "REC122");
    // The accented letter takes two bytes, so counting six bytes would stop one character early,
    // after "C12", and give the section a wrong key.
    EXPECT_EQ(firstCharacters("R\xC3\x89" "C122_01", 6), "R\xC3\x89" "C122"); // É is one character
    EXPECT_EQ(firstCharacters("REC1", 6), "REC1");
    EXPECT_EQ(characterCount("\xC3\xA9t\xC3\xA9"), 3u);
}

TEST(CreditsMerge, SectionsMergeTheirModulesAndOutsideModulesStandApart) {
    // A std::string and not a bare literal, so that + joins it to the literals around it.
    const std::string S = "\xC2\xA7";
    const auto d = doc("<root>" +
                       module("REC122_00", {"Titre" + S + "Lila et Caramel", "Voix" + S + "Anne, Paul",
                                            "Texte" + S + "Zo\xC3\xA9"}) +
                       module("REC122_EXT", {"Titre" + S + "Polices", "Voix" + S + "Anne"}, true) +
                       module("ABC001_00", {"titre" + S + "Autre", "Voix" + S + "Lou"}) +
                       module("REC122_01", {"Voix" + S + "Paul et Marc", "Voix" + S + " Anne", "Texte" + S + "zo\xC3\xA9"}) +
                       module("REC122_EXT", {"Titre" + S + "Logiciels"}, true) +
                       module("REC1", {"Titre" + S + "Court"}) +
                       module("EXT999_01", {"Titre" + S + "Dehors"}, true) + "</root>");
    // The seven modules fold into four sections, in the order their keys first appear. REC122_01
    // comes after ABC001 in the file and still joins REC122, so merging does not depend on modules
    // being neighbours.
    const auto merge = concatCredits(d);
    ASSERT_TRUE(merge.error.empty());
    ASSERT_EQ(merge.sections.size(), 4u);
    const auto& story = merge.sections[0];
    EXPECT_EQ(story.codeRub, "REC122");
    // REC122_00 and REC122_01 bring six credits with only three different labels; equal labels
    // merge into one credit.
    ASSERT_EQ(story.credits.size(), 3u);
    EXPECT_EQ(story.credits[0].label, "Titre");
    EXPECT_EQ(names(story.credits[0]), "Lila|Caramel");  // " et " splits titles too
    EXPECT_EQ(names(story.credits[1]), "Anne|Paul|Marc| Anne"); // once each, first module's first; a leading space counts
    EXPECT_EQ(names(story.credits[2]), "Zo\xC3\xA9|zo\xC3\xA9");  // case counts
    // A section holds indexes into merge.externs, not the outside modules themselves. REC122_EXT
    // occurs twice in the file and gives two entries, so outside modules are not merged with each
    // other even when their ids are equal.
    ASSERT_EQ(story.externs.size(), 2u);
    EXPECT_EQ(merge.externs[story.externs[0]].codeRub, "REC122_EXT");
    EXPECT_EQ(names(merge.externs[story.externs[0]].credits[1]), "Anne"); // never merged with the section's
    EXPECT_EQ(merge.sections[1].codeRub, "ABC001");
    EXPECT_EQ(merge.sections[2].codeRub, "REC1"); // a short id is a key of its own
    // A section whose only module is an outside module: no credits of its own.
    EXPECT_EQ(merge.sections[3].codeRub, "EXT999");
    EXPECT_TRUE(merge.sections[3].credits.empty());
    EXPECT_EQ(merge.sections[3].externs.size(), 1u);

    // Entry titles: "Titre" names, else the key and " titre non défini".
    EXPECT_EQ(entryTitle(story.credits, "REC122"), "Lila, Caramel");
    EXPECT_EQ(entryTitle(merge.sections[1].credits, "ABC001"), "ABC001 titre non d\xC3\xA9" "fini"); // "titre" is another label
    EXPECT_EQ(entryTitle(merge.sections[3].credits, "EXT999"), "EXT999 titre non d\xC3\xA9" "fini");
    EXPECT_EQ(entryTitle(merge.externs[story.externs[1]].credits, "REC122_EXT"), "Logiciels");
}

TEST(CreditsMerge, OnlyCrElementsWithTextCount) {
    // Only two of the five elements count: CR01 is empty, XX02 has the wrong prefix, and CR03
    // holds nothing but spaces, which pugixml drops by default. CR04 shows that a second Credits
    // block of the same module is read too.
    const auto d = doc("<root><ModuleInfo id=\"REC122_00\"><Credits><CR00>Titre\xC2\xA7T</CR00><CR01/>"
                       "<XX02>Voix\xC2\xA7No</XX02><CR03>   </CR03></Credits><Credits><CR04>Voix\xC2\xA7Yes</CR04>"
                       "</Credits></ModuleInfo></root>");
    const auto merge = concatCredits(d);
    ASSERT_EQ(merge.sections.size(), 1u);
    ASSERT_EQ(merge.sections[0].credits.size(), 2u);
    EXPECT_EQ(names(merge.sections[0].credits[1]), "Yes");
    EXPECT_TRUE(concatCredits(doc("<root/>")).sections.empty()); // no ModuleInfo: an empty list
}

TEST(CreditsMerge, AFileOverItsBoundsIsRefusedWholeNamingTheBound) {
    CreditsLimits limits;
    limits.modules = 2;
    limits.creditsPerModule = 2;
    limits.textCharacters = 10;
    limits.namesPerCredit = 2;
    const std::string S = "\xC2\xA7";
    struct Case {
        std::string xml;
        const char* error;
    };
    // Each input breaks one bound and keeps the others, so the message can name only that one. The
    // third text is 1 + 1 + 9 = 11 characters against 10; the fourth has 7 characters but three
    // names against 2.
    const Case cases[] = {
        {module("A") + module("B") + module("C"), "more than 2 ModuleInfo elements"},
        {module("A", {"a" + S + "1", "b" + S + "2", "c" + S + "3"}), "module A: more than 2 credits"},
        {module("A", {"a" + S + "123456789"}), "module A: a credit longer than 10 characters"},
        {module("A", {"a" + S + "x,y,z"}), "module A: more than 2 names in one credit"},
    };
    for (const auto& k : cases) {
        const auto merge = concatCredits(doc("<r>" + k.xml + "</r>"), limits);
        EXPECT_EQ(merge.error, k.error);
        // Modules that came before the breach are not returned either: module A of the first case
        // is valid and still absent.
        EXPECT_TRUE(merge.sections.empty());
    }
    // Ten characters of two bytes each are within the bound of ten.
    const auto ok = concatCredits(doc("<r>" + module("A", {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9" + S +
                                                             "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"}) + "</r>"),
                                  limits);
    // The text is 5 + 1 + 4 = 10 characters in 20 bytes, so the bound is inclusive and counted in
    // characters.
    EXPECT_TRUE(ok.error.empty());
}

TEST(CreditsPages, DetailPagesAreEscapedAndSkipCreditsWithoutNames) {
    // "Photos" has no names and leaves no trace on the page, not even its label. Markup characters
    // in labels and names come out as entities, so they are shown and not interpreted.
    const std::vector<CreditRecord> credits = {{"Titre", {"Lila", "Caramel"}},
                                               {"Photos", {}},
                                               {"Voix <b>", {"Anne & Paul", "<i>Lou</i>"}}};
    EXPECT_EQ(detailHtml(credits, nullptr),
              "<b>Titre</b>: Lila, Caramel<br><br><b>Voix &lt;b&gt;</b>: Anne &amp; Paul, &lt;i&gt;Lou&lt;/i&gt;<br><br>");
    const std::string id = "REC122";
    // The id is passed by pointer: null, as above, means no id line, and otherwise the id opens
    // the page even when there are no credits.
    EXPECT_EQ(detailHtml({}, &id), "REC122<br>");
}

TEST(CreditsPages, TheWebPadsPageShowsTheModulesCreditsAsWritten) {
    const auto d = doc("<VerbelWeb><BackOffice><Credits><CR00>Titre\xC2\xA7Le voyage</CR00><CR01>Photos\xC2\xA7</CR01>"
                       "<Other>Voix\xC2\xA7" "Anne, Anne et Paul</Other><CR02></CR02></Credits></BackOffice></VerbelWeb>");
    // The rules differ from concatCredits: an element named Other counts here, and names are
    // neither split nor freed of duplicates. Credits without names and empty elements are still
    // left out.
    EXPECT_EQ(moduleCreditsHtml(d), "<b>Titre</b>: Le voyage<br><br><b>Voix</b>: Anne, Anne et Paul<br><br>");
}

} // namespace
