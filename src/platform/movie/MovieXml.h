#pragma once
#include "platform/movie/MovieDocument.h"

#include <pugixml.hpp>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::movie_xml {

// The file being read: its name and where its lines start, so errors can
// give a line for any node.
class Source {
public:
    Source(std::string path, std::string_view text);
    const std::string& path() const { return _path; }
    int lineAt(std::ptrdiff_t offset) const;
    [[noreturn]] void fail(int line, const std::string& problem) const;
    [[noreturn]] void fail(pugi::xml_node at, const std::string& problem) const {
        fail(lineAt(at.offset_debug()), problem);
    }

private:
    std::string _path;
    std::vector<std::ptrdiff_t> _lineStarts;
};

// Typed reading of one element's attributes. Every attribute the element
// carries must be one of `allowed`, so a misspelt name is reported rather
// than silently ignored.
class Element {
public:
    Element(const Source& source, pugi::xml_node node, const std::vector<std::string_view>& allowed);

    pugi::xml_node node() const { return _node; }
    std::string name() const { return _node.name(); }
    int line() const { return _line; }
    [[noreturn]] void fail(const std::string& problem) const { _source.fail(_line, problem); }

    bool has(const char* attr) const { return bool(_node.attribute(attr)); }
    std::optional<std::string> text(const char* attr) const;
    std::string requiredText(const char* attr) const;
    std::optional<double> number(const char* attr) const;
    double number(const char* attr, double fallback) const { return number(attr).value_or(fallback); }
    double requiredNumber(const char* attr) const;
    std::optional<int> integer(const char* attr) const;
    int integer(const char* attr, int fallback) const { return integer(attr).value_or(fallback); }
    int requiredInteger(const char* attr) const;
    std::optional<bool> flag(const char* attr) const;
    bool flag(const char* attr, bool fallback) const { return flag(attr).value_or(fallback); }
    // "#RRGGBB" or "0xRRGGBB".
    std::optional<std::uint32_t> color(const char* attr) const;
    // One of `choices`; returns its index.
    std::optional<int> choice(const char* attr, std::initializer_list<std::string_view> choices) const;

    // Child elements, refusing text between them.
    std::vector<pugi::xml_node> children() const;

private:
    [[noreturn]] void badValue(const char* attr, const char* what) const;
    const Source& _source;
    pugi::xml_node _node;
    int _line;
};

} // namespace platform::movie_xml
