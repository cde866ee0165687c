/*
 * Replays a drawing list onto a cairo context. paintGraphics sets the fill rule, joins and caps,
 * then hands a CairoSink to the list, which calls back with path steps and a style. The sink adds
 * the steps to the context's current path; colours and line width are set in flush, when the path
 * is painted.
 */
#include "platform/render/GraphicsPainter.h"

#include <cmath>

namespace platform {

namespace {

void setColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                          alpha);
}

// The list's paths as cairo paths, filled and stroked as each is complete.
class CairoSink : public Graphics::PathSink {
public:
    CairoSink(cairo_t* cr, double alpha) : _cr(cr), _alpha(alpha) {}

    void newPath() override { cairo_new_path(_cr); }
    bool hasCurrentPoint() const override { return cairo_has_current_point(_cr); }
    void moveTo(double x, double y) override { cairo_move_to(_cr, x, y); }
    void lineTo(double x, double y) override { cairo_line_to(_cr, x, y); }
    void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) override {
        cairo_curve_to(_cr, c1x, c1y, c2x, c2y, x, y);
    }
    void closePath() override { cairo_close_path(_cr); }
    void rect(double x, double y, double w, double h) override { cairo_rectangle(_cr, x, y, w, h); }

    void roundRect(double x, double y, double w, double h, double rx, double ry) override {
        // Drops the current point, so no line runs from an earlier figure to the first arc. The
        // sides come from cairo_arc itself, which joins each arc to the last. With x = y = 0, w =
        // 100, h = 50, rx = 10, ry = 5, the first corner runs from (90, 0) to (100, 5).
        cairo_new_sub_path(_cr);
        // Each corner is a quarter ellipse: scale a unit arc.
        auto corner = [&](double cx, double cy, double a0) {
            cairo_save(_cr);
            cairo_translate(_cr, cx, cy);
            cairo_scale(_cr, rx, ry);
            cairo_arc(_cr, 0, 0, 1, a0, a0 + M_PI / 2);
            // Path points are stored already transformed, so the arc keeps its shape while a later
            // stroke's pen is not stretched.
            cairo_restore(_cr);
        };
        corner(x + w - rx, y + ry, -M_PI / 2);
        corner(x + w - rx, y + h - ry, 0);
        corner(x + rx, y + h - ry, M_PI / 2);
        corner(x + rx, y + ry, M_PI);
        cairo_close_path(_cr);
    }

    void ellipse(double x, double y, double w, double h) override {
        cairo_new_sub_path(_cr);
        cairo_save(_cr);
        cairo_translate(_cr, x + w / 2, y + h / 2);
        cairo_scale(_cr, w / 2, h / 2);
        cairo_arc(_cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(_cr);
        cairo_close_path(_cr);
    }

    void flush(const Graphics::PathStyle& st) override {
        if (st.filling) {
            setColor(_cr, st.fillColor, st.fillAlpha * _alpha);
            // Keeps the path, which the stroke below still needs.
            cairo_fill_preserve(_cr);
        }
        if (st.stroking && st.lineWidth > 0) {
            setColor(_cr, st.lineColor, st.lineAlpha * _alpha);
            cairo_set_line_width(_cr, st.lineWidth);
            cairo_stroke_preserve(_cr);
        }
    }

private:
    cairo_t* _cr;
    double _alpha;
};

} // namespace

void paintGraphics(cairo_t* cr, const Graphics& graphics, double alpha) {
    cairo_save(cr);
    // Where parts of one path overlap twice, they leave a hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    CairoSink sink(cr, alpha);
    graphics.replay(sink);
    cairo_restore(cr);
}

} // namespace platform
