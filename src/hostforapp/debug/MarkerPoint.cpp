#include "hostforapp/debug/MarkerPoint.h"

namespace hostforapp {

MarkerPoint::MarkerPoint() {
    auto& g = graphics();
    g.beginFill(0x00FF00, 1);
    g.drawCircle(0, 0, 5);
    g.endFill();
    // The cross encloses nothing: the fill begun with it shows nothing.
    g.beginFill(0x000000, 1);
    g.lineStyle(1, 0xFF0000, 1);
    g.moveTo(-10, 0);
    g.lineTo(10, 0);
    g.moveTo(0, -10);
    g.lineTo(0, 10);
    g.endFill();
}

} // namespace hostforapp
