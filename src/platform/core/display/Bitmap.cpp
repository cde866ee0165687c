/*
 * Keeps a bitmap's pixels premultiplied by alpha and converts at the edges, so callers pass and
 * get plain ARGB colours. Where the bitmap is not transparent, a colour given here has its alpha
 * forced to 255 before it is stored. The constructor refuses empty sizes, so an empty pixel buffer
 * marks a disposed bitmap.
 */
#include "platform/core/display/Bitmap.h"

#include "platform/core/display/PixelBounds.h"
#include "platform/core/display/RunningRenderer.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    // Adding 127 rounds to the nearest value: for 0x80FF0000, red becomes (255 * 128 + 127) / 255
    // = 128, giving 0x80800000.
    auto ch = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (ch((argb >> 16) & 0xff) << 16) | (ch((argb >> 8) & 0xff) << 8) | ch(argb & 0xff);
}
std::uint32_t unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    if (a == 0) return 0;
    // The cap keeps a channel larger than its alpha from spilling into its neighbour. Low alpha
    // loses detail: red 200 at alpha 1 is stored as 1 and reads back as 255.
    auto ch = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (ch((p >> 16) & 0xff) << 16) | (ch((p >> 8) & 0xff) << 8) | ch(p & 0xff);
}
} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillARGB)
    : _width(width), _height(height), _transparent(transparent) {
    if (width <= 0 || height <= 0 || width > kMaxPixelSide || height > kMaxPixelSide)
        throw std::invalid_argument("BitmapData: invalid size " + std::to_string(width) + "x" + std::to_string(height));
    if (!transparent) fillARGB |= 0xFF000000;
    _pixels.assign(static_cast<size_t>(width) * height, premultiply(fillARGB));
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    // Width and height outlive dispose(), so the range test alone would let a read reach into the
    // emptied buffer.
    if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty()) return 0;
    return unpremultiply(_pixels[static_cast<size_t>(y) * _width + x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || _pixels.empty()) return;
    if (!_transparent) argb |= 0xFF000000;
    _pixels[static_cast<size_t>(y) * _width + x] = premultiply(argb);
}

void BitmapData::fillRect(const Rect& r, std::uint32_t argb) {
    if (!_transparent) argb |= 0xFF000000;
    std::uint32_t p = premultiply(argb);
    // Edges are truncated, not rounded, and the far edge comes from the sum: x 1.5 with width 2
    // fills columns 1 and 2.
    int x0 = std::max(0, int(r.x)), y0 = std::max(0, int(r.y));
    int x1 = std::min(_width, int(r.x + r.width)), y1 = std::min(_height, int(r.y + r.height));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) _pixels[static_cast<size_t>(y) * _width + x] = p;
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, bool smoothing) {
    if (_pixels.empty()) throw std::runtime_error("BitmapData.draw: the bitmap was disposed");
    runningRenderer().drawInto(*this, source, matrix, smoothing);
}

void BitmapData::dispose() {
    // clear() alone would keep the memory allocated.
    _pixels.clear();
    _pixels.shrink_to_fit();
}

} // namespace platform
