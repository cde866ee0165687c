// The shape test of drawing lists, in the core without a renderer: fills by
// the even-odd rule, strokes within half their line, curves and arcs
// followed closely.
#include "platform/core/display/Graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Probe {
    Point p;
    bool hit;
};

// Each case draws onto a Graphics of its own, then puts its probes to that one drawing, so the
// probes of a case must not depend on one another.
struct Case {
    std::string name;
    std::function<void(Graphics&)> draw;
    std::vector<Probe> probes;
};

TEST(GraphicsHitTest, FollowsWhatIsDrawn) {
    const Case cases[] = {
        {"rectangle",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             // The box takes in its left and top edges but not its right one: (10, 10) hits, while
             // x = 110, which is 10 + 100, misses and 109.9 still hits.
             g.drawRect(10, 10, 100, 50);
             g.endFill();
         },
         {{{10, 10}, true}, {{60, 35}, true}, {{109.9, 59.9}, true}, {{110, 35}, false}, {{9.9, 35}, false}}},
        {"a rectangle inside another is a hole (even-odd)",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             g.drawRect(0, 0, 100, 100);
             // The point (50, 50) lies within both outlines, an even count, so it is outside the
             // fill. (80, 50) lies within the outer one alone, since the inner box ends at x = 75.
             g.drawRect(25, 25, 50, 50);
             g.endFill();
         },
         {{{10, 10}, true}, {{50, 50}, false}, {{80, 50}, true}}},
        {"rounded corners",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             // The 40 is the full width of a corner, so the radius is 20 and the first corner's
             // centre is (20, 20). (2, 2) is about 25.5 from it and misses; (7, 7) is about 18.4
             // from it and hits.
             g.drawRoundRect(0, 0, 100, 100, 40);
             g.endFill();
         },
         {{{2, 2}, false}, {{50, 1}, true}, {{7, 7}, true}, {{97, 97}, false}, {{50, 50}, true}}},
        {"ellipse, close to its edge",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             // The centre is (100, 50) and the half axes are 100 and 50. (170, 80) gives 0.49 +
             // 0.36 = 0.85, inside; (185, 85) gives 0.72 + 0.49 = 1.21, outside though still
             // within the bounding box.
             g.drawEllipse(0, 0, 200, 100);
             g.endFill();
         },
         {{{100, 0.5}, true}, {{1, 50}, true}, {{10, 10}, false}, {{185, 85}, false}, {{170, 80}, true}}},
        {"a quadratic curve closes a filled path",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             g.moveTo(0, 100);
             // With these points x is 100t, so at x = 10 the curve is at y = 81 - 18 + 1 = 64. The
             // probe (10, 20) is above that and misses. The fill is closed by the straight line
             // along y = 100.
             g.curveTo(50, -100, 100, 100);
             g.endFill();
         },
         // The curve peaks at y = 0 at x = 50.
         {{{50, 2}, true}, {{50, 90}, true}, {{10, 20}, false}, {{90, 20}, false}}},
        {"a stroke hits within half its line",
         [](Graphics& g) {
             // A thickness of 10 reaches 5 to either side of y = 50, so 54.9 hits and 56 misses.
             // No fill is begun, so the stroke alone can answer.
             g.lineStyle(10, 0x000000);
             g.moveTo(0, 50);
             g.lineTo(100, 50);
         },
         {{{50, 50}, true}, {{50, 54.9}, true}, {{50, 56}, false}, {{50, 40}, false}}},
        {"a fill without a stroke has no line",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             g.moveTo(0, 0);
             g.lineTo(100, 0);
             g.lineTo(100, 100);
             // Two lines are drawn, and the fill closes the triangle itself along the diagonal
             // back to (0, 0). (90, 10) is on the filled side of that diagonal and (10, 90) on the
             // other.
             g.endFill();
         },
         {{{90, 10}, true}, {{10, 90}, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Graphics g;
        c.draw(g);
        for (const auto& probe : c.probes)
            EXPECT_EQ(g.hitTest(probe.p), probe.hit) << probe.p.x << "," << probe.p.y;
    }
}

// Rounded shapes are flattened only near the point: over a grid, fills of
// overlapping circles (one drawn with a negative size, as a hole) and rings
// of stroked circles answer as the true shapes do, away from their edges.
TEST(GraphicsHitTest, RoundedShapesAnswerAsTheTrueShapesEverywhere) {
    struct Circle {
        double cx, cy, r;
    };
    // The second circle reaches from x = 20 to 60, wholly within the first, so under even-odd it
    // cuts a hole. The third stands apart and fills normally.
    const Circle fills[] = {{0, 0, 100}, {40, 0, 20}, {300, 0, 50}};
    const Circle rings[] = {{0, 0, 50}, {200, 0, 30}};
    const double halfLine = 5;

    Graphics filled;
    filled.beginFill(0xFF0000);
    filled.drawCircle(0, 0, 100);
    // A width of -40 from x = 60 spans 20 to 60, and y spans -20 to 20. The direction in which the
    // outline runs must not matter to the even-odd rule.
    filled.drawEllipse(60, -20, -40, 40); // the circle around (40, 0), drawn backwards
    filled.drawCircle(300, 0, 50);
    filled.endFill();
    Graphics stroked;
    // The line style takes the full thickness, while the distances below are compared with half of
    // it.
    stroked.lineStyle(2 * halfLine, 0x000000);
    for (const Circle& c : rings) stroked.drawCircle(c.cx, c.cy, c.r);

    int checked = 0;
    for (double y = -120; y <= 120; y += 3) {
        for (double x = -160; x <= 360; x += 3) {
            bool inside = false, onRing = false, nearEdge = false;
            // This works out the expected answer from plain distances, independently of how
            // Graphics flattens its curves.
            for (const Circle& c : fills) {
                const double d = std::hypot(x - c.cx, y - c.cy) - c.r;
                // A negative distance means inside, and each circle around the point flips the
                // answer. At (40, 0) the distances are -60 and -20, so it flips twice and ends as
                // outside.
                inside ^= d < 0;
                // Points within one unit of an edge are left out, since a flattened curve may
                // differ slightly from the true one there. The flag is shared, so being near a
                // fill's edge also skips the check of the strokes, and the reverse.
                nearEdge |= std::fabs(d) < 1;
            }
            for (const Circle& c : rings) {
                const double d = std::fabs(std::hypot(x - c.cx, y - c.cy) - c.r) - halfLine;
                // Strokes add up instead of cancelling, hence an "or" where the fills use an
                // exclusive "or". The centre of the first ring gives |0 - 50| - 5 = 45, so it is
                // off the line.
                onRing |= d <= 0;
                nearEdge |= std::fabs(d) < 1;
            }
            if (nearEdge) continue;
            ++checked;
            EXPECT_EQ(filled.hitTest({x, y}), inside) << x << "," << y;
            EXPECT_EQ(stroked.hitTest({x, y}), onRing) << x << "," << y;
        }
    }
    // The grid has 81 rows of 174 points, 14094 in all. This bound makes sure that skipping the
    // edges has not emptied the test of its checks.
    EXPECT_GT(checked, 10000);
}

// Writes down what the replay hands a sink; finished after `flushesWanted`.
class RecordingSink : public Graphics::PathSink {
public:
    // The flush count starts at 0 and rises, so the default of -1 is not reached and such a sink
    // takes the whole replay.
    explicit RecordingSink(int flushesWanted = -1) : _wanted(flushesWanted) {}
    std::vector<std::string> calls;

    // The sink has to keep track of the current point itself: a new path clears it, and a move or
    // a recorded shape sets it again.
    void newPath() override { _current = false; }
    bool hasCurrentPoint() const override { return _current; }
    void moveTo(double, double) override { _current = true; }
    void lineTo(double x, double y) override { add("lineTo", {x, y}); }
    // The control points are dropped, so a recorded curve shows just its end point.
    void cubicTo(double, double, double, double, double x, double y) override { add("cubicTo", {x, y}); }
    void closePath() override {}
    void rect(double x, double y, double w, double h) override { add("rect", {x, y, w, h}); }
    void roundRect(double x, double y, double w, double h, double rx, double ry) override {
        add("roundRect", {x, y, w, h, rx, ry});
    }
    void ellipse(double x, double y, double w, double h) override { add("ellipse", {x, y, w, h}); }
    void flush(const Graphics::PathStyle&) override {
        calls.push_back("flush");
        ++_flushes;
    }
    bool finished() const override { return _flushes == _wanted; }

private:
    void add(const char* name, std::initializer_list<double> values) {
        std::string call = name;
        // Numbers are cut to whole ones towards zero, so 12.5 would be written as 12. Expected
        // values should therefore be whole.
        for (double v : values) call += " " + std::to_string(static_cast<int>(v));
        calls.push_back(call);
        _current = true;
    }
    int _wanted, _flushes = 0;
    bool _current = false;
};

TEST(GraphicsReplay, StopsOnceTheSinkIsFinished) {
    Graphics g;
    g.beginFill(0xFF0000);
    g.drawRect(0, 0, 10, 10);
    g.endFill();
    g.beginFill(0x00FF00);
    g.drawRect(20, 0, 10, 10);
    g.endFill();
    // This sink is finished after one flush, so the second rectangle must not reach it at all, not
    // even without its flush.
    RecordingSink first(1);
    g.replay(first);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"rect 0 0 10 10", "flush"}));
    // The same drawing is replayed a second time, which also shows that a replay cut short leaves
    // the recorded commands intact.
    RecordingSink all;
    g.replay(all);
    EXPECT_EQ(all.calls, (std::vector<std::string>{"rect 0 0 10 10", "flush", "rect 20 0 10 10", "flush"}));
}

// Drawing and hit testing take the same final shapes from the replay.
TEST(GraphicsReplay, HandsSinksFittedRadiiAndNoEmptyShapes) {
    // The corner arguments are full extents and the sink receives radii: 20 and 10 become 10 and
    // 5. An extent of 300 would give 150 and is held to half the width, 50; -80 counts by its
    // size, 40, and is held to half the height, 25.
    const struct {
        const char* name;
        std::function<void(Graphics&)> draw;
        const char* call; // null: nothing drawn
    } cases[] = {
        {"radii within the box", [](Graphics& g) { g.drawRoundRect(0, 0, 100, 50, 20, 10); }, "roundRect 0 0 100 50 10 5"},
        {"radii fitted to the box", [](Graphics& g) { g.drawRoundRect(0, 0, 100, 50, 300, -80); },
         "roundRect 0 0 100 50 50 25"},
        {"one radius omitted", [](Graphics& g) { g.drawRoundRect(0, 0, 100, 50, 30); }, "roundRect 0 0 100 50 15 15"},
        {"no corner is a rectangle", [](Graphics& g) { g.drawRoundRect(0, 0, 100, 50, 0, 10); }, "rect 0 0 100 50"},
        {"no height is a rectangle", [](Graphics& g) { g.drawRoundRect(0, 0, 100, 0, 20, 20); }, "rect 0 0 100 0"},
        {"an ellipse", [](Graphics& g) { g.drawEllipse(0, 0, -40, 20); }, "ellipse 0 0 -40 20"},
        {"an ellipse of no width", [](Graphics& g) { g.drawEllipse(0, 0, 0, 20); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Graphics g;
        g.beginFill(0xFF0000);
        c.draw(g);
        g.endFill();
        RecordingSink sink;
        g.replay(sink);
        std::vector<std::string> expected;
        if (c.call) expected.push_back(c.call);
        // The flush is expected even when no shape is handed over, as for the ellipse of no width,
        // because the fill still ends.
        expected.push_back("flush");
        EXPECT_EQ(sink.calls, expected);
    }
}

} // namespace
