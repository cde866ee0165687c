/*
 * Records drawing calls as a list of commands and turns them into cairo paths only when the
 * drawing is painted or probed. paint and hitTest both walk the list through replay, which carries
 * the pen, fill and line state and calls back at each finished path; one callback colours the
 * path, the other tests a point against it. bounds works from the commands' numbers alone, without
 * cairo, and its result is cached until the next add or clear. Painting and testing leave the list
 * as it was, so a drawing can be replayed repeatedly.
 */
#include "platform/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace platform {

using Op = Graphics::Command::Op;

void Graphics::add(Command c) {
    if (_commands.empty()) _commands.reserve(4); // most drawings are a fill, a shape and an end
    _commands.push_back(c);
    _bounds.reset();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha) {
    Command c{Op::LineStyle};
    // NaN becomes -1, which replay takes as "no line"; 0 is kept as it is, since replay draws it
    // with width 1.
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
    // A negative eh means "same as ew", so the corners come out round.
    add(Command{Op::RoundRect, {x, y, w, h, ew, eh < 0 ? ew : eh}});
}
void Graphics::drawEllipse(double x, double y, double w, double h) { add(Command{Op::Ellipse, {x, y, w, h}}); }
// Stored as the ellipse's box: centre (10, 10) with r 5 becomes x 5, y 5, w 10, h 10.
void Graphics::drawCircle(double x, double y, double r) { drawEllipse(x - r, y - r, 2 * r, 2 * r); }
void Graphics::clear() {
    _commands.clear();
    _bounds.reset();
}

Rect Graphics::bounds() const {
    if (_bounds) return *_bounds;
    // Extremes of the points, each widened by half the line in effect.
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    double line = 0;
    // The first point sets all four edges, so the zeros above never pull the box towards the
    // origin. With a line of 4, moving to (10, 10) and drawing to (30, 10) gives left 8, top 8,
    // width 24, height 4.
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
        // Control points count as points. A curve lies within the hull of its points, so the box
        // holds it, though it may be larger than the curve itself.
        case Op::CurveTo: addPt(c.v[0], c.v[1]); addPt(c.v[2], c.v[3]); break;
        case Op::CubicTo: addPt(c.v[0], c.v[1]); addPt(c.v[2], c.v[3]); addPt(c.v[4], c.v[5]); break;
        case Op::Rect:
        case Op::RoundRect:
        case Op::Ellipse:
            addPt(c.v[0], c.v[1]);
            // Adding the opposite corner through min and max keeps the box right for a negative
            // width or height as well.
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

void setColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    // Splits 0xRRGGBB into cairo's 0 to 1 channels: 0xFF8000 gives 1, about 0.5, and 0.
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                          alpha);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double ew, double eh) {
    // ew and eh are full corner diameters, so they are halved, then capped at half the side: a 100
    // by 20 box with 40 by 40 corners gets rx 20 and ry 10.
    double rx = std::min(std::fabs(ew) / 2, std::fabs(w) / 2), ry = std::min(std::fabs(eh) / 2, std::fabs(h) / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // Without a new sub-path, cairo would draw a line from the last point to the start of the
    // first arc.
    cairo_new_sub_path(cr);
    // Each corner is a quarter ellipse: scale a unit arc.
    auto corner = [&](double cx, double cy, double a0) {
        // cairo transforms points as they are added, so restoring the matrix leaves the arc in
        // place and keeps the scale from distorting a later stroke's width.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, a0, a0 + M_PI / 2);
        cairo_restore(cr);
    };
    // Clockwise from the top right with y pointing down; cairo joins each arc to the previous one
    // with a straight line, which makes the sides.
    corner(x + w - rx, y + ry, -M_PI / 2);
    corner(x + w - rx, y + h - ry, 0);
    corner(x + rx, y + h - ry, M_PI / 2);
    corner(x + rx, y + ry, M_PI);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double x, double y, double w, double h) {
    // A zero scale is an invalid matrix and would put the cairo context in an error state, which
    // stops all later drawing on it.
    if (w == 0 || h == 0) return;
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

// Walks the drawing list, building cairo paths; `flush` is called whenever a
// path is complete, with the fill and line in effect for it.
struct PathState {
    bool filling = false;
    std::uint32_t fillColor = 0;
    double fillAlpha = 1;
    bool stroking = false;
    double lineWidth = 0;
    std::uint32_t lineColor = 0;
    double lineAlpha = 1;
    // Set by lines, curves and shapes but not by moveTo, so a bare move never causes a flush.
    bool hasPath = false;
    // The pen position, kept apart from cairo's current point because a flush erases that one.
    double curX = 0, curY = 0;
};

void replay(cairo_t* cr, const std::vector<Graphics::Command>& cmds,
            const std::function<void(const PathState&)>& flush) {
    PathState st;
    auto doFlush = [&] {
        // flush must run before the path is dropped, as it reads the path from cr. Only the path
        // is reset here; fill, line and pen carry on into the next one.
        if (st.hasPath) flush(st);
        cairo_new_path(cr);
        st.hasPath = false;
    };
    for (const auto& c : cmds) {
        switch (c.op) {
        case Op::LineStyle:
            // A stroke already begun keeps its own style.
            if (st.hasPath && !st.filling) doFlush();
            st.stroking = c.v[0] >= 0;
            st.lineWidth = c.v[0] > 0 ? c.v[0] : (c.v[0] == 0 ? 1 : 0); // 0 is a hairline
            st.lineColor = c.color;
            st.lineAlpha = c.alpha;
            if (st.hasPath) cairo_move_to(cr, st.curX, st.curY);
            break;
        case Op::BeginFill:
            // Whatever was drawn before is finished first, so it is not painted with the new fill.
            doFlush();
            st.filling = true;
            st.fillColor = c.color;
            st.fillAlpha = c.alpha;
            cairo_move_to(cr, st.curX, st.curY);
            break;
        case Op::EndFill:
            // Filling closes a shape by itself, but a stroke does not: the explicit close draws
            // the last edge of an outlined shape.
            if (st.filling && st.hasPath) cairo_close_path(cr);
            doFlush();
            st.filling = false;
            break;
        case Op::MoveTo:
            cairo_move_to(cr, c.v[0], c.v[1]);
            st.curX = c.v[0]; st.curY = c.v[1];
            break;
        case Op::LineTo:
            // After a flush cairo has no current point and would take this line's end as its
            // start, so the pen is put back first.
            if (!cairo_has_current_point(cr)) cairo_move_to(cr, st.curX, st.curY);
            cairo_line_to(cr, c.v[0], c.v[1]);
            st.curX = c.v[0]; st.curY = c.v[1];
            st.hasPath = true;
            break;
        case Op::CurveTo: {
            if (!cairo_has_current_point(cr)) cairo_move_to(cr, st.curX, st.curY);
            // Quadratic to cubic.
            double x0 = st.curX, y0 = st.curY;
            // Each cubic control point lies two thirds of the way from an end to the quadratic
            // one. From (0, 0) through (3, 6) to (6, 0), they are (2, 4) and (4, 4).
            double c1x = x0 + 2.0 / 3.0 * (c.v[0] - x0), c1y = y0 + 2.0 / 3.0 * (c.v[1] - y0);
            double c2x = c.v[2] + 2.0 / 3.0 * (c.v[0] - c.v[2]), c2y = c.v[3] + 2.0 / 3.0 * (c.v[1] - c.v[3]);
            cairo_curve_to(cr, c1x, c1y, c2x, c2y, c.v[2], c.v[3]);
            st.curX = c.v[2]; st.curY = c.v[3];
            st.hasPath = true;
            break;
        }
        case Op::CubicTo:
            if (!cairo_has_current_point(cr)) cairo_move_to(cr, st.curX, st.curY);
            cairo_curve_to(cr, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
            st.curX = c.v[4]; st.curY = c.v[5];
            st.hasPath = true;
            break;
        case Op::Rect:
            cairo_rectangle(cr, c.v[0], c.v[1], c.v[2], c.v[3]);
            st.hasPath = true;
            break;
        case Op::RoundRect:
            roundRectPath(cr, c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
            st.hasPath = true;
            break;
        case Op::Ellipse:
            ellipsePath(cr, c.v[0], c.v[1], c.v[2], c.v[3]);
            st.hasPath = true;
            break;
        }
    }
    // Completes a drawing that ends without endFill, which would otherwise lose its last path.
    doFlush();
}

} // namespace

void Graphics::paint(cairo_t* cr, double alpha) const {
    cairo_save(cr);
    // cairo_save does not cover the path, so one left on cr by the caller has to be dropped here
    // or it would join the first shape.
    cairo_new_path(cr);
    // Under even-odd, shapes overlapping within one fill cut holes: a small rectangle inside a
    // larger one leaves a gap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    replay(cr, _commands, [&](const PathState& st) {
        if (st.filling) {
            setColor(cr, st.fillColor, st.fillAlpha * alpha);
            // The path is preserved for the stroke, which comes second and so lies over the fill's
            // edge.
            cairo_fill_preserve(cr);
        }
        if (st.stroking && st.lineWidth > 0) {
            setColor(cr, st.lineColor, st.lineAlpha * alpha);
            cairo_set_line_width(cr, st.lineWidth);
            cairo_stroke_preserve(cr);
        }
    });
    cairo_restore(cr);
}

bool Graphics::hitTest(Point p) const {
    // The cached box turns away most distant points before any cairo object is made.
    if (_commands.empty() || !bounds().contains(p.x, p.y)) return false;
    struct SurfaceDeleter { void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); } };
    struct ContextDeleter { void operator()(cairo_t* c) const { cairo_destroy(c); } };
    // The context needs a surface, but nothing is drawn on it: the in-fill and in-stroke tests
    // ignore surface size, so one pixel is enough.
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    cairo_set_fill_rule(cr.get(), CAIRO_FILL_RULE_EVEN_ODD);
    bool hit = false;
    replay(cr.get(), _commands, [&](const PathState& st) {
        // replay cannot be stopped midway, so after a hit the remaining paths are built but not
        // tested.
        if (hit) return;
        // Alpha plays no part: a fully transparent fill still counts as hit.
        if (st.filling && cairo_in_fill(cr.get(), p.x, p.y)) hit = true;
        if (!hit && st.stroking && st.lineWidth > 0) {
            cairo_set_line_width(cr.get(), st.lineWidth);
            if (cairo_in_stroke(cr.get(), p.x, p.y)) hit = true;
        }
    });
    return hit;
}

} // namespace platform
