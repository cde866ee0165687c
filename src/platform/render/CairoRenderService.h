#pragma once
#include "platform/core/services/RenderService.h"
#include "platform/render/Renderer.h"

#include <memory>

namespace platform {

class Runtime;

// The render service of the display tree on cairo and pango.
class CairoRenderService : public RenderService {
public:
    explicit CairoRenderService(std::shared_ptr<FontRegistry> fonts) : _renderer(std::move(fonts)) {}

    TextMetrics measureText(const TextField& field) override;
    // Draws `source` (as itself: its own position, alpha and visibility left
    // out) through `matrix` over the bitmap's pixels.
    void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix, bool smoothing) override;

    Renderer& renderer() { return _renderer; }

private:
    Renderer _renderer;
};

// Installs the cairo render service as the runtime's renderer (on the
// runtime's font registry) unless it is installed already, and returns it.
std::shared_ptr<CairoRenderService> installRenderer(Runtime& runtime);

} // namespace platform
