#pragma once
#include "platform/RenderService.h"
#include "platform/render/Renderer.h"

#include <memory>

namespace platform {

// The render service of the display tree on cairo and pango.
class CairoRenderService : public RenderService {
public:
    TextMetrics measureText(const TextField& field) override;
    // Draws `source` (as itself: its own position, alpha and visibility left
    // out) through `matrix` over the bitmap's pixels.
    void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix, bool smoothing) override;

    Renderer& renderer() { return _renderer; }

private:
    Renderer _renderer;
};

// Installs the cairo render service unless it is installed already, and
// returns it.
std::shared_ptr<CairoRenderService> installRenderer();

} // namespace platform
