/*
 * Measures text and draws display objects into bitmaps by passing the work to one Renderer.
 * drawInto() wraps the bitmap's own memory in a cairo surface, so what is drawn lands in the
 * pixels and nothing is copied back.
 */
#include "platform/render/CairoRenderService.h"

#include "platform/core/display/Bitmap.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/display/TextField.h"
#include "platform/render/CairoHandles.h"
#include "platform/render/FontRegistry.h"

#include <stdexcept>

namespace platform {

TextMetrics CairoRenderService::measureText(const TextField& field) { return _renderer.text().measure(field); }

void CairoRenderService::drawInto(BitmapData& target, const DisplayObject& source, const Matrix& matrix,
                                  bool smoothing) {
    if (target.isDisposed()) throw std::runtime_error("BitmapData.draw: the bitmap was disposed");
    // The surface borrows the pixels, so the bitmap must not be disposed before both handles are
    // gone. `cr` is declared after `surface` and is therefore released first.
    SurfacePtr surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.data()),
                                                           CAIRO_FORMAT_ARGB32, target.width(), target.height(),
                                                           target.stride()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("BitmapData.draw: cannot draw on the bitmap");
    ContextPtr cr(cairo_create(surface.get()));
    RenderOptions options;
    options.quality = renderQualityOf(_runtime.stage()->quality());
    options.caret = _runtime.stage()->caretShown().get();
    options.smoothAllBitmaps = smoothing;
    _renderer.draw(cr.get(), source, matrix, options);
    // Cairo may hold drawing back; the flush completes the pixels before the caller reads them.
    cairo_surface_flush(surface.get());
}

CairoRenderService& CairoRenderService::in(Runtime& runtime) {
    // The cast tells this service from another renderer, which gives null and so the exception.
    auto* service = dynamic_cast<CairoRenderService*>(&runtime.services().renderer());
    if (!service) throw std::logic_error("the runtime has no cairo renderer: its services were not wired");
    return *service;
}

} // namespace platform
