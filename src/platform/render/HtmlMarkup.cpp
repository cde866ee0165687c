#include "platform/render/HtmlMarkup.h"

#include "platform/TextField.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Decodes the entity starting at html[i] ('&') into `out`; returns the
// length consumed, or 0 when it is not an entity we know (the '&' is then
// plain text).
size_t decodeEntity(const std::string& html, size_t i, std::string& out) {
    size_t semi = html.find(';', i);
    if (semi == std::string::npos || semi - i > 10) return 0;
    std::string name = html.substr(i + 1, semi - i - 1);
    static const std::pair<const char*, const char*> named[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
    for (auto& [n, v] : named) {
        if (name == n) {
            out += v;
            return semi - i + 1;
        }
    }
    if (name.size() >= 2 && name[0] == '#') {
        bool hex = name[1] == 'x' || name[1] == 'X';
        std::string digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 8) return 0;
        for (char c : digits)
            if (!(hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c))))
                return 0;
        unsigned long cp = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
        // NUL, surrogates and values beyond Unicode are dropped.
        if (cp != 0 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) appendUtf8(out, std::uint32_t(cp));
        return semi - i + 1;
    }
    return 0;
}

// Text with its entities decoded.
std::string decodeEntities(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '&') {
            if (size_t n = decodeEntity(s, i, out)) {
                i += n;
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

struct Tag {
    std::string name;
    bool closing = false;
    std::vector<std::pair<std::string, std::string>> attrs;
    std::string attr(const char* key) const {
        for (auto& [k, v] : attrs)
            if (k == key) return v;
        return {};
    }
    bool has(const char* key) const {
        return std::any_of(attrs.begin(), attrs.end(), [&](auto& a) { return a.first == key; });
    }
};

// Parses the inside of <...>.
Tag parseTag(const std::string& body) {
    Tag t;
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    };
    if (i < body.size() && body[i] == '/') {
        t.closing = true;
        ++i;
    }
    size_t start = i;
    while (i < body.size() && (std::isalnum(static_cast<unsigned char>(body[i])))) ++i;
    t.name = lower(body.substr(start, i - start));
    while (i < body.size()) {
        skipSpace();
        size_t ns = i;
        while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '=' &&
               body[i] != '/')
            ++i;
        std::string key = lower(body.substr(ns, i - ns));
        if (key.empty()) {
            ++i;
            continue;
        }
        skipSpace();
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            skipSpace();
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                char q = body[i++];
                size_t vs = i;
                while (i < body.size() && body[i] != q) ++i;
                value = body.substr(vs, i - vs);
                if (i < body.size()) ++i;
            } else {
                size_t vs = i;
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
                value = body.substr(vs, i - vs);
            }
        }
        t.attrs.emplace_back(key, decodeEntities(value));
    }
    return t;
}

// "#RGB" or "#RRGGBB" as "#rrggbb"; empty when it is neither.
std::string normaliseColor(const std::string& v) {
    std::string s = lower(v);
    if (s.rfind("0x", 0) == 0) s = "#" + s.substr(2);
    if (s.empty() || s[0] != '#') return {};
    std::string hex = s.substr(1);
    if (!std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); })) return {};
    if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    if (hex.size() != 6) return {};
    return "#" + hex;
}

// A positive font size in pixels, as pango's 1024ths (the layout is set up
// so that one point is one pixel); empty when it is not a plain size.
std::string normaliseSize(const std::string& v) {
    if (v.empty() || v.size() > 8) return {};
    char* end = nullptr;
    double size = std::strtod(v.c_str(), &end);
    if (end == v.c_str() || *end != '\0' || v[0] == '+' || v[0] == '-') return {};
    if (!(size > 0 && size <= TextFormat::kMaxSize)) return {};
    return std::to_string(static_cast<long>(size * 1024 + 0.5));
}

std::string normaliseAlign(const std::string& v) {
    std::string a = lower(v);
    if (a == "left" || a == "center" || a == "right" || a == "justify") return a;
    return {};
}

} // namespace

std::string escapeMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\0': break;
        default: out += c;
        }
    }
    return out;
}

HtmlMarkup htmlToPangoMarkup(const std::string& html, std::string (*mapFamily)(const std::string&)) {
    HtmlMarkup result;
    std::string& out = result.markup;
    // Open elements, each with the markup that opens it and its closing tag.
    struct Open {
        std::string name;
        std::string openMarkup;
        std::string closeMarkup;
    };
    std::vector<Open> stack;
    // A paragraph end becomes a line break only when something follows it.
    bool pendingBreak = false;
    bool seenParagraph = false;
    auto flushBreak = [&] {
        if (pendingBreak) out += '\n';
        pendingBreak = false;
    };
    auto openElement = [&](const std::string& name, std::string open, std::string close) {
        out += open;
        stack.push_back({name, std::move(open), std::move(close)});
    };
    auto closeElement = [&](const std::string& name) {
        auto it = std::find_if(stack.rbegin(), stack.rend(), [&](const Open& o) { return o.name == name; });
        if (it == stack.rend()) return; // nothing of that name is open
        size_t index = stack.size() - 1 - size_t(it - stack.rbegin());
        for (size_t k = stack.size(); k-- > index;) out += stack[k].closeMarkup;
        std::vector<Open> reopened(stack.begin() + long(index) + 1, stack.end());
        stack.resize(index);
        for (auto& o : reopened) openElement(o.name, o.openMarkup, o.closeMarkup);
    };

    for (size_t i = 0; i < html.size();) {
        char c = html[i];
        if (c == '<') {
            size_t end = html.find('>', i);
            bool looksLikeTag = i + 1 < html.size() &&
                                (std::isalpha(static_cast<unsigned char>(html[i + 1])) || html[i + 1] == '/');
            if (end != std::string::npos && looksLikeTag) {
                Tag tag = parseTag(html.substr(i + 1, end - i - 1));
                i = end + 1;
                if (tag.closing) {
                    if (tag.name == "p") {
                        // Paragraph ends close what the paragraph opened.
                        closeElement("p");
                        pendingBreak = true;
                    } else if (tag.name == "b" || tag.name == "i" || tag.name == "u" || tag.name == "font") {
                        closeElement(tag.name);
                    }
                    continue;
                }
                if (tag.name == "br") {
                    flushBreak();
                    out += '\n';
                } else if (tag.name == "b" || tag.name == "i" || tag.name == "u") {
                    openElement(tag.name, "<" + tag.name + ">", "</" + tag.name + ">");
                } else if (tag.name == "font") {
                    std::string attrs;
                    if (tag.has("face") && !tag.attr("face").empty()) {
                        std::string face = tag.attr("face");
                        if (mapFamily) face = mapFamily(face);
                        attrs += " font_family=\"" + escapeMarkup(face) + "\"";
                    }
                    if (auto size = normaliseSize(tag.attr("size")); !size.empty()) attrs += " size=\"" + size + "\"";
                    if (auto color = normaliseColor(tag.attr("color")); !color.empty())
                        attrs += " foreground=\"" + color + "\"";
                    openElement("font", "<span" + attrs + ">", "</span>");
                } else if (tag.name == "p") {
                    // A new paragraph starts on a new line.
                    if (seenParagraph && !pendingBreak && !out.empty() && out.back() != '\n') pendingBreak = true;
                    flushBreak();
                    seenParagraph = true;
                    if (!result.align) {
                        if (auto a = normaliseAlign(tag.attr("align")); !a.empty()) result.align = a;
                    }
                    openElement("p", "", "");
                }
                // Any other tag is dropped.
                continue;
            }
        }
        flushBreak();
        if (c == '&') {
            std::string decoded;
            if (size_t n = decodeEntity(html, i, decoded)) {
                out += escapeMarkup(decoded);
                i += n;
                continue;
            }
        }
        out += escapeMarkup(std::string(1, c));
        ++i;
    }
    for (size_t k = stack.size(); k-- > 0;) out += stack[k].closeMarkup;
    return result;
}

} // namespace platform
