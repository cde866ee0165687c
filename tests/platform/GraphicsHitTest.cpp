// The shape test of drawing lists, in the core without a renderer: fills by
// the even-odd rule, strokes within half their line, curves and arcs
// followed closely.
#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A point paired with the answer hitTest must give for it. Several probes share one drawing.
struct Probe {
    Point p;
    bool hit;
};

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
             // The left and top edges belong to the shape and the right edge does not: the fill
             // spans x from 10 to 110, so (10,10) hits and (110,35) misses.
             g.drawRect(10, 10, 100, 50);
             g.endFill();
         },
         {{{10, 10}, true}, {{60, 35}, true}, {{109.9, 59.9}, true}, {{110, 35}, false}, {{9.9, 35}, false}}},
        {"a rectangle inside another is a hole (even-odd)",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             g.drawRect(0, 0, 100, 100);
             // At (50,50) both outlines enclose the point, an even count, so it misses. At (80,50)
             // the inner one has ended at x = 75, which leaves one outline and a hit.
             g.drawRect(25, 25, 50, 50);
             g.endFill();
         },
         {{{10, 10}, true}, {{50, 50}, false}, {{80, 50}, true}}},
        {"rounded corners",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             // The 40 is the full width of a corner's ellipse, so its radius is 20 around (20,20).
             // The point (7,7) is about 18.4 away and hits, while (2,2) is about 25.5 away and
             // misses.
             g.drawRoundRect(0, 0, 100, 100, 40);
             g.endFill();
         },
         {{{2, 2}, false}, {{50, 1}, true}, {{7, 7}, true}, {{97, 97}, false}, {{50, 50}, true}}},
        {"ellipse, close to its edge",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             // The arguments are a bounding box, giving centre (100,50) and radii 100 and 50. For
             // (170,80) the sum 0.49 + 0.36 stays below 1, while (185,85) gives 0.7225 + 0.49 and
             // falls outside.
             g.drawEllipse(0, 0, 200, 100);
             g.endFill();
         },
         {{{100, 0.5}, true}, {{1, 50}, true}, {{10, 10}, false}, {{185, 85}, false}, {{170, 80}, true}}},
        {"a quadratic curve closes a filled path",
         [](Graphics& g) {
             g.beginFill(0xFF0000);
             g.moveTo(0, 100);
             g.curveTo(50, -100, 100, 100);
             g.endFill();
         },
         // The curve peaks at y = 0 at x = 50.
         {{{50, 2}, true}, {{50, 90}, true}, {{10, 20}, false}, {{90, 20}, false}}},
        {"a stroke hits within half its line",
         [](Graphics& g) {
             // A width of 10 reaches 5 to each side of y = 50, so 54.9 hits and 56 misses.
             g.lineStyle(10, 0x000000);
             g.moveTo(0, 50);
             g.lineTo(100, 50);
         },
         {{{50, 50}, true}, {{50, 54.9}, true}, {{50, 56}, false}, {{50, 40}, false}}},
        {"a fill without a stroke has no line",
         [](Graphics& g) {
             // The path is left open at (100,100) and the fill closes it back to (0,0), so the
             // inside is where y is less than x.
             g.beginFill(0xFF0000);
             g.moveTo(0, 0);
             g.lineTo(100, 0);
             g.lineTo(100, 100);
             g.endFill();
         },
         {{{90, 10}, true}, {{10, 90}, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh Graphics, since outlines left from an earlier case would add to
        // what is hit.
        Graphics g;
        c.draw(g);
        for (const auto& probe : c.probes)
            EXPECT_EQ(g.hitTest(probe.p), probe.hit) << probe.p.x << "," << probe.p.y;
    }
}

} // namespace
