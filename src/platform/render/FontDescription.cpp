/*
 * Turns the text of a font description into a FontDescription, line by line, and throws at the
 * first line it cannot take. Name and family are required and checked at the end; package may be
 * left out.
 */
#include "platform/render/FontDescription.h"

namespace platform {

namespace {
// The result is a view into `s`, so it lives no longer than that text. Trimming also removes the
// carriage return of Windows line ends.
std::string_view trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}
} // namespace

FontDescription parseFontDescription(std::string_view text, const std::string& fileName) {
    FontDescription d;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        throw FontDescriptionError("font description \"" + fileName + "\" line " + std::to_string(lineNo) + ": " +
                                   what);
    };
    while (!text.empty()) {
        ++lineNo;
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // The last line may lack a newline; npos + 1 would wrap to 0 and read the same text for
        // ever.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // A '#' cuts the line wherever it stands, so no value can contain one.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;
        // Only the first '=' splits: "family = a=b" gives the value "a=b".
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) fail("expected \"key = value\"");
        std::string key(trim(line.substr(0, eq)));
        std::string value(trim(line.substr(eq + 1)));
        if (value.empty()) fail("empty value for \"" + key + "\"");
        // A key given twice keeps its last value.
        if (key == "name")
            d.name = value;
        else if (key == "family")
            d.family = value;
        else if (key == "package")
            d.package = value;
        else
            fail("unknown key \"" + key + "\"");
    }
    lineNo = 0;
    if (d.name.empty()) throw FontDescriptionError("font description \"" + fileName + "\": no name");
    if (d.family.empty()) throw FontDescriptionError("font description \"" + fileName + "\": no family");
    return d;
}

} // namespace platform
