/*
 * Turns a glow or bevel element into a filter value, keeping the filter's own default for an
 * attribute that is left out. Bounded values go through one range check that fails at the element.
 * Callers ask isFilter first, since readFilter takes whatever is not a glow for a bevel.
 */
#include "platform/movie/MovieFilters.h"

#include <cmath>
#include <string>

namespace platform::movie_xml {

namespace {
// Past these the filtered area (and its blur) grows far beyond anything drawn.
constexpr double kMaxBlur = 255;
constexpr double kMaxStrength = 255;
constexpr double kMaxDistance = 255;

double within(const Element& e, const char* attr, double fallback, double low, double high) {
    double v = e.number(attr, fallback);
    // Both ends are allowed. The message prints the bounds as whole numbers, so a bound with a
    // fraction would be shown cut off.
    if (v < low || v > high)
        e.fail(std::string(attr) + " of <" + e.name() + "> must lie between " + std::to_string(int(low)) + " and " +
               std::to_string(int(high)));
    return v;
}
} // namespace

// A filter name added here needs a branch in readFilter as well, or it would be read as a bevel.
bool isFilter(std::string_view element) { return element == "glow" || element == "bevel"; }

Filter readFilter(const Source& source, pugi::xml_node node) {
    if (std::string_view(node.name()) == "glow") {
        Element e(source, node, {"color", "alpha", "blurX", "blurY", "strength", "inner", "knockout"});
        GlowFilter g;
        g.color = e.color("color").value_or(g.color);
        g.alpha = within(e, "alpha", g.alpha, 0, 1);
        g.blurX = within(e, "blurX", g.blurX, 0, kMaxBlur);
        g.blurY = within(e, "blurY", g.blurY, 0, kMaxBlur);
        g.strength = within(e, "strength", g.strength, 0, kMaxStrength);
        g.inner = e.flag("inner", g.inner);
        g.knockout = e.flag("knockout", g.knockout);
        return g;
    }
    Element e(source, node,
              {"distance", "angle", "highlightColor", "highlightAlpha", "shadowColor", "shadowAlpha", "blurX", "blurY",
               "strength"});
    BevelFilter b;
    // The distance may be negative, down to -255, while the other bounded values start at 0; the
    // angle has no limit here.
    b.distance = within(e, "distance", b.distance, -kMaxDistance, kMaxDistance);
    b.angle = e.number("angle", b.angle);
    b.highlightColor = e.color("highlightColor").value_or(b.highlightColor);
    b.highlightAlpha = within(e, "highlightAlpha", b.highlightAlpha, 0, 1);
    b.shadowColor = e.color("shadowColor").value_or(b.shadowColor);
    b.shadowAlpha = within(e, "shadowAlpha", b.shadowAlpha, 0, 1);
    b.blurX = within(e, "blurX", b.blurX, 0, kMaxBlur);
    b.blurY = within(e, "blurY", b.blurY, 0, kMaxBlur);
    b.strength = within(e, "strength", b.strength, 0, kMaxStrength);
    return b;
}

} // namespace platform::movie_xml
