#pragma once
#include "platform/core/values/Value.h"

#include <optional>
#include <string>

namespace supportlib {

// Replaces named tokens in a text by values from a record. Static members only.
class TokenUtil {
public:
    TokenUtil() = delete;

    // The two token forms; a name is one or more ASCII letters, digits,
    // underscores, apostrophes or hyphens.
    enum class Pattern {
        CurlyBraces, // ${name}
        Bracket,     // $[name]
    };
    static constexpr Pattern CURLY_BRACES_PATTERN = Pattern::CurlyBraces;
    static constexpr Pattern BRACKET_PATTERN = Pattern::Bracket;

    // Without a record the text comes back unchanged. Otherwise every token,
    // left to right, becomes the record's value under its name as text (a
    // name the record lacks gives "undefined", a null value "null"); then,
    // unless `missing` is none, every "undefined" of the result, in any
    // letter case, becomes `missing`.
    static std::string replaceTokens(const std::string& text, const platform::Record* values = nullptr,
                                     const std::optional<std::string>& missing = std::string(),
                                     Pattern pattern = CURLY_BRACES_PATTERN);
};

} // namespace supportlib
