#pragma once
#include "platform/Geometry.h"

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
// into bitmaps. The renderer installs itself once; without it, text is
// measured roughly and drawing into bitmaps fails with an error.
class RenderService {
public:
    virtual ~RenderService() = default;
    virtual TextMetrics measureText(const TextField& field) = 0;
    virtual void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix, bool smoothing) = 0;

    static std::shared_ptr<RenderService> get();
    static void install(std::shared_ptr<RenderService> service);
};

} // namespace platform
