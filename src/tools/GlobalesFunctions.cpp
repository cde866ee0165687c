/*
 * Collects stateless helpers for time and number formatting, sizing, letters, paths, random draws
 * and searches in the display tree. The random functions share drawInRandomOrder and take their
 * source of chance as an argument, so a caller can make them repeatable. The searches by condition
 * or pattern all end in searchTree, which appends its finds to one output list.
 */
#include "tools/GlobalesFunctions.h"

#include "platform/core/runtime/ContentFiles.h"

#include "platform/core/display/MovieClip.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace tools {

using platform::DisplayObjectPtr;
using platform::List;
using platform::Value;

namespace {

// A number cut to a 32-bit integer, as integer arguments are.
long long cutToInt(double n) {
    // Infinity and NaN have no integer value, and converting them would be undefined, so they
    // become 0.
    if (!std::isfinite(n)) return 0;
    double t = std::trunc(n);
    // The value wraps modulo 2^32 before the casts, which keeps them in range: 2147483648 becomes
    // -2147483648, and 4294967295 becomes -1.
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    auto u = static_cast<std::uint32_t>(m);
    return static_cast<std::int32_t>(u);
}

// Covers codes up to 0xFFFF, the most that four hex digits can give, so three bytes are enough.
// Code 0xE9 takes the two-byte branch and gives C3 A9.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// "%XX" gives that byte, "%uXXXX" the character of that code (in UTF-8);
// other percent signs stay. One pass, so a decoded "%" is not decoded again.
std::string urlDecode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%') {
            // The long form needs five more characters after the percent sign. When one of the
            // four is not a hex digit, control falls through to the two-digit test and then to
            // copying the sign as it is.
            if (i + 5 < s.size() && (s[i + 1] == 'u' || s[i + 1] == 'U')) {
                using platform::hexDigit;
                int d[4] = {hexDigit(s[i + 2]), hexDigit(s[i + 3]), hexDigit(s[i + 4]), hexDigit(s[i + 5])};
                if (d[0] >= 0 && d[1] >= 0 && d[2] >= 0 && d[3] >= 0) {
                    appendUtf8(out, static_cast<unsigned>(((d[0] * 16 + d[1]) * 16 + d[2]) * 16 + d[3]));
                    // The loop's own ++i skips the sixth character of the escape.
                    i += 5;
                    continue;
                }
            }
            if (int byte = platform::percentEscapeAt(s, i); byte >= 0) {
                out += static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// Equality as loose comparison does it: numbers against texts and Booleans by
// number, absent equal to null, everything else by kind and value.
bool looseEquals(const Value& a, const Value& b) {
    if (a.isNothing() || b.isNothing()) return a.isNothing() && b.isNothing();
    auto numeric = [](const Value& v) { return v.isNumber() || v.isBool() || v.isText(); };
    if (a.kind() != b.kind() && numeric(a) && numeric(b)) {
        // A text that cannot be read as a number becomes NaN, which equals nothing. The empty text
        // is then set to 0, so it equals the number 0.
        double x = a.toNumber(std::nan(""));
        double y = b.toNumber(std::nan(""));
        if (a.isText() && a.asText().empty()) x = 0;
        if (b.isText() && b.asText().empty()) y = 0;
        return x == y;
    }
    return a == b;
}

template <class T>
std::vector<T> drawInRandomOrder(std::vector<T>& list, const RandomSource& random) {
    // Each round moves one element out at a random position and closes the gap: drawing position 1
    // from a, b, c yields b and leaves a, c. No element comes twice, and the source list ends
    // empty.
    std::vector<T> out;
    out.reserve(list.size());
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        int pos = GlobalesFunctions::randomInt(0, static_cast<int>(list.size()) - 1, random);
        out.push_back(std::move(list[static_cast<size_t>(pos)]));
        list.erase(list.begin() + pos);
    }
    return out;
}

// budget: levels still allowed below `root`; negative means no limit.
bool searchTree(const DisplayObjectPtr& root, const GlobalesFunctions::Condition& condition,
                const platform::Record& params, bool firstOnly, int budget, GlobalesFunctions::DisplayList& out) {
    // A node is tested before its children, so finds are listed parents first, and the root itself
    // can be a find.
    if (condition(root, params)) {
        out.push_back(root);
        if (firstOnly) return true;
    }
    auto container = platform::as<platform::DisplayObjectContainer>(root);
    // The return value only says that a firstOnly search may stop. A full search returns false
    // even with finds, which are in out.
    if (!container || container->numChildren() == 0 || budget == 0) return false;
    // A snapshot: the condition may change the tree.
    auto children = container->children();
    for (const auto& child : children) {
        if (searchTree(child, condition, params, firstOnly, budget < 0 ? budget : budget - 1, out) && firstOnly)
            return true;
    }
    return false;
}

} // namespace

// Works in whole hundredths and drops the rest: 83456 ms gives 8345 hundredths, hence 83 s, so mn
// 1, sec 23, cs 45. Minutes are not carried into hours; one hour gives mn 60.
TimeParts GlobalesFunctions::timeToObject(double milliseconds) {
    long long h = static_cast<long long>(std::trunc(milliseconds / 10));
    long long s = h / 100;
    TimeParts t;
    t.cs = static_cast<int>(h - 100 * s);
    t.mn = s / 60;
    t.sec = static_cast<int>(s - 60 * t.mn);
    return t;
}

std::string GlobalesFunctions::timeToString(double milliseconds, std::string_view) {
    TimeParts t = timeToObject(milliseconds);
    return gimme2digits(static_cast<double>(t.mn)) + ":" + gimme2digits(t.sec) + ":" + gimme2digits(t.cs);
}

// Pads but never cuts: 7 gives "07" and 123 stays "123". Fractions are dropped by cutToInt.
std::string GlobalesFunctions::gimme2digits(double n) {
    long long i = cutToInt(n);
    return (i < 10 ? "0" : "") + std::to_string(i);
}

std::string GlobalesFunctions::gimme3digits(double n) {
    long long i = cutToInt(n);
    return (i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i);
}

// Fractions and NaN are not even; negative even numbers are, since a remainder of -0 equals 0.
bool GlobalesFunctions::isEvenNumber(double n) { return n == 0 || std::fmod(n, 2) == 0; }

// Scales the image to the frame and keeps its proportions. With a 100x50 frame and a 400x100 image
// (ratios 2 and 4), crop false fits the width and gives 100x25, while crop true fills the height
// and gives 200x50. An unset crop takes the frame's height whatever the ratios. Both heights, and
// the image's width, must not be zero, as they end up as divisors.
SizeInBound GlobalesFunctions::getSizeInBound(SizeInBound cadre, SizeInBound image, std::optional<bool> crop) {
    double rf = cadre.w / cadre.h;
    double ri = image.w / image.h;
    bool cropOff = crop.has_value() && !*crop;
    bool cropOn = crop.has_value() && *crop;
    if ((ri > rf && cropOff) || (ri < rf && cropOn)) return {cadre.w, cadre.w / ri};
    return {cadre.h * ri, cadre.h};
}

std::shared_ptr<platform::Sprite> GlobalesFunctions::createRectangle(const RectangleOptions& o) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->graphics().beginFill(o.color, o.alpha);
    sprite->graphics().drawRect(o.x, o.y, o.w, o.h);
    sprite->graphics().endFill();
    // The sprite is returned hidden and without a parent; the caller has to add it and make it
    // visible.
    sprite->setVisible(false);
    return sprite;
}

// Counts from 1 and ignores case: "a" and "A" give 1, "Z" gives 26. Anything but a single letter
// A-Z gives -1, a value getChar answers with none.
int GlobalesFunctions::getCharIndex(std::string_view text) {
    if (text.size() != 1) return -1;
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 1 : -1;
}

std::optional<std::string> GlobalesFunctions::getChar(int n) {
    if (n < 1 || n > 26) return std::nullopt;
    return std::string(1, static_cast<char>('A' + n - 1));
}

std::string GlobalesFunctions::deleteSpaceAtStringEnd(std::string_view text) {
    // Cuts at the first space after the first character, wherever it stands: "ab cd" gives "ab".
    // The search starts at index 1, so a leading space survives and " ab cd" gives " ab".
    size_t pos = text.size() > 1 ? text.find(' ', 1) : std::string_view::npos;
    return std::string(pos == std::string_view::npos ? text : text.substr(0, pos));
}

std::string GlobalesFunctions::getDirectoryPathOfFile(std::string_view path) {
    // Decoding comes first so that escaped separators count too: "a%5Cb.txt" becomes "a\b.txt",
    // then "a/b.txt", and gives "a". The result has no trailing slash, and a path without a
    // separator gives an empty text.
    std::string s = urlDecode(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    size_t slash = s.rfind('/');
    return slash == std::string::npos ? std::string() : s.substr(0, slash);
}

// Both ends are included, provided random() stays in 0 to below 1: for 1 to 6 the span is 6, so 0
// gives 1 and 0.99 gives 6. A value of 1 would give 7, and drawInRandomOrder would then index past
// its list. The span is computed in double so that a wide range cannot overflow int.
int GlobalesFunctions::randomInt(int min, int max, const RandomSource& random) {
    double span = 1.0 + static_cast<double>(max) - static_cast<double>(min);
    return static_cast<int>(std::trunc(random() * span) + min);
}

// Takes the caller's own list and leaves it empty; pass a copy if the original is still needed.
List GlobalesFunctions::randomArray(List& list, const RandomSource& random) {
    return drawInRandomOrder(list, random);
}

std::vector<int> GlobalesFunctions::randomArrayFromXtoY(int x, int y, const RandomSource& random) {
    std::vector<int> values;
    // The wider counter lets the loop end when y is the largest int. With x above y the result is
    // empty.
    for (long long i = x; i <= y; ++i) values.push_back(static_cast<int>(i));
    return drawInRandomOrder(values, random);
}

// Returns how many elements are loosely equal to the value, not a position; 0 means none.
int GlobalesFunctions::indexOfCout(const List& list, const Value& value) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const Value& v) { return looseEquals(v, value); }));
}

std::string GlobalesFunctions::parentsByPoints(const DisplayObjectPtr& clip) {
    if (!clip) return "";
    std::string out = clip->name();
    // Climbs only while the parent is a MovieClip, so the path starts below the first ancestor of
    // another kind: clip c in b in a gives "a.b.c".
    for (auto p = clip->parent(); p && platform::as<platform::MovieClip>(p); p = p->parent())
        out = p->name() + "." + out;
    return out;
}

DisplayObjectPtr GlobalesFunctions::getChildByNameRecursive(const platform::ContainerPtr& container,
                                                            std::string_view name) {
    if (!container) return nullptr;
    // Direct children win over deeper ones. After that each child's whole subtree is searched
    // before the next child, so a deep match under an early child comes before a shallower one
    // under a later child.
    if (auto direct = container->getChildByName(name)) return direct;
    auto children = container->children();
    for (const auto& child : children) {
        auto sub = platform::as<platform::DisplayObjectContainer>(child);
        if (!sub || sub->numChildren() == 0) continue;
        if (auto found = getChildByNameRecursive(sub, name)) return found;
    }
    return nullptr;
}

GlobalesFunctions::DisplayList GlobalesFunctions::getChildrenRecursive(const DisplayObjectPtr& root,
                                                                       const Condition& condition,
                                                                       const platform::Record& params,
                                                                       bool firstOnly, int recursivityLevel) {
    DisplayList out;
    if (!root || !condition) return out;
    // Translates the caller's level into searchTree's budget: 0 means no limit, a negative level
    // tests the root alone, and 2 reaches the grandchildren.
    int budget = recursivityLevel == 0 ? -1 : recursivityLevel < 0 ? 0 : recursivityLevel;
    searchTree(root, condition, params, firstOnly, budget, out);
    return out;
}

GlobalesFunctions::DisplayList GlobalesFunctions::getChildrenByNameRecursive(const DisplayObjectPtr& root,
                                                                             const std::regex& pattern,
                                                                             bool firstOnly, int recursivityLevel) {
    return getChildrenRecursive(
        root,
        [&pattern](const DisplayObjectPtr& o, const platform::Record&) { return std::regex_search(o->name(), pattern); },
        {}, firstOnly, recursivityLevel);
}

GlobalesFunctions::DisplayList GlobalesFunctions::getChildrenByNameRecursive(const DisplayObjectPtr& root,
                                                                             std::string_view pattern,
                                                                             bool firstOnly, int recursivityLevel) {
    std::regex compiled;
    try {
        // Compiled once for the whole search. A malformed pattern surfaces as
        // std::invalid_argument that quotes it, before the tree is visited.
        compiled = std::regex(pattern.begin(), pattern.end(), std::regex::ECMAScript);
    } catch (const std::regex_error& e) {
        throw std::invalid_argument("bad name pattern \"" + std::string(pattern) + "\": " + e.what());
    }
    return getChildrenByNameRecursive(root, compiled, firstOnly, recursivityLevel);
}

// Lets a literal name be used in the text form of getChildrenByNameRecursive: "a.b" becomes
// "a\.b", so the dot no longer matches every character.
std::string GlobalesFunctions::escapePattern(std::string_view text) {
    static constexpr std::string_view special = "\\^$.|?*+()[]{}";
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        if (special.find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

} // namespace tools
