#pragma once
#include "platform/core/services/RenderService.h"

namespace platform {

// The renderer of the running runtime, for the display tree's text
// measurement and drawing into bitmaps; the null renderer when no runtime
// runs (a text field measured outside any runtime).
RenderService& runningRenderer();

} // namespace platform
