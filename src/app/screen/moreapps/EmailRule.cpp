#include "app/screen/moreapps/EmailRule.h"

namespace app {

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isAlnum(char c) { return isLetter(c) || (c >= '0' && c <= '9'); }

// Letters, digits and single separators from `separators` between them: it
// starts and ends with a letter or digit and no two separators touch.
// `pairs` counts the places where two letters or digits stand side by side.
bool isJoinedRun(std::string_view part, std::string_view separators, std::size_t& pairs) {
    pairs = 0;
    if (part.empty() || !isAlnum(part.front()) || !isAlnum(part.back())) return false;
    for (std::size_t i = 0; i < part.size(); ++i) {
        char c = part[i];
        if (isAlnum(c)) {
            if (i > 0 && isAlnum(part[i - 1])) ++pairs;
        } else if (separators.find(c) == std::string_view::npos || !isAlnum(part[i - 1])) {
            return false;
        }
    }
    return true;
}

} // namespace

bool EmailRule::matches(std::string_view text) {
    // Neither part holds "@", and the ending holds no ".": the text splits at
    // its only "@" and at the last "." after it, or not at all.
    std::size_t at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos || dot < at) return false;

    std::string_view local = text.substr(0, at);
    std::string_view domain = text.substr(at + 1, dot - at - 1);
    std::string_view ending = text.substr(dot + 1);

    if (ending.size() < 2 || ending.size() > 4) return false;
    for (char c : ending)
        if (!isLetter(c)) return false;

    // A letter or digit then one or more groups, each ending in a letter or
    // digit: two characters at least.
    std::size_t pairs = 0;
    if (local.size() < 2 || !isJoinedRun(local, "_.-", pairs)) return false;
    // Two or more groups side by side: somewhere two letters or digits touch.
    if (!isJoinedRun(domain, ".-", pairs) || pairs == 0) return false;
    return true;
}

} // namespace app
