/*
 * Glow and bevel are computed in place on the pixels of a cairo image. Each filter copies the
 * image's alpha into a float plane, blurs that plane, then recolours each pixel from it, so
 * writing pixels never disturbs the values still to be read. applyFilters() runs the filters in
 * order, each on the result of the one before, and filterPadding() gives the room to leave around
 * the object.
 */
#include "platform/render/FilterEffects.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

struct Image {
    unsigned char* data;
    int width, height, stride;
    // The stride is in bytes, hence x * 4. Coordinates are not checked; callers keep them inside
    // the image.
    std::uint32_t& at(int x, int y) { return *reinterpret_cast<std::uint32_t*>(data + y * stride + x * 4); }
};

using Plane = std::vector<float>;

// One box pass of radius r along a line of n values spaced by `step`.
void boxLine(float* v, int n, int step, int r, std::vector<float>& tmp) {
    if (r <= 0 || n <= 0) return;
    tmp.assign(size_t(n), 0);
    double sum = 0;
    const double scale = 1.0 / (2 * r + 1);
    // Values outside the line count as transparent.
    for (int i = 0; i <= std::min(r, n - 1); ++i) sum += v[i * step];
    for (int i = 0; i < n; ++i) {
        tmp[size_t(i)] = float(sum * scale);
        int add = i + r + 1, drop = i - r;
        if (add < n) sum += v[add * step];
        if (drop >= 0) sum -= v[drop * step];
    }
    for (int i = 0; i < n; ++i) v[i * step] = tmp[size_t(i)];
}

// Two box passes each way: close to a gaussian of the given width.
void blur(Plane& p, int w, int h, double blurX, double blurY) {
    // A third of the width is the radius: a blur of 6 gives radius 2, a window of 5 pixels, and
    // two passes reach 4 pixels. Below 1.5 the radius rounds to 0 and that direction is left
    // sharp.
    int rx = int(std::lround(std::max(0.0, blurX) / 3)), ry = int(std::lround(std::max(0.0, blurY) / 3));
    std::vector<float> tmp;
    for (int pass = 0; pass < 2; ++pass) {
        if (rx > 0)
            for (int y = 0; y < h; ++y) boxLine(p.data() + size_t(y) * w, w, 1, rx, tmp);
        if (ry > 0)
            for (int x = 0; x < w; ++x) boxLine(p.data() + x, h, w, ry, tmp);
    }
}

// Inverted, the plane holds the emptiness around the shape, which an inner glow spreads inwards.
Plane alphaPlane(Image& img, bool inverted) {
    Plane p(size_t(img.width) * img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            float a = float(img.at(x, y) >> 24) / 255.f;
            p[size_t(y) * img.width + x] = inverted ? 1 - a : a;
        }
    return p;
}

struct Rgb {
    float r, g, b;
};
Rgb rgbOf(std::uint32_t c) { return {((c >> 16) & 0xff) / 255.f, ((c >> 8) & 0xff) / 255.f, (c & 0xff) / 255.f}; }

// Premultiplied pixel as four floats and back.
struct Px {
    float a, r, g, b;
};
Px load(std::uint32_t p) {
    return {(p >> 24) / 255.f, ((p >> 16) & 0xff) / 255.f, ((p >> 8) & 0xff) / 255.f, (p & 0xff) / 255.f};
}
std::uint32_t store(Px p) {
    auto q = [](float v) { return std::uint32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    float a = std::clamp(p.a, 0.f, 1.f);
    // Premultiplied colour never exceeds its alpha.
    return (q(a) << 24) | (std::min(q(p.r), q(a)) << 16) | (std::min(q(p.g), q(a)) << 8) | std::min(q(p.b), q(a));
}

void glow(Image& img, const GlowFilter& f) {
    Plane g = alphaPlane(img, f.inner);
    blur(g, img.width, img.height, f.blurX, f.blurY);
    Rgb c = rgbOf(f.color);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Px s = load(img.at(x, y));
            // Strength is clamped before alpha applies, so alpha is the ceiling. A blurred 0.3
            // with strength 2 and alpha 0.5 gives k = 0.3; behind a pixel of alpha 0.25 the outer
            // glow then adds 0.3 * 0.75 = 0.225.
            float k = std::clamp(g[size_t(y) * img.width + x] * float(f.strength), 0.f, 1.f) * float(f.alpha);
            Px out;
            if (f.inner) {
                // Inside the shape only, over its colours.
                float ga = k * s.a;
                out = f.knockout ? Px{ga, c.r * ga, c.g * ga, c.b * ga}
                                 : Px{s.a, s.r * (1 - k) + c.r * ga, s.g * (1 - k) + c.g * ga, s.b * (1 - k) + c.b * ga};
            } else {
                // Behind the shape.
                float ga = k * (1 - s.a);
                out = f.knockout ? Px{ga, c.r * ga, c.g * ga, c.b * ga}
                                 : Px{s.a + ga, s.r + c.r * ga, s.g + c.g * ga, s.b + c.b * ga};
            }
            img.at(x, y) = store(out);
        }
}

void bevel(Image& img, const BevelFilter& f) {
    Plane b = alphaPlane(img, false);
    blur(b, img.width, img.height, f.blurX, f.blurY);
    double rad = f.angle * M_PI / 180;
    // Whole pixels only: an angle of 45 and a distance of 4 give 2.83 each way, rounded to 3.
    int dx = int(std::lround(std::cos(rad) * f.distance)), dy = int(std::lround(std::sin(rad) * f.distance));
    auto sample = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0.f;
        return b[size_t(y) * img.width + x];
    };
    Rgb hi = rgbOf(f.highlightColor), sh = rgbOf(f.shadowColor);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            Px s = load(img.at(x, y));
            // Pixels outside the object stay as they are, so a bevel never widens the shape.
            if (s.a <= 0) continue;
            // Edges facing the light (against the angle) catch the highlight,
            // the opposite edges the shadow.
            float d = (sample(x + dx, y + dy) - sample(x - dx, y - dy)) * float(f.strength);
            // `d` has one sign, so a pixel takes highlight or shadow, not both. On an opaque
            // pixel, d = 0.5 with a highlight alpha of 0.8 gives ha = 0.4, and 0.6 of the own
            // colour is kept. Alpha does not change.
            float ha = std::clamp(d, 0.f, 1.f) * float(f.highlightAlpha) * s.a;
            float sa = std::clamp(-d, 0.f, 1.f) * float(f.shadowAlpha) * s.a;
            float keep = 1 - ha / std::max(s.a, 1e-6f) - sa / std::max(s.a, 1e-6f);
            keep = std::max(0.f, keep);
            Px out{s.a, s.r * keep + hi.r * ha + sh.r * sa, s.g * keep + hi.g * ha + sh.g * sa,
                   s.b * keep + hi.b * ha + sh.b * sa};
            img.at(x, y) = store(out);
        }
}

} // namespace

// The reaches add up because each filter works on the previous one's output. A glow blurred 6 by 4
// needs 8, and a bevel with blur 4 and distance 4 needs 10, so together 18. The sum is capped at
// 256.
double filterPadding(const std::vector<Filter>& filters) {
    double pad = 0;
    for (const auto& f : filters) {
        if (auto* g = std::get_if<GlowFilter>(&f)) pad += std::max(g->blurX, g->blurY) + 2;
        if (auto* b = std::get_if<BevelFilter>(&f)) pad += std::max(b->blurX, b->blurY) + std::fabs(b->distance) + 2;
    }
    return std::min(pad, 256.0);
}

void applyFilters(cairo_surface_t* surface, const std::vector<Filter>& filters) {
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return;
    // Pending drawing must reach the memory before it is touched directly, and cairo must be told
    // afterwards that the pixels changed.
    cairo_surface_flush(surface);
    Image img{cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
              cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface)};
    if (!img.data) return;
    for (const auto& f : filters) {
        if (auto* g = std::get_if<GlowFilter>(&f)) glow(img, *g);
        if (auto* b = std::get_if<BevelFilter>(&f)) bevel(img, *b);
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace platform
