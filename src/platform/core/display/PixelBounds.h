#pragma once

namespace platform {

// The largest side, in pixels, of anything drawn whole: bitmap data, an
// image decoded, a filtered object's surface, the canvas the stage is drawn
// into, and so the screen a device profile may declare. Larger than any
// screen; one bound, so that what is read is what can be drawn.
inline constexpr int kMaxPixelSide = 8192;

} // namespace platform
