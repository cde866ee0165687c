#include "supportlib/utils/TokenUtil.h"

#include <cctype>

namespace supportlib {

namespace {

bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '\'' || c == '-';
}

// Every "undefined", in any letter case, replaced by `by`.
std::string replaceUndefined(const std::string& s, const std::string& by) {
    static const std::string word = "undefined";
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        bool match = i + word.size() <= s.size();
        for (std::size_t k = 0; match && k < word.size(); ++k)
            match = std::tolower(static_cast<unsigned char>(s[i + k])) == word[k];
        if (match) {
            out += by;
            i += word.size();
        } else {
            out += s[i++];
        }
    }
    return out;
}

} // namespace

std::string TokenUtil::replaceTokens(const std::string& text, const platform::Record* values,
                                     const std::optional<std::string>& missing, Pattern pattern) {
    if (!values) return text;
    const char open = pattern == Pattern::Bracket ? '[' : '{';
    const char close = pattern == Pattern::Bracket ? ']' : '}';
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '$' && i + 1 < text.size() && text[i + 1] == open) {
            std::size_t end = i + 2;
            while (end < text.size() && nameChar(text[end])) ++end;
            if (end > i + 2 && end < text.size() && text[end] == close) {
                out += values->get(text.substr(i + 2, end - i - 2)).toText();
                i = end + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return missing ? replaceUndefined(out, *missing) : out;
}

} // namespace supportlib
