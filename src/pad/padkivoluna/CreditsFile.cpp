/*
 * Turns credits XML into records and markup. concatCredits groups the file's modules into
 * sections: creditTexts collects a module's raw texts, splitCredit parts label from names, and
 * splitNames cuts the names apart. entryTitle and detailHtml then render those records, while
 * moduleCreditsHtml goes straight from a module's data file to markup without merging. Lengths are
 * counted in UTF-8 characters, not bytes.
 */
#include "pad/padkivoluna/CreditsFile.h"

#include "platform/core/display/MarkupText.h"
#include "platform/core/runtime/XmlReading.h"

#include <algorithm>

namespace pad::padkivoluna {

namespace {
// Two bytes in UTF-8, so code that steps over it must use its size, not 1.
constexpr std::string_view kSeparator = "\xC2\xA7"; // "§"

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string trimmed(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

// Searches on from behind each match in the source, so inserted text is not searched again. The
// searched text must not be empty, or the search would never advance.
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(what, from)) != std::string_view::npos; from = at + what.size()) {
        out.append(text.substr(from, at - from));
        out.append(with);
    }
    out.append(text.substr(from));
    return out;
}

// Appends the names not yet present (exact comparison), up to the bound.
bool addNames(std::vector<std::string>& into, const std::vector<std::string>& names, std::size_t bound) {
    for (const auto& n : names) {
        // Tested before the bound, so a full list still accepts a repeated name.
        if (std::find(into.begin(), into.end(), n) != into.end()) continue;
        if (into.size() >= bound) return false;
        into.push_back(n);
    }
    return true;
}

std::string joined(const std::vector<std::string>& parts, std::string_view with) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out.append(with);
        out.append(parts[i]);
    }
    return out;
}

bool beginsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Label and names are escaped, so the only markup in the line is what is added here.
void appendLine(std::string& html, const std::string& label, const std::string& names) {
    html += "<b>" + platform::escapeMarkup(label) + "</b>: " + platform::escapeMarkup(names) + "<br><br>";
}
} // namespace

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so "é", two bytes
// long, counts as one.
std::size_t characterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // Cuts at the start of the first character too many, never inside one: two characters of
        // "été" are the three bytes of "ét".
        if (seen == count) return std::string(text.substr(0, i));
        ++seen;
    }
    return std::string(text);
}

// "Voix§Ana, Bo§x" gives the label "Voix" and the names "Ana, Bo"; whatever follows a second
// separator is dropped. Without a separator the whole text serves as both label and names.
CreditParts splitCredit(std::string_view text) {
    const auto at = text.find(kSeparator);
    if (at == std::string_view::npos) return {std::string(text), std::string(text)};
    std::string_view rest = text.substr(at + kSeparator.size());
    const auto second = rest.find(kSeparator);
    if (second != std::string_view::npos) rest = rest.substr(0, second);
    return {std::string(text.substr(0, at)), std::string(rest)};
}

// "Ana , Bo et Cy" first becomes "Ana , Bo,Cy", then "Ana,Bo,Cy", and ends as three names.
std::vector<std::string> splitNames(std::string_view names) {
    const std::string commas = replaceAll(names, " et ", ",");
    // Each comma with the white space on both of its sides becomes a bare comma.
    std::string bare;
    for (std::size_t i = 0; i < commas.size(); ++i) {
        if (commas[i] != ',') {
            bare.push_back(commas[i]);
            continue;
        }
        while (!bare.empty() && isSpace(bare.back())) bare.pop_back();
        bare.push_back(',');
        while (i + 1 < commas.size() && isSpace(commas[i + 1])) ++i;
    }
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const auto at = bare.find(',', from);
        std::string piece = bare.substr(from, at == std::string::npos ? std::string::npos : at - from);
        // Doubled, leading or trailing commas leave empty pieces, which are not names.
        if (!piece.empty()) out.push_back(std::move(piece));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

std::vector<std::string> creditTexts(const pugi::xml_node& moduleInfo) {
    std::vector<std::string> out;
    for (auto credits : moduleInfo.children("Credits"))
        for (auto element : credits.children()) {
            // Skips comments and loose text, and elements whose names do not begin with "CR".
            if (element.type() != pugi::node_element || !beginsWith(element.name(), "CR")) continue;
            std::string text = trimmed(platform::elementText(element));
            if (!text.empty()) out.push_back(std::move(text));
        }
    return out;
}

// Merges the modules in document order. Sections keep the order in which their keys first appear,
// and going over a limit refuses the whole file.
CreditsMerge concatCredits(const pugi::xml_document& document, const CreditsLimits& limits) {
    CreditsMerge merge;
    // Drops what was merged so far, so a caller gets either a full result or an error with no
    // sections.
    auto refuse = [&merge](std::string why) {
        merge.sections.clear();
        merge.externs.clear();
        merge.error = std::move(why);
        return merge;
    };
    std::size_t modules = 0;
    for (auto info : document.document_element().children("ModuleInfo")) {
        if (++modules > limits.modules)
            return refuse("more than " + std::to_string(limits.modules) + " ModuleInfo elements");
        const std::string id = info.attribute("id").value();
        // Ids that share their first six characters share a section: "ABCDEF01" and "ABCDEF02"
        // both go to "ABCDEF".
        const std::string key = firstCharacters(id, 6);
        auto section = std::find_if(merge.sections.begin(), merge.sections.end(),
                                    [&key](const SectionRecord& s) { return s.codeRub == key; });
        if (section == merge.sections.end()) {
            merge.sections.push_back({key, {}, {}});
            // The push may have moved the vector's storage, so the iterator is taken anew.
            section = merge.sections.end() - 1;
        }
        const bool outside = std::string_view(info.attribute("creditsExternes").value()) == "true";
        if (outside) {
            // An index, not a pointer, because merge.externs may move as it grows. It is read
            // before the push below, so it equals the new record's position.
            section->externs.push_back(merge.externs.size());
            merge.externs.push_back({id, {}});
        }
        const auto texts = creditTexts(info);
        if (texts.size() > limits.creditsPerModule)
            return refuse("module " + id + ": more than " + std::to_string(limits.creditsPerModule) + " credits");
        for (const auto& text : texts) {
            if (characterCount(text) > limits.textCharacters)
                return refuse("module " + id + ": a credit longer than " + std::to_string(limits.textCharacters) +
                              " characters");
            const auto parts = splitCredit(text);
            CreditRecord* credit = nullptr;
            // An outside module keeps each credit as its own record, even when labels repeat. The
            // other modules of a section pool their names under one record per label.
            if (outside) {
                credit = &merge.externs.back().credits.emplace_back(CreditRecord{parts.label, {}});
            } else {
                auto& list = section->credits;
                auto found = std::find_if(list.begin(), list.end(),
                                          [&parts](const CreditRecord& c) { return c.label == parts.label; });
                // The pointer holds only until the list grows again, so it is used at once and
                // found anew for the next text.
                credit = found != list.end() ? &*found : &list.emplace_back(CreditRecord{parts.label, {}});
            }
            if (!addNames(credit->texts, splitNames(parts.names), limits.namesPerCredit))
                return refuse("module " + id + ": more than " + std::to_string(limits.namesPerCredit) +
                              " names in one credit");
        }
    }
    return merge;
}

std::string entryTitle(const std::vector<CreditRecord>& credits, const std::string& key) {
    for (const auto& c : credits)
        if (c.label == "Titre") return c.texts.empty() ? key + " titre non d\xC3\xA9" "fini" : joined(c.texts, ", ");
    // The literal is split because "f" is a hexadecimal digit and would otherwise be read as part
    // of the escape before it.
    return key + " titre non d\xC3\xA9" "fini";
}

// Credits without names are left out, so a page can come out empty.
std::string detailHtml(const std::vector<CreditRecord>& credits, const std::string* idLine) {
    std::string html;
    if (idLine) html += platform::escapeMarkup(*idLine) + "<br>";
    for (const auto& c : credits)
        if (!c.texts.empty()) appendLine(html, c.label, joined(c.texts, ", "));
    return html;
}

// Reads each element under "Credits" whatever its name, and prints the names as written: no
// splitting, no removal of repeats, and two elements with one label give two lines.
std::string moduleCreditsHtml(const pugi::xml_document& dataFile) {
    std::string html;
    auto credits = dataFile.document_element().child("BackOffice").child("Credits");
    for (auto element : credits.children()) {
        if (element.type() != pugi::node_element) continue;
        const std::string text = trimmed(platform::elementText(element));
        if (text.empty()) continue;
        const auto parts = splitCredit(text);
        if (!parts.names.empty()) appendLine(html, parts.label, parts.names);
    }
    return html;
}

} // namespace pad::padkivoluna
