#pragma once
#include <cstddef>
#include <string>

namespace platform {

// Escapes text for markup (the HTML subset of text fields, pango markup,
// XML): "&", "<", ">" and both quotes become entities, so the result is
// plain text inside an element and inside a quoted attribute alike. NUL
// characters are dropped.
std::string escapeMarkup(const std::string& text);

// Decodes the entity that starts at text[i] (an "&"): the five of XML,
// "&nbsp;", and numeric ones ("&#233;", "&#xE9;"; NUL, surrogates and values
// beyond Unicode decode to nothing). Appends the character to `out` and
// returns the length read, or returns 0 when it is no entity (the "&" is
// then plain text).
size_t decodeEntity(const std::string& text, size_t i, std::string& out);
// The text with its entities decoded.
std::string decodeEntities(const std::string& text);

// Finds the tags of the HTML subset in a text: a "<" followed by a letter or
// "/", up to the next ">". Positions are asked in increasing order and share
// one search for ">", so a whole text costs one pass however many "<" it has.
class MarkupTagFinder {
public:
    explicit MarkupTagFinder(const std::string& html) : _html(html) {}
    // The position of the ">" that ends the tag starting at i, or npos when
    // no tag starts there.
    size_t tagEnd(size_t i);

private:
    const std::string& _html;
    size_t _close = 0;
    bool _searched = false;
};

} // namespace platform
