/*
 * Records drawing calls as a list of commands and answers from that list what box they cover and
 * whether a point touches them. Commands pass through add(), which drops the cached box and
 * advances the revision; clear() does the same. replay() turns the list back into paths for a
 * sink, holding the style and pen position that the commands imply. hitTest() rejects by box
 * first, then replays into a HitSink, which flattens each path to polylines and stops the replay
 * once one is hit.
 */
#include "platform/core/display/Graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

using Op = Graphics::Command::Op;

// The revision counts this object's own changes and is not copied: a target at 5 assigned from a
// source at 2 becomes 6, as taking the 2 could repeat a number it already used for another
// drawing. The cached box is copied because it matches the copied commands.
Graphics& Graphics::operator=(const Graphics& other) {
    if (this != &other) {
        _commands = other._commands;
        _bounds = other._bounds;
    }
    ++_revision;
    return *this;
}

Graphics& Graphics::operator=(Graphics&& other) noexcept {
    if (this != &other) {
        _commands = std::move(other._commands);
        _bounds = other._bounds;
        // The source is emptied and its box dropped together, so it stays a usable empty list
        // whose bounds() cannot report the drawing it gave away. Its revision advances because its
        // content changed too.
        other._commands.clear();
        other._bounds.reset();
        ++other._revision;
    }
    ++_revision;
    return *this;
}

void Graphics::add(Command c) {
    if (_commands.empty()) _commands.reserve(4); // most drawings are a fill, a shape and an end
    _commands.push_back(c);
    _bounds.reset();
    ++_revision;
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    Command c{Op::LineStyle};
    // NaN is stored as -1, so bounds() and replay() need only test the sign.
    c.v[0] = std::isnan(thickness) ? -1 : thickness;
    c.color = color;
    c.alpha = alpha;
    add(c);
}
void Graphics::beginFill(std::uint32_t color, double alpha) {
    Command c{Op::BeginFill};
    c.color = color;
    c.alpha = alpha;
    add(c);
}
void Graphics::endFill() { add(Command{Op::EndFill}); }
void Graphics::moveTo(double x, double y) { add(Command{Op::MoveTo, {x, y}}); }
void Graphics::lineTo(double x, double y) { add(Command{Op::LineTo, {x, y}}); }
void Graphics::curveTo(double cx, double cy, double ax, double ay) { add(Command{Op::CurveTo, {cx, cy, ax, ay}}); }
void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    add(Command{Op::CubicTo, {c1x, c1y, c2x, c2y, x, y}});
}
void Graphics::drawRect(double x, double y, double w, double h) { add(Command{Op::Rect, {x, y, w, h}}); }
void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    // A negative height reuses the width. Both are full sizes of the corner ellipse; replay()
    // halves them into radii.
    add(Command{Op::RoundRect, {x, y, w, h, ew, eh < 0 ? ew : eh}});
}
void Graphics::drawEllipse(double x, double y, double w, double h) { add(Command{Op::Ellipse, {x, y, w, h}}); }
// Stored as the box around the circle: centre (10, 10) with radius 5 becomes an ellipse at (5, 5),
// 10 by 10.
void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }
void Graphics::clear() {
    _commands.clear();
    _bounds.reset();
    ++_revision;
}

Rect Graphics::bounds() const {
    if (_bounds) return *_bounds;
    // Extremes of the points, each widened by half the line in effect.
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    double line = 0;
    auto addPt = [&](double x, double y) {
        double h = line / 2;
        left = any ? std::min(left, x - h) : x - h;
        top = any ? std::min(top, y - h) : y - h;
        right = any ? std::max(right, x + h) : x + h;
        bottom = any ? std::max(bottom, y + h) : y + h;
        any = true;
    };
    for (const auto& c : _commands) {
        switch (c.op) {
        case Op::LineStyle: line = c.v[0] > 0 ? c.v[0] : 0; break;
        case Op::MoveTo:
        case Op::LineTo: addPt(c.v[0], c.v[1]); break;
        // The control point is added as well as the end, which covers the bend without solving for
        // its extremes; the box may therefore be larger than the curve.
        case Op::CurveTo: addPt(c.v[0], c.v[1]); addPt(c.v[2], c.v[3]); break;
        case Op::CubicTo: addPt(c.v[0], c.v[1]); addPt(c.v[2], c.v[3]); addPt(c.v[4], c.v[5]); break;
        case Op::Rect:
        case Op::RoundRect:
        case Op::Ellipse:
            // Two opposite corners are enough, and min and max sort them, so x 10 with width -4
            // gives left 6 and right 10.
            addPt(c.v[0], c.v[1]);
            addPt(c.v[0] + c.v[2], c.v[1] + c.v[3]);
            break;
        default: break;
        }
    }
    Rect out = any ? Rect{left, top, right - left, bottom - top} : Rect{};
    _bounds = out;
    return out;
}

namespace {

// How far a flattened curve may stray from the true one, in the owner's units.
constexpr double kFlatness = 0.1;
// Caps the work for one curve or arc; past it the polyline may stray farther than kFlatness.
constexpr int kMaxSegments = 1000;

// Flattens the paths for the hit test: sub-paths as polylines.
class HitSink : public Graphics::PathSink {
public:
    explicit HitSink(Point p) : _p(p) {}
    bool hit() const { return _hit; }
    // Later paths could only confirm the hit.
    bool finished() const override { return _hit; }

    // _hit is left alone, so a hit found in one path outlasts the next.
    void newPath() override {
        _subpaths.clear();
        _current = false;
    }
    bool hasCurrentPoint() const override { return _current; }
    void moveTo(double x, double y) override {
        _subpaths.push_back({{{x, y}}, false});
        _start = {x, y};
        _current = true;
    }
    void lineTo(double x, double y) override {
        if (!_current) return moveTo(x, y);
        _subpaths.back().points.push_back({x, y});
    }
    void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override {
        if (!_current) moveTo(c1x, c1y);
        // Copied, not referenced: lineTo() below appends to the same vector and may move its
        // storage.
        const Point p0 = _subpaths.back().points.back();
        // Enough segments that the polyline stays within kFlatness of the curve.
        const double ddx = std::max(std::fabs(p0.x - 2 * c1x + c2x), std::fabs(c1x - 2 * c2x + x));
        const double ddy = std::max(std::fabs(p0.y - 2 * c1y + c2y), std::fabs(c1y - 2 * c2y + y));
        // The second differences of the control points bound how far a chord strays. With ddx 30
        // and ddy 40 the hypotenuse is 50, 0.75 * 50 / 0.1 is 375, and its root 19.4 gives 20
        // segments. A straight, evenly spaced curve yields 0 and is raised to 1.
        const int n = std::clamp(int(std::ceil(std::sqrt(0.75 * std::hypot(ddx, ddy) / kFlatness))), 1, kMaxSegments);
        for (int i = 1; i <= n; ++i) {
            const double t = double(i) / n, u = 1 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            lineTo(a * p0.x + b * c1x + c * c2x + d * x, a * p0.y + b * c1y + c * c2y + d * y);
        }
    }
    void closePath() override {
        if (!_current) return;
        _subpaths.back().closed = true;
        // As in cairo: what follows starts a new sub-path at the start point.
        moveTo(_start.x, _start.y);
    }
    void rect(double x, double y, double w, double h) override {
        moveTo(x, y);
        lineTo(x + w, y);
        lineTo(x + w, y + h);
        lineTo(x, y + h);
        closePath();
    }
    void roundRect(double x, double y, double w, double h, double rx, double ry) override {
        // With y pointing down, the quarters run from the top right corner through bottom right
        // and bottom left to top left. Their points form one polyline, so the straight sides
        // appear between consecutive arcs and the closing edge is the top.
        addRounded({{{x + w - rx, y + ry, -M_PI / 2},
                     {x + w - rx, y + h - ry, 0},
                     {x + rx, y + h - ry, M_PI / 2},
                     {x + rx, y + ry, M_PI}}},
                   rx, ry);
    }
    void ellipse(double x, double y, double w, double h) override {
        const double cx = x + w / 2, cy = y + h / 2;
        addRounded({{{cx, cy, 0}, {cx, cy, M_PI / 2}, {cx, cy, M_PI}, {cx, cy, 3 * M_PI / 2}}}, w / 2, h / 2);
    }
    void flush(const Graphics::PathStyle& style) override {
        if (_hit) return;
        // Must precede both tests, since a rounded sub-path has no points until it is flattened.
        flatten(style.stroking && style.lineWidth > 0 ? style.lineWidth / 2 : 0);
        // Alpha is not consulted, so a fully transparent fill still hits.
        _hit = (style.filling && inFill()) || (style.stroking && style.lineWidth > 0 && nearStroke(style.lineWidth / 2));
    }

private:
    // A quarter of an ellipse around (cx, cy), from angle a0.
    struct Quarter {
        double cx, cy, a0;
    };
    // Four quarters, one closed sub-path: an ellipse or the corners of a
    // rounded rectangle.
    using Rounded = std::array<Quarter, 4>;

    // The first point is not repeated when closed is set; the tests add the closing edge
    // themselves.
    struct Subpath {
        std::vector<Point> points;
        bool closed;
        // A rounded sub-path is flattened only when the point is near enough
        // to its box to be inside it or on its line: one farther away crosses
        // it an even number of times and touches no stroke, so it changes
        // nothing (the sines and cosines of every arc on the screen were
        // most of the pointer's work).
        std::optional<Rounded> rounded = {};
        double rx = 0, ry = 0;
        Rect box = {};
    };

    void addRounded(const Rounded& quarters, double rx, double ry) {
        double left = quarters[0].cx, right = left, top = quarters[0].cy, bottom = top;
        for (const Quarter& q : quarters) {
            left = std::min(left, q.cx);
            right = std::max(right, q.cx);
            top = std::min(top, q.cy);
            bottom = std::max(bottom, q.cy);
        }
        // Radii are negative when an ellipse has a negative size, hence the absolute values. For a
        // 100 by 50 box at the origin with radii 10, the centres span 10..90 and 10..40, and
        // widening restores 0..100 and 0..50.
        const double ax = std::fabs(rx), ay = std::fabs(ry);
        Subpath sp{{}, true, quarters, rx, ry, Rect{left - ax, top - ay, right - left + 2 * ax, bottom - top + 2 * ay}};
        _subpaths.push_back(std::move(sp));
        // As after closePath: what follows starts at the sub-path's first point.
        const Quarter& q = quarters[0];
        _start = {q.cx + rx * std::cos(q.a0), q.cy + ry * std::sin(q.a0)};
        // This lone point forms no edge, so it affects neither test unless a line follows.
        _subpaths.push_back({{_start}, false});
        _current = true;
    }

    void flatten(double halfWidth) {
        for (auto& sp : _subpaths) {
            if (!sp.rounded) continue;
            const Rect& b = sp.box;
            const bool near = _p.x >= b.x - halfWidth && _p.x <= b.x + b.width + halfWidth &&
                              _p.y >= b.y - halfWidth && _p.y <= b.y + b.height + halfWidth;
            if (near)
                for (const Quarter& q : *sp.rounded) arc(sp.points, q, sp.rx, sp.ry);
            // Sub-paths too far away end up with no points and drop out of both tests.
            sp.rounded.reset();
        }
    }

    static void arc(std::vector<Point>& points, const Quarter& q, double rx, double ry) {
        const double r = std::max(std::fabs(rx), std::fabs(ry));
        // A chord spanning this angle strays kFlatness from a circle of radius r. For r 10 the
        // step is about 0.283, so a quarter takes 6 segments. A radius no larger than kFlatness
        // gets one, which also avoids dividing by zero.
        const double step = r > kFlatness ? 2 * std::acos(1 - kFlatness / r) : M_PI / 2;
        const int n = std::clamp(int(std::ceil(M_PI / 2 / step)), 1, kMaxSegments);
        for (int i = 0; i <= n; ++i) {
            const double a = q.a0 + M_PI / 2 * i / n;
            points.push_back({q.cx + rx * std::cos(a), q.cy + ry * std::sin(a)});
        }
    }

    // Even-odd, every sub-path closed as a fill closes it.
    bool inFill() const {
        bool inside = false;
        for (const auto& sp : _subpaths) {
            const auto& pts = sp.points;
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const Point &a = pts[i], &b = pts[j];
                // Counts edges crossed to the right of the point. Comparing with > on both ends
                // counts a vertex at the point's height once and skips horizontal edges, so the
                // division never meets zero. In a square from 0 to 10, the point (5, 5) crosses
                // only the side at x 10 and is inside.
                if ((a.y > _p.y) != (b.y > _p.y) && _p.x < (b.x - a.x) * (_p.y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
            }
        }
        return inside;
    }

    bool nearStroke(double halfWidth) const {
        auto near = [&](Point a, Point b) {
            const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
            // Clamping t measures to the nearest end when the point lies beyond the segment: from
            // (0, 0)-(10, 0), the point (13, 4) has t 1 and distance 5. A zero-length segment
            // measures to its single point.
            const double t = len2 > 0 ? std::clamp(((_p.x - a.x) * dx + (_p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
            return std::hypot(_p.x - (a.x + t * dx), _p.y - (a.y + t * dy)) <= halfWidth;
        };
        for (const auto& sp : _subpaths) {
            const auto& pts = sp.points;
            for (size_t i = 1; i < pts.size(); ++i)
                if (near(pts[i - 1], pts[i])) return true;
            // With two points the closing edge would only retrace the first.
            if (sp.closed && pts.size() > 2 && near(pts.back(), pts.front())) return true;
        }
        return false;
    }

    Point _p;
    bool _hit = false;
    std::vector<Subpath> _subpaths;
    Point _start;
    bool _current = false;
};

} // namespace

void Graphics::replay(PathSink& sink) const {
    PathStyle style;
    // Set by drawing commands, not by moves, so a path of moves alone is never flushed.
    bool hasPath = false;
    // The pen outlives newPath(), which clears the sink's current point; line and curve commands
    // use it to resume where the last one ended.
    double curX = 0, curY = 0;
    // True when the sink is finished and the replay is to stop.
    auto flush = [&] {
        if (hasPath) sink.flush(style);
        sink.newPath();
        hasPath = false;
        return sink.finished();
    };
    sink.newPath();
    for (const auto& c : _commands) {
        switch (c.op) {
        // Inside a fill there is no flush, as that would split the filled area; its whole outline
        // takes the style in force when the path is flushed.
        case Op::LineStyle:
            // A stroke already begun keeps its own style.
            if (hasPath && !style.filling && flush()) return;
            style.stroking = c.v[0] >= 0;
            style.lineWidth = c.v[0] > 0 ? c.v[0] : (c.v[0] == 0 ? 1 : 0); // 0 is a hairline
            style.lineColor = c.color;
            style.lineAlpha = c.alpha;
            // Reached with a path only inside a fill, because flush() clears hasPath.
            if (hasPath) sink.moveTo(curX, curY);
            break;
        case Op::BeginFill:
            if (flush()) return;
            style.filling = true;
            style.fillColor = c.color;
            style.fillAlpha = c.alpha;
            sink.moveTo(curX, curY);
            break;
        case Op::EndFill:
            // Closing comes before the flush so that a stroke covers the last edge too, and
            // filling is cleared after it because the sink still needs the fill style.
            if (style.filling && hasPath) sink.closePath();
            if (flush()) return;
            style.filling = false;
            break;
        case Op::MoveTo:
            sink.moveTo(c.v[0], c.v[1]);
            curX = c.v[0];
            curY = c.v[1];
            break;
        case Op::LineTo:
            if (!sink.hasCurrentPoint()) sink.moveTo(curX, curY);
            sink.lineTo(c.v[0], c.v[1]);
            curX = c.v[0];
            curY = c.v[1];
            hasPath = true;
            break;
        case Op::CurveTo: {
            if (!sink.hasCurrentPoint()) sink.moveTo(curX, curY);
            // Quadratic to cubic.
            const double x0 = curX, y0 = curY;
            // The cubic traces the same curve: start 0, control 30 and end 30 give control values
            // 20 and 30.
            const double c1x = x0 + 2.0 / 3.0 * (c.v[0] - x0), c1y = y0 + 2.0 / 3.0 * (c.v[1] - y0);
            const double c2x = c.v[2] + 2.0 / 3.0 * (c.v[0] - c.v[2]), c2y = c.v[3] + 2.0 / 3.0 * (c.v[1] - c.v[3]);
            sink.cubicTo(c1x, c1y, c2x, c2y, c.v[2], c.v[3]);
            curX = c.v[2];
            curY = c.v[3];
            hasPath = true;
            break;
        }
        case Op::CubicTo:
            if (!sink.hasCurrentPoint()) sink.moveTo(curX, curY);
            sink.cubicTo(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
            curX = c.v[4];
            curY = c.v[5];
            hasPath = true;
            break;
        case Op::Rect:
            sink.rect(c.v[0], c.v[1], c.v[2], c.v[3]);
            hasPath = true;
            break;
        case Op::RoundRect: {
            // The corner radii, at most half the box each way.
            const double rx = std::min(std::fabs(c.v[4]) / 2, std::fabs(c.v[2]) / 2);
            // Corner size 30 on a side of 20 gives min(15, 10), a radius of 10.
            const double ry = std::min(std::fabs(c.v[5]) / 2, std::fabs(c.v[3]) / 2);
            if (rx <= 0 || ry <= 0)
                sink.rect(c.v[0], c.v[1], c.v[2], c.v[3]);
            else
                sink.roundRect(c.v[0], c.v[1], c.v[2], c.v[3], rx, ry);
            hasPath = true;
            break;
        }
        case Op::Ellipse:
            if (c.v[2] != 0 && c.v[3] != 0) sink.ellipse(c.v[0], c.v[1], c.v[2], c.v[3]);
            hasPath = true;
            break;
        }
    }
    // Delivers a path that no endFill() completed.
    flush();
}

bool Graphics::hitTest(Point p) const {
    if (_commands.empty() || !bounds().contains(p.x, p.y)) return false;
    HitSink sink(p);
    replay(sink);
    return sink.hit();
}

} // namespace platform
