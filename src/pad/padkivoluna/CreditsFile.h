#pragma once
// The credits of the pad's credits window, read from "credits.xml" (or, in
// the web pad, from a module's data file): credit texts "label§names" merged
// by section, outside modules apart, and the texts of the list and of the
// detail pages. Pure functions of the document, so that the rules are tested
// on their own.
#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pad::padkivoluna {

// Bounds of what one credits file may hold; a file over one of them is
// refused whole (the error names the bound).
struct CreditsLimits {
    std::size_t modules = 1000;            // ModuleInfo elements
    std::size_t creditsPerModule = 200;    // credit elements of one module
    std::size_t textCharacters = 4000;     // characters of one credit text
    std::size_t namesPerCredit = 500;      // names of one merged credit
};

struct CreditRecord {
    std::string label;
    std::vector<std::string> texts;  // each once, in order of first appearance
};

struct ExternRecord {
    std::string codeRub;  // the full module id
    std::vector<CreditRecord> credits;
};

struct SectionRecord {
    std::string codeRub;  // the section key: the id's first six characters
    std::vector<CreditRecord> credits;
    std::vector<std::size_t> externs;  // indices into CreditsMerge::externs, in file order
};

struct CreditsMerge {
    std::vector<SectionRecord> sections;  // in the order of their first module
    std::vector<ExternRecord> externs;    // every outside module, in file order
    std::string error;                    // empty when the file was read whole
};

// The first `count` characters (code points) of a UTF-8 text; the whole
// text when it is shorter.
std::string firstCharacters(std::string_view text, std::size_t count);
std::size_t characterCount(std::string_view text);

// "label§names§ignored" into the label and the names (the label again when
// there is no "§").
struct CreditParts {
    std::string label;
    std::string names;
};
CreditParts splitCredit(std::string_view text);

// The names of a credit text: " et " and commas (with the white space on
// both sides of a comma) separate them; empty pieces dropped.
std::vector<std::string> splitNames(std::string_view names);

// The credit elements of a module: every child of its Credits elements whose
// name begins with "CR" and that has text, in document order (text trimmed).
std::vector<std::string> creditTexts(const pugi::xml_node& moduleInfo);

// Merges the ModuleInfo elements of a credits document.
CreditsMerge concatCredits(const pugi::xml_document& document, const CreditsLimits& limits = {});

// The title of a section or outside module: the names of its "Titre" credit
// joined by ", ", else `key` + " titre non défini".
std::string entryTitle(const std::vector<CreditRecord>& credits, const std::string& key);

// One detail page as the HTML subset: the id line when `idLine` is given,
// then "label: names" for each credit with names, two line breaks after
// each. Every text from the file is escaped.
std::string detailHtml(const std::vector<CreditRecord>& credits, const std::string* idLine);

// The web pad's single page from a module data file's BackOffice/Credits:
// each credit with names, as written, "label: names".
std::string moduleCreditsHtml(const pugi::xml_document& dataFile);

} // namespace pad::padkivoluna
