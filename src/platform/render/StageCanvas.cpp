/*
 * Holds one cairo image surface and fills it with a frame of the stage: the background first, then
 * the display tree, drawn by the renderer of the runtime's render service. render draws
 * unconditionally, while renderIfChanged first records what the frame would contain and skips
 * drawing when that equals the record of the frame on the surface. The pixel accessors and
 * writePng read that same surface, so they give the last frame drawn.
 */
#include "platform/render/StageCanvas.h"

#include "platform/core/display/PixelBounds.h"
#include "platform/core/display/TextField.h"
#include "platform/core/runtime/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

StageCanvas::StageCanvas(Runtime& runtime, int width, int height, std::uint32_t backgroundRGB)
    : _width(width), _height(height), _background(backgroundRGB), _service(CairoRenderService::in(runtime)) {
    if (width <= 0 || height <= 0 || width > kMaxPixelSide || height > kMaxPixelSide)
        throw std::invalid_argument("StageCanvas: invalid size " + std::to_string(width) + "x" +
                                    std::to_string(height));
    _surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(_surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("StageCanvas: cannot make a surface");
}

RenderOptions StageCanvas::optionsFor(const Stage& stage) const {
    RenderOptions options;
    options.quality = renderQualityOf(stage.quality());
    options.caret = stage.caretShown().get();
    return options;
}

void StageCanvas::render(const Stage& stage) {
    const RenderOptions options = optionsFor(stage);
    _shown.record(stage, Matrix{}, options, _service.renderer().text().fontGeneration());
    draw(stage, options);
}

bool StageCanvas::renderIfChanged(const Stage& stage) {
    const RenderOptions options = optionsFor(stage);
    // The font generation is part of the record because a newly registered font can change the
    // text although no display object has changed.
    _next.record(stage, Matrix{}, options, _service.renderer().text().fontGeneration());
    // A frame that draws nothing is skipped too: the surface and _shown both keep the previous
    // frame.
    if (_next == _shown || _next.drawsNothing()) return false;
    // The new record takes the place of the shown one, so the next call compares with what the
    // surface then holds.
    std::swap(_shown, _next);
    draw(stage, options);
    return true;
}

void StageCanvas::draw(const Stage& stage, const RenderOptions& options) {
    ContextPtr cr(cairo_create(_surface.get()));
    cairo_set_source_rgb(cr.get(), ((_background >> 16) & 0xff) / 255.0, ((_background >> 8) & 0xff) / 255.0,
                         (_background & 0xff) / 255.0);
    // SOURCE replaces the old pixels instead of blending with them; OVER is put back so that the
    // tree is composited onto the background.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
    _service.renderer().draw(cr.get(), stage, Matrix{}, options);
    // Pending drawing must reach the image memory before data() or pixel() reads it directly.
    cairo_surface_flush(_surface.get());
}

void StageCanvas::writePng(const std::filesystem::path& path) const {
    cairo_status_t status = cairo_surface_write_to_png(_surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write the screenshot \"" + path.string() + "\": " +
                                 cairo_status_to_string(status));
}

const unsigned char* StageCanvas::data() const { return cairo_image_surface_get_data(_surface.get()); }
int StageCanvas::stride() const { return cairo_image_surface_get_stride(_surface.get()); }

std::uint32_t StageCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    // An ARGB32 pixel is a native-endian 32-bit word with premultiplied colour. Rows are stride()
    // bytes apart, which may be more than four times the width.
    std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data() + y * stride() + x * 4);
    std::uint32_t a = p >> 24;
    if (a == 0) return 0;
    // Undoes the premultiplication, rounding to nearest: a channel of 64 under alpha 128 gives (64
    // * 255 + 64) / 128 = 128. Alpha 0 has returned already, so nothing is divided by zero.
    auto ch = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (ch((p >> 16) & 0xff) << 16) | (ch((p >> 8) & 0xff) << 8) | ch(p & 0xff);
}

void writeScreenshot(Runtime& runtime, const std::filesystem::path& path) {
    const Stage& stage = *runtime.stage();
    StageCanvas canvas(runtime, stage.stageWidth(), stage.stageHeight());
    canvas.render(stage);
    canvas.writePng(path);
}

} // namespace platform
