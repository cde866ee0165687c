#pragma once
#include "platform/core/display/Stage.h"
#include "platform/render/CairoHandles.h"
#include "platform/render/CairoRenderService.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace platform {

// The image the story area is drawn into: one frame of the stage, which can
// be shown in a window or written as a PNG.
class StageCanvas {
public:
    // Draws with the runtime's renderer, installing the cairo one when needed.
    explicit StageCanvas(Runtime& runtime, int width = 800, int height = 600, std::uint32_t backgroundRGB = 0xFFFFFF);

    // Draws the whole stage over the background, at the stage's quality.
    void render(const Stage& stage);
    // Throws std::runtime_error naming the path when it cannot be written.
    void writePng(const std::filesystem::path& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    // Unpremultiplied 0xAARRGGBB; 0 outside.
    std::uint32_t pixel(int x, int y) const;
    cairo_surface_t* surface() const { return _surface.get(); }
    const unsigned char* data() const;
    int stride() const;

private:
    int _width, _height;
    std::uint32_t _background;
    SurfacePtr _surface;
    CairoRenderService& _service;
};

// Renders the runtime's stage at its own size and writes it as a PNG.
void writeScreenshot(Runtime& runtime, const std::filesystem::path& path);

} // namespace platform
