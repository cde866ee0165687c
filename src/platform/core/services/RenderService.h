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
// into bitmaps. The runtime holds one (RuntimeServices::renderer): the null
// renderer until the driver wires the real one.
class RenderService {
public:
    virtual ~RenderService() = default;
    virtual TextMetrics measureText(const TextField& field) = 0;
    virtual void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix, bool smoothing) = 0;
};

// No renderer: text is measured roughly (a fixed width per character and
// height per line of the field's size), so layouts stay sane; drawing into
// a bitmap fails with an error.
class NullRenderService : public RenderService {
public:
    TextMetrics measureText(const TextField& field) override;
    void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix, bool smoothing) override;
};

} // namespace platform
