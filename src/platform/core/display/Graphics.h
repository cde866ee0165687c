#pragma once
#include "platform/core/values/Geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// A vector drawing list: what a sprite or shape draws beneath its children.
// Colours are 0xRRGGBB, alphas 0..1.
class Graphics {
public:
    Graphics() = default;
    Graphics(const Graphics&) = default;
    Graphics(Graphics&&) = default;
    // An assigned list is a change of this one: its revision moves on.
    Graphics& operator=(const Graphics& other);
    Graphics& operator=(Graphics&& other) noexcept;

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
    // Moves on with every change of the list (a command added, clear(), an
    // assignment): what drew the same revision of this list drew the same.
    std::uint64_t revision() const { return _revision; }
    // Bounds of everything drawn, strokes included, in the owner's space.
    Rect bounds() const;

    // The fill and line in effect for one path of the list.
    struct PathStyle {
        bool filling = false;
        std::uint32_t fillColor = 0;
        double fillAlpha = 1;
        bool stroking = false;
        double lineWidth = 0; // a hairline (thickness 0) is 1
        std::uint32_t lineColor = 0;
        double lineAlpha = 1;
    };
    // What replay() builds the list's paths with, as a cairo path is built:
    // the renderer draws them (render/GraphicsPainter), the hit test
    // flattens them.
    class PathSink {
    public:
        virtual ~PathSink() = default;
        virtual void newPath() = 0;
        virtual bool hasCurrentPoint() const = 0;
        virtual void moveTo(double x, double y) = 0;
        virtual void lineTo(double x, double y) = 0;
        virtual void cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) = 0;
        virtual void closePath() = 0;
        // Closed sub-paths of their own. The replay hands roundRect its corner
        // radii, already fitted to the box and above zero (a rectangle is
        // sent as rect), and never sends an ellipse of no width or height, so
        // every sink draws the same shapes.
        virtual void rect(double x, double y, double w, double h) = 0;
        virtual void roundRect(double x, double y, double w, double h, double rx, double ry) = 0;
        virtual void ellipse(double x, double y, double w, double h) = 0;
        // The path built since the last newPath() is complete; newPath() follows.
        virtual void flush(const PathStyle& style) = 0;
        // True once the sink needs nothing more: the replay stops after a flush.
        virtual bool finished() const { return false; }
    };
    // Walks the list, building its paths in `sink`: fills and the strokes
    // over them, in the order drawn.
    void replay(PathSink& sink) const;

    // True when the point (in the owner's space) lies in a drawn fill
    // (even-odd) or within half the line of a drawn stroke.
    bool hitTest(Point p) const;

private:
    void add(Command c);
    std::vector<Command> _commands;
    mutable std::optional<Rect> _bounds;
    std::uint64_t _revision = 0;
};

} // namespace platform
