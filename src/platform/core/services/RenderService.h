#pragma once
#include "platform/core/values/Geometry.h"

#include <memory>

namespace platform {

class BitmapData;
class DisplayObject;
class TextField;

struct TextMetrics {
    double textWidth = 0;
    double textHeight = 0;
    int numLines = 0;
};

// What the display tree asks of the renderer: text measurement and drawing
// into bitmaps. The runtime holds it (RuntimeServices::renderer, filled by
// installRenderer()); without it, text is measured roughly and drawing into
// bitmaps fails with an error.
class RenderService {
public:
    virtual ~RenderService() = default;
    virtual TextMetrics measureText(const TextField& field) = 0;
    virtual void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix, bool smoothing) = 0;

    // The running runtime's renderer, or null (no runtime, or none installed).
    static std::shared_ptr<RenderService> ofRunningRuntime();
};

} // namespace platform
