/*
 * Draws small cursor pictures from a table of recipes, each pairing a name and hot spot with a
 * drawing function. A picture is made by wrapping a fresh bitmap in a cairo surface and running
 * the recipe on it. Nothing is cached, so each call draws new images.
 */
#include "engine/cursor/CursorImages.h"

#include "platform/render/CairoHandles.h"

#include <cairo.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <stdexcept>

namespace engine {

namespace {

constexpr int kSize = 17;

// Takes the current path. The fill preserves it for the outline, and the stroke then clears it;
// the line width of 1 stays set for later strokes.
void fillAndOutline(cairo_t* cr, double r, double g, double b) {
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A closed path through the points, filled and outlined.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, double r, double g, double b) {
    cairo_new_path(cr);
    for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    fillAndOutline(cr, r, g, b);
}

// A pointing hand with the fingertip at (8, 0), the hand below it.
void finger(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 6.5, 9);
    cairo_line_to(cr, 6.5, 2);
    // With y pointing down, the half circle from pi to 2 pi runs over the top, from (6.5, 2)
    // through (8.5, 0) to (10.5, 2), and rounds the fingertip.
    cairo_arc(cr, 8.5, 2, 2, M_PI, 2 * M_PI);
    for (const auto& [x, y] : {std::pair{10.5, 8.0}, {13.5, 8.5}, {14.5, 10.0}, {14.5, 13.0}, {12.5, 16.0},
                               {5.5, 16.0}, {3.0, 12.0}, {3.5, 10.5}})
        cairo_line_to(cr, x, y);
    cairo_close_path(cr);
    fillAndOutline(cr, 1, 1, 1);
}

// Turns the upright finger clockwise about the image centre. Cairo applies the last transformation
// first: move the centre to the origin, rotate, move back. One quarter turn takes the tip from
// (8.5, 0) to (17, 8.5), at the right edge.
void drawFinger(cairo_t* cr, double quarterTurns) {
    cairo_translate(cr, kSize / 2.0, kSize / 2.0);
    cairo_rotate(cr, quarterTurns * M_PI / 2);
    cairo_translate(cr, -kSize / 2.0, -kSize / 2.0);
    finger(cr);
}

void drawMouth(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 8, 7);
    cairo_scale(cr, 7, 4.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore but the scaling does not, so the ellipse gets an outline of
    // even width.
    cairo_restore(cr);
    fillAndOutline(cr, 0.85, 0.1, 0.15);
    cairo_move_to(cr, 2, 7);
    cairo_curve_to(cr, 5, 9, 11, 9, 14, 7);
    cairo_set_source_rgb(cr, 0.35, 0, 0.05);
    cairo_stroke(cr);
}

void drawLoudspeaker(cairo_t* cr) {
    polygon(cr, {{1.5, 6}, {4.5, 6}, {9.5, 1.5}, {9.5, 15.5}, {4.5, 11}, {1.5, 11}}, 0.3, 0.3, 0.35);
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (double radius : {3.0, 5.5}) {
        // Without a new sub-path, cairo would join the end of the first arc to the start of the
        // second with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 10, 8.5, radius, -M_PI / 3, M_PI / 3);
    }
    cairo_stroke(cr);
}

void drawHand(cairo_t* cr) {
    cairo_new_path(cr);
    // Four fingers over a palm, the thumb to the left; the palm's top at (8, 6).
    for (int i = 0; i < 4; ++i) {
        const double x = 4.5 + i * 2.5;
        // The two outer fingers start 1 lower than the inner ones. All end at 6 or more below
        // their top, behind the palm that is painted afterwards from y = 6.
        cairo_rectangle(cr, x, 1.5 + (i == 0 || i == 3 ? 1 : 0), 2, 6);
    }
    fillAndOutline(cr, 1, 0.88, 0.75);
    polygon(cr, {{4.5, 6}, {14.5, 6}, {14.5, 12}, {11.5, 15.5}, {6.5, 15.5}, {1.5, 9.5}, {2.5, 8.5}, {4.5, 10}}, 1,
            0.88, 0.75);
}

void drawEye(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0.5, 6.5);
    cairo_curve_to(cr, 4, 0.5, 12, 0.5, 15.5, 6.5);
    cairo_curve_to(cr, 12, 12.5, 4, 12.5, 0.5, 6.5);
    cairo_close_path(cr);
    fillAndOutline(cr, 1, 1, 1);
    cairo_arc(cr, 8.5, 6.5, 3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.15, 0.4, 0.8);
    cairo_fill(cr);
    cairo_arc(cr, 8.5, 6.5, 1.4, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
}

struct Recipe {
    const char* name;
    double hotX, hotY;
    void (*draw)(cairo_t*);
};

// The order here is the order of drawCursorImages. Hot spots are pixel positions within the image,
// 0 to 16, and must follow the drawing: doigtD has its tip at the right, hence (16, 8).
const Recipe kRecipes[] = {
    {"bouche", 7, 5, drawMouth},
    {"doigtB", 8, 16, [](cairo_t* cr) { drawFinger(cr, 2); }},
    {"doigtD", 16, 8, [](cairo_t* cr) { drawFinger(cr, 1); }},
    {"doigtG", 0, 8, [](cairo_t* cr) { drawFinger(cr, 3); }},
    {"doigtH", 8, 0, [](cairo_t* cr) { drawFinger(cr, 0); }},
    {"hautParleur", 8, 8, drawLoudspeaker},
    {"mainF", 8, 6, drawHand},
    {"oeil", 8, 6, drawEye},
};

CursorImage draw(const Recipe& recipe) {
    // The surface only borrows these pixels, so the bitmap is declared first and outlives it.
    auto image = std::make_shared<platform::BitmapData>(kSize, kSize, true, 0);
    // Bitmap data has cairo's ARGB32 layout: cairo draws into it directly.
    platform::SurfacePtr surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image->data()), CAIRO_FORMAT_ARGB32, kSize, kSize, image->stride()));
    platform::ContextPtr cr(cairo_create(surface.get()));
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    recipe.draw(cr.get());
    // The context is released and the surface flushed so that all drawing has reached the bitmap
    // before it is handed out.
    cr.reset();
    cairo_surface_flush(surface.get());
    return {recipe.name, image, {recipe.hotX, recipe.hotY}};
}

} // namespace

CursorImage drawCursorImage(const std::string& name) {
    for (const auto& recipe : kRecipes)
        if (name == recipe.name) return draw(recipe);
    throw std::invalid_argument("no cursor image \"" + name + "\"");
}

std::vector<CursorImage> drawCursorImages() {
    std::vector<CursorImage> images;
    for (const auto& recipe : kRecipes) images.push_back(draw(recipe));
    return images;
}

} // namespace engine
