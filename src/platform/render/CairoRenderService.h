#pragma once
#include "platform/core/services/RenderService.h"
#include "platform/render/Renderer.h"

#include <memory>

namespace platform {

class Runtime;

// The render service of the display tree on cairo and pango, over the
// runtime's font registry. Wired by the driver (wireHeadlessServices) or a
// test's runtime.
class CairoRenderService : public RenderService {
public:
    CairoRenderService(Runtime& runtime, std::shared_ptr<FontRegistry> fonts)
        : _runtime(runtime), _renderer(std::move(fonts)) {}

    // The service wired into a runtime; throws std::logic_error when the
    // runtime draws with another (the null renderer: nobody wired it).
    static CairoRenderService& in(Runtime& runtime);

    TextMetrics measureText(const TextField& field) override;
    // Draws `source` (as itself: its own position, alpha and visibility left
    // out) through `matrix` over the bitmap's pixels.
    void drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix, bool smoothing) override;

    Renderer& renderer() { return _renderer; }

private:
    Runtime& _runtime;
    Renderer _renderer;
};

} // namespace platform
