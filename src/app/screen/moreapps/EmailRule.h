#pragma once
#include <cstddef>
#include <string_view>

namespace app {

// The rule the newsletter form holds an address to: a local part, "@", a
// domain part, "." and an ending of two to four letters, where
//  - the local part is a letter or digit and at least one more, with single
//    "_", "." or "-" only between letters or digits;
//  - the domain part has single "." or "-" only between letters or digits
//    and at least two neighbouring letters or digits;
// letters are A to Z in either case. Judged in one pass over the text (no
// backtracking), so a hostile text costs its length and no more.
class EmailRule {
public:
    EmailRule() = delete;
    // The longest address a mail system carries; longer texts are refused.
    static constexpr std::size_t MAX_LENGTH = 254;
    // The shape alone and the length cap.
    static bool isValid(std::string_view text) { return text.size() <= MAX_LENGTH && matches(text); }
    // The shape alone, whatever the length (linear in it).
    static bool matches(std::string_view text);
};

} // namespace app
