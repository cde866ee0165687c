#include "platform/render/HtmlMarkup.h"

#include "platform/core/runtime/Trace.h"
#include "platform/core/display/TextField.h"
#include "platform/core/values/DecimalText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

// Far deeper than any text a story shows; the bound keeps the work per tag
// small whatever the HTML.
constexpr int kMaxOpenElements = 100;
// Longer than any font family name.
constexpr size_t kMaxFaceLength = 200;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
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
    // Digits and a point only: no sign, no blanks.
    if (!(std::isdigit(static_cast<unsigned char>(v.front())) || v.front() == '.') ||
        !(std::isdigit(static_cast<unsigned char>(v.back())) || v.back() == '.'))
        return {};
    const double size = readDecimal(v).value_or(0);
    if (!(size > 0 && size <= TextFormat::kMaxSize)) return {};
    return std::to_string(static_cast<long>(size * 1024 + 0.5));
}

std::string normaliseAlign(const std::string& v) {
    std::string a = lower(v);
    if (a == "left" || a == "center" || a == "right" || a == "justify") return a;
    return {};
}

// The styles in effect at a point of the text. Pango markup must nest
// properly and HTML need not, so the converter does not copy the HTML's
// elements: it keeps the open ones on a stack, works out the style they make,
// and writes each run of text inside markup for that style.
struct Style {
    bool bold = false, italic = false, underline = false;
    // The attributes of the innermost <font> that sets each ("" = none).
    std::string family, size, color;
    // Where each unit (below) starts in the stack of open elements: units
    // that open together open in the HTML's order.
    size_t start[4] = {0, 0, 0, 0};

    std::string spanAttributes() const {
        std::string attrs;
        if (!family.empty()) attrs += " font_family=\"" + family + "\"";
        if (!size.empty()) attrs += " size=\"" + size + "\"";
        if (!color.empty()) attrs += " foreground=\"" + color + "\"";
        return attrs;
    }
};

// The markup units a style is written with.
enum class Unit { Bold, Italic, Underline, Font };

// Writes the markup of a style as the text goes. Only what changed is
// closed and opened again: the units above the lowest one that differs, so
// each change costs at most the four units, however the HTML nests.
class StyleWriter {
public:
    explicit StyleWriter(std::string& out) : _out(out) {}

    void moveTo(const Style& s) {
        std::string fontAttrs = s.spanAttributes();
        auto wanted = [&](Unit u) {
            switch (u) {
            case Unit::Bold: return s.bold;
            case Unit::Italic: return s.italic;
            case Unit::Underline: return s.underline;
            case Unit::Font: return !fontAttrs.empty();
            }
            return false;
        };
        // The outer units that stay as they are.
        size_t keep = 0;
        while (keep < _open.size() && wanted(_open[keep]) && (_open[keep] != Unit::Font || fontAttrs == _fontAttrs))
            ++keep;
        while (_open.size() > keep) closeTop();
        std::array<Unit, 4> units{Unit::Bold, Unit::Italic, Unit::Underline, Unit::Font};
        std::stable_sort(units.begin(), units.end(),
                         [&](Unit a, Unit b) { return s.start[int(a)] < s.start[int(b)]; });
        for (Unit u : units) {
            if (!wanted(u) || std::find(_open.begin(), _open.end(), u) != _open.end()) continue;
            switch (u) {
            case Unit::Bold: _out += "<b>"; break;
            case Unit::Italic: _out += "<i>"; break;
            case Unit::Underline: _out += "<u>"; break;
            case Unit::Font:
                _fontAttrs = fontAttrs;
                _out += "<span" + _fontAttrs + ">";
                break;
            }
            _open.push_back(u);
        }
    }
    void closeAll() {
        while (!_open.empty()) closeTop();
    }

private:
    void closeTop() {
        static const char* closing[] = {"</b>", "</i>", "</u>", "</span>"};
        _out += closing[static_cast<int>(_open.back())];
        _open.pop_back();
    }
    std::string& _out;
    std::vector<Unit> _open;
    std::string _fontAttrs;
};

// An element of the subset, open in the HTML.
struct OpenElement {
    std::string name;                 // "b", "i", "u", "font" or "p"
    std::string family, size, color;  // a <font>'s attributes, as markup
};

Style styleOf(const std::vector<OpenElement>& open) {
    Style s;
    bool font = false;
    auto mark = [&](bool& on, Unit u, size_t at) {
        if (!on) s.start[int(u)] = at;
        on = true;
    };
    for (size_t at = 0; at < open.size(); ++at) {
        const OpenElement& e = open[at];
        if (e.name == "b") mark(s.bold, Unit::Bold, at);
        if (e.name == "i") mark(s.italic, Unit::Italic, at);
        if (e.name == "u") mark(s.underline, Unit::Underline, at);
        if (e.family.empty() && e.size.empty() && e.color.empty()) continue;
        mark(font, Unit::Font, at);
        // Inner fonts override outer ones, attribute by attribute.
        if (!e.family.empty()) s.family = e.family;
        if (!e.size.empty()) s.size = e.size;
        if (!e.color.empty()) s.color = e.color;
    }
    return s;
}

} // namespace

HtmlMarkup htmlToPangoMarkup(const std::string& html, std::string (*mapFamily)(const std::string&)) {
    HtmlMarkup result;
    std::string& out = result.markup;
    StyleWriter writer(out);
    std::vector<OpenElement> open;
    // Elements past the depth bound, by name: their tags are ignored, and
    // their closing tags are matched to them before any open element.
    std::vector<std::pair<std::string, size_t>> ignored;
    bool tracedDepth = false;
    bool styleChanged = false;
    // A paragraph end becomes a line break only when something follows it.
    bool pendingBreak = false;
    bool seenParagraph = false;

    auto ignoredCount = [&](const std::string& name) -> size_t& {
        for (auto& [n, count] : ignored)
            if (n == name) return count;
        return ignored.emplace_back(name, 0).second;
    };
    auto openElement = [&](OpenElement e) {
        if (open.size() >= size_t(kMaxOpenElements)) {
            ++ignoredCount(e.name);
            if (!tracedDepth)
                trace("htmlText: elements nested deeper than", kMaxOpenElements, "are ignored");
            tracedDepth = true;
            return;
        }
        open.push_back(std::move(e));
        styleChanged = true;
    };
    // Closes the innermost open element of that name; what is open inside it
    // stays open.
    auto closeElement = [&](const std::string& name) {
        if (size_t& count = ignoredCount(name); count > 0) {
            --count;
            return;
        }
        auto it = std::find_if(open.rbegin(), open.rend(), [&](const OpenElement& o) { return o.name == name; });
        if (it == open.rend()) return; // nothing of that name is open
        open.erase(std::next(it).base());
        styleChanged = true;
    };
    auto emit = [&](const std::string& text) {
        if (styleChanged) writer.moveTo(styleOf(open));
        styleChanged = false;
        out += text;
    };
    auto flushBreak = [&] {
        if (pendingBreak) emit("\n");
        pendingBreak = false;
    };

    MarkupTagFinder tags(html);
    for (size_t i = 0; i < html.size();) {
        char c = html[i];
        if (c == '<') {
            if (size_t end = tags.tagEnd(i); end != std::string::npos) {
                Tag tag = parseTag(html.substr(i + 1, end - i - 1));
                i = end + 1;
                if (tag.closing) {
                    if (tag.name == "p") {
                        closeElement("p");
                        pendingBreak = true;
                    } else if (tag.name == "b" || tag.name == "i" || tag.name == "u" || tag.name == "font") {
                        closeElement(tag.name);
                    }
                    continue;
                }
                if (tag.name == "br") {
                    flushBreak();
                    emit("\n");
                } else if (tag.name == "b" || tag.name == "i" || tag.name == "u") {
                    openElement({tag.name, {}, {}, {}});
                } else if (tag.name == "font") {
                    OpenElement font{"font", {}, {}, {}};
                    if (std::string face = tag.attr("face"); !face.empty()) {
                        if (mapFamily) face = mapFamily(face);
                        // Every run of text repeats its family: a face longer
                        // than any real one is dropped.
                        if (face.size() <= kMaxFaceLength) font.family = escapeMarkup(face);
                    }
                    font.size = normaliseSize(tag.attr("size"));
                    font.color = normaliseColor(tag.attr("color"));
                    openElement(std::move(font));
                } else if (tag.name == "p") {
                    // A new paragraph starts on a new line.
                    if (seenParagraph && !pendingBreak && !out.empty() && out.back() != '\n') pendingBreak = true;
                    flushBreak();
                    seenParagraph = true;
                    if (!result.align) {
                        if (auto a = normaliseAlign(tag.attr("align")); !a.empty()) result.align = a;
                    }
                    openElement({"p", {}, {}, {}});
                }
                // Any other tag is dropped.
                continue;
            }
        }
        flushBreak();
        if (c == '&') {
            std::string decoded;
            if (size_t n = decodeEntity(html, i, decoded)) {
                emit(escapeMarkup(decoded));
                i += n;
                continue;
            }
        }
        emit(escapeMarkup(std::string(1, c)));
        ++i;
    }
    writer.closeAll();
    return result;
}

} // namespace platform
