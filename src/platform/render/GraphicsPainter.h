#pragma once
#include "platform/core/display/Graphics.h"

#include <cairo.h>

namespace platform {

// Draws a drawing list on a cairo context: fills, then the strokes over
// them, each fill or stroke multiplied by `alpha`.
void paintGraphics(cairo_t* cr, const Graphics& graphics, double alpha = 1);

} // namespace platform
