#pragma once
#include "platform/core/display/Filters.h"

#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

// How many pixels the filters may reach beyond the object they decorate.
double filterPadding(const std::vector<Filter>& filters);

// Applies the filters, in order, to an ARGB32 image surface that holds one
// object drawn alone on transparent pixels. Glow and bevel are built from the
// blurred alpha of the object, as the original player does.
void applyFilters(cairo_surface_t* image, const std::vector<Filter>& filters);

} // namespace platform
