#pragma once
#include "platform/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

typedef struct _cairo cairo_t;

namespace platform {

// A vector drawing list: what a sprite or shape draws beneath its children.
// Colours are 0xRRGGBB, alphas 0..1.
class Graphics {
public:
    struct Command {
        enum class Op { LineStyle, BeginFill, EndFill, MoveTo, LineTo, CurveTo, CubicTo, Rect, RoundRect, Ellipse };
        Op op;
        double v[6] = {0, 0, 0, 0, 0, 0};
        std::uint32_t color = 0;
        double alpha = 1;
    };

    // thickness < 0 (or NaN) ends the line style.
    void lineStyle(double thickness = -1, std::uint32_t color = 0, double alpha = 1);
    void beginFill(std::uint32_t color, double alpha = 1);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth, double ellipseHeight = -1);
    void drawEllipse(double x, double y, double w, double h);
    void drawCircle(double x, double y, double radius);
    void clear();

    bool empty() const { return _commands.empty(); }
    const std::vector<Command>& commands() const { return _commands; }
    // Bounds of everything drawn, strokes included, in the owner's space.
    Rect bounds() const;

    // Replays the list on a cairo context: fills, then the strokes over them,
    // each fill or stroke multiplied by `alpha`.
    void paint(cairo_t* cr, double alpha = 1) const;
    // True when the point (in the owner's space) lies in a drawn fill or stroke.
    bool hitTest(Point p) const;

private:
    void add(Command c);
    std::vector<Command> _commands;
    mutable std::optional<Rect> _bounds;
};

} // namespace platform
