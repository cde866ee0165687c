/*
 * Draws the first page of a PDF into a memory image and lets a test search its pixels. readPdfPage
 * makes the image, and boxOf scans it with a test such as isRed and returns the bounds. At one
 * pixel per point, those bounds can be read as page positions.
 */
#pragma once
// Reads back the pages that the headless print sink wrote (poppler), and
// finds where a colour lies on them.
#include "platform/core/values/Geometry.h"

#include <cairo.h>
#include <poppler.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace printtest {

// One PDF page drawn at one pixel per point over white.
struct PdfPage {
    double width = 0;
    double height = 0;
    int pageCount = 0;
    std::shared_ptr<cairo_surface_t> pixels;

    std::uint32_t rgb(int x, int y) const {
        // The stride counts bytes and may be larger than the row's pixels need, so the row is
        // found before the cast to 32-bit pixels. The mask drops the unused top byte of the RGB24
        // format.
        const auto* row = cairo_image_surface_get_data(pixels.get()) + y * cairo_image_surface_get_stride(pixels.get());
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }
    // The smallest rectangle holding every pixel for which `match` holds.
    template <class Match>
    std::optional<platform::Rect> boxOf(Match match) const {
        const int w = cairo_image_surface_get_width(pixels.get()), h = cairo_image_surface_get_height(pixels.get());
        // Starts as an inside-out box, so r stays at -1 when nothing matches. The edges are
        // inclusive, hence the + 1 below: a single pixel at (5, 7) gives a box of 1 by 1.
        int l = w, t = h, r = -1, b = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (match(rgb(x, y))) {
                    l = std::min(l, x); r = std::max(r, x); t = std::min(t, y); b = std::max(b, y);
                }
        if (r < 0) return std::nullopt;
        return platform::Rect{double(l), double(t), double(r - l + 1), double(b - t + 1)};
    }
};

inline bool isRed(std::uint32_t c) { return (c >> 16) > 200 && ((c >> 8) & 0xFF) < 60 && (c & 0xFF) < 60; }
inline bool isBlue(std::uint32_t c) { return (c >> 16) < 60 && ((c >> 8) & 0xFF) < 60 && (c & 0xFF) > 200; }
// One channel below 200 is enough, so pure red and pure blue count as ink too.
inline bool isInk(std::uint32_t c) { return (c >> 16) < 200 || ((c >> 8) & 0xFF) < 200 || (c & 0xFF) < 200; }

inline PdfPage readPdfPage(const std::filesystem::path& file) {
    GError* error = nullptr;
    gchar* uri = g_filename_to_uri(std::filesystem::absolute(file).c_str(), nullptr, &error);
    if (!uri) throw std::runtime_error("no uri for " + file.string());
    PopplerDocument* doc = poppler_document_new_from_file(uri, nullptr, &error);
    g_free(uri);
    if (!doc) {
        // Copied before the error that owns the text is freed.
        std::string why = error ? error->message : "?";
        if (error) g_error_free(error);
        throw std::runtime_error("cannot read " + file.string() + ": " + why);
    }
    PdfPage out;
    out.pageCount = poppler_document_get_n_pages(doc);
    PopplerPage* page = poppler_document_get_page(doc, 0);
    poppler_page_get_size(page, &out.width, &out.height);
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(out.width + 0.5), int(out.height + 0.5));
    cairo_t* cr = cairo_create(surface);
    // A new cairo surface of this format starts out black, and poppler does not paint the paper.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    poppler_page_render(page, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    out.pixels.reset(surface, cairo_surface_destroy);
    g_object_unref(page);
    g_object_unref(doc);
    return out;
}

} // namespace printtest
