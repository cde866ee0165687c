/*
 * Reads XML attributes as typed values and turns each problem into a MovieFormatError carrying
 * path, line and message. A Source maps node offsets to lines; an Element checks its attribute
 * names when constructed, and its readers then convert values on demand. The optional readers
 * return none for an absent attribute but throw for a malformed one. An Element keeps a reference
 * to its Source, which must outlive it.
 */
#include "platform/movie/MovieXml.h"

#include "platform/core/values/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform::movie_xml {

namespace {
// The result is a view into the caller's characters, so it lives only as long as they do.
std::string_view trimmed(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}
} // namespace

// Stores the offset at which each line begins: "ab\ncd" gives 0 and 3. The text must be the one
// pugixml parsed, as node offsets are looked up in it. The list is ascending, which the binary
// search in lineAt relies on.
Source::Source(std::string path, std::string_view text) : _path(std::move(path)) {
    _lineStarts.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') _lineStarts.push_back(static_cast<std::ptrdiff_t>(i + 1));
}

int Source::lineAt(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    auto it = std::upper_bound(_lineStarts.begin(), _lineStarts.end(), offset);
    return static_cast<int>(it - _lineStarts.begin());
}

void Source::fail(int line, const std::string& problem) const {
    throw MovieFormatError(_path + ":" + std::to_string(line) + ": " + problem);
}

Element::Element(const Source& source, pugi::xml_node node, const std::vector<std::string_view>& allowed)
    : _source(source), _node(node), _line(source.lineAt(node.offset_debug())) {
    for (auto a : node.attributes()) {
        std::string_view n = a.name();
        if (std::find(allowed.begin(), allowed.end(), n) == allowed.end())
            fail("unknown attribute " + std::string(n) + " of <" + name() + ">");
    }
}

void Element::badValue(const char* attr, const char* what) const {
    fail("attribute " + std::string(attr) + "=\"" + _node.attribute(attr).value() + "\" of <" + name() + "> is not " +
         what);
}

std::optional<std::string> Element::text(const char* attr) const {
    auto a = _node.attribute(attr);
    if (!a) return std::nullopt;
    return std::string(a.value());
}

// An attribute that is present but empty counts as missing here, although text() returns an empty
// string for it.
std::string Element::requiredText(const char* attr) const {
    auto t = text(attr);
    if (!t || t->empty()) fail("<" + name() + "> needs the attribute " + attr);
    return *t;
}

namespace {
// The whole trimmed text as a T, or none when it is not one.
template <class T>
std::optional<T> parseWhole(std::string_view s) {
    T v{};
    // from_chars ignores the locale and stops at the first character that does not fit, so "12px"
    // ends early and gives none. A value too large for T sets ec and gives none too.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}
} // namespace

std::optional<double> Element::number(const char* attr) const {
    auto a = _node.attribute(attr);
    if (!a) return std::nullopt;
    auto v = readDecimal(a.value());
    if (!v || !std::isfinite(*v)) badValue(attr, "a number");
    return v;
}

double Element::requiredNumber(const char* attr) const {
    if (!has(attr)) fail("<" + name() + "> needs the attribute " + attr);
    // Once the attribute is present, number() either returns a value or throws, so the optional is
    // never empty here.
    return *number(attr);
}

std::optional<int> Element::integer(const char* attr) const {
    auto a = _node.attribute(attr);
    if (!a) return std::nullopt;
    auto v = parseWhole<int>(trimmed(a.value()));
    if (!v) badValue(attr, "a whole number");
    return v;
}

int Element::requiredInteger(const char* attr) const {
    if (!has(attr)) fail("<" + name() + "> needs the attribute " + attr);
    return *integer(attr);
}

std::optional<bool> Element::flag(const char* attr) const {
    auto a = _node.attribute(attr);
    if (!a) return std::nullopt;
    std::string_view s = trimmed(a.value());
    if (s == "true") return true;
    if (s == "false") return false;
    // badValue never returns, so the function needs no return after it.
    badValue(attr, "true or false");
}

std::optional<std::uint32_t> Element::color(const char* attr) const {
    auto a = _node.attribute(attr);
    if (!a) return std::nullopt;
    std::string_view s = trimmed(a.value());
    if (s.starts_with('#'))
        s.remove_prefix(1);
    else if (s.starts_with("0x") || s.starts_with("0X"))
        s.remove_prefix(2);
    else
        badValue(attr, "a colour (#RRGGBB)");
    std::uint32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    // The length test refuses short forms such as "#FFF", which would otherwise parse. "#FF8000"
    // becomes 0xFF8000.
    if (s.size() != 6 || ec != std::errc() || end != s.data() + s.size()) badValue(attr, "a colour (#RRGGBB)");
    return v;
}

std::optional<int> Element::choice(const char* attr, std::initializer_list<std::string_view> choices) const {
    auto a = _node.attribute(attr);
    if (!a) return std::nullopt;
    std::string_view s = trimmed(a.value());
    // The index follows the order of the caller's list, so reordering that list changes the
    // meaning of the result.
    int i = 0;
    for (auto c : choices) {
        if (c == s) return i;
        ++i;
    }
    std::string list;
    for (auto c : choices) list += (list.empty() ? "" : ", ") + std::string(c);
    fail("attribute " + std::string(attr) + "=\"" + a.value() + "\" of <" + name() + "> is not one of " + list);
}

std::vector<pugi::xml_node> Element::children() const {
    std::vector<pugi::xml_node> out;
    // Comments and other node types are skipped. By default pugixml drops whitespace-only text
    // while parsing, so indentation between elements is not refused.
    for (auto c : _node.children()) {
        if (c.type() == pugi::node_element)
            out.push_back(c);
        else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            _source.fail(c, "unexpected text in <" + name() + ">");
    }
    return out;
}

} // namespace platform::movie_xml
