#pragma once
#include "platform/core/display/DisplayObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// Pixels in cairo's ARGB32 layout: premultiplied alpha, one 32-bit word per
// pixel in native byte order, rows of `width` pixels (stride = width * 4).
class BitmapData : public Object {
public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillARGB = 0xFFFFFFFF);

    int width() const { return _width; }
    int height() const { return _height; }
    bool transparent() const { return _transparent; }
    Rect rect() const { return {0, 0, double(_width), double(_height)}; }

    // Unpremultiplied 0xAARRGGBB; 0 outside the bitmap.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    // 0xRRGGBB.
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    void fillRect(const Rect& r, std::uint32_t argb);

    // The writable pixels: each call counts as a change (see revision()), so
    // a writer asks for them each time it writes and keeps no pointer.
    std::uint32_t* data() {
        ++_revision;
        return _pixels.data();
    }
    const std::uint32_t* data() const { return _pixels.data(); }
    int stride() const { return _width * 4; }
    // Moves on with every change the pixels may have had (the writable
    // data(), setPixel32, fillRect, draw, dispose): what drew the same
    // revision of this bitmap drew the same pixels.
    std::uint64_t revision() const { return _revision; }

    // Draws a display object into the bitmap through the installed renderer.
    void draw(const DisplayObject& source, const Matrix& matrix = {}, bool smoothing = false);

    void dispose();
    bool isDisposed() const { return _pixels.empty(); }
    std::string toString() const override { return "[object BitmapData]"; }

private:
    int _width;
    int _height;
    bool _transparent;
    std::vector<std::uint32_t> _pixels;
    std::uint64_t _revision = 0;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

// Shows bitmap data.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = false)
        : _data(std::move(data)), _smoothing(smoothing) {}

    const BitmapDataPtr& bitmapData() const { return _data; }
    void setBitmapData(BitmapDataPtr d) { _data = std::move(d); }
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool s) { _smoothing = s; }

    bool isInteractive() const override { return false; }
    Rect contentBounds() const override { return _data ? _data->rect() : Rect{}; }
    const char* className() const override { return "Bitmap"; }

private:
    BitmapDataPtr _data;
    bool _smoothing;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

} // namespace platform
