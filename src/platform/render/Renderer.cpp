/*
 * Draws a tree of display objects on a cairo context, parents before their children. draw starts a
 * Pass and goes straight to drawSelfAndChildren, which sends each child through drawNode; that
 * picks drawFiltered or drawComposited, and both lead back to drawSelfAndChildren for the levels
 * below. Matrices are passed down already multiplied out to the device, so drawContent sets its
 * matrix outright and does not build on the context's current one. The Pass carries what the whole
 * walk shares, and is copied when a mask or a filter needs a different target or mode.
 */
#include "platform/render/Renderer.h"

#include "platform/core/display/Bitmap.h"
#include "platform/core/display/PixelBounds.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/display/TextField.h"
#include "platform/render/FilterEffects.h"
#include "platform/render/GraphicsPainter.h"
#include "platform/render/RenderWalk.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using renderwalk::drawable;

cairo_matrix_t toCairo(const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return cm;
}

cairo_antialias_t antialiasOf(RenderQuality q) {
    switch (q) {
    case RenderQuality::Low: return CAIRO_ANTIALIAS_NONE;
    case RenderQuality::Medium: return CAIRO_ANTIALIAS_FAST;
    case RenderQuality::High: return CAIRO_ANTIALIAS_GOOD;
    case RenderQuality::Best: return CAIRO_ANTIALIAS_BEST;
    }
    return CAIRO_ANTIALIAS_GOOD;
}

// The device-space extents of what `cr` may still draw on.
Rect deviceClip(cairo_t* cr) {
    // The extents come back in user space, so the matrix is set to identity for the query and then
    // restored.
    CairoSave save(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    return {x1, y1, x2 - x1, y2 - y1};
}

// Whole pixels around a rectangle.
Rect pixelRect(const Rect& r) {
    // Both edges are rounded outwards, not the width: x = 10.3 with width 20.4 ends at 30.7,
    // giving x = 10 and width 21.
    double x = std::floor(r.x), y = std::floor(r.y);
    return {x, y, std::ceil(r.right()) - x, std::ceil(r.bottom()) - y};
}

} // namespace

RenderQuality renderQualityOf(const std::string& q) {
    if (q == "low") return RenderQuality::Low;
    if (q == "medium") return RenderQuality::Medium;
    if (q == "best") return RenderQuality::Best;
    // "high" and any unknown name end here.
    return RenderQuality::High;
}

struct Renderer::Pass {
    cairo_t* cr;
    const DisplayObject* root;
    // Masks are placed from the root through this matrix, so it must change together with the
    // target, as drawFiltered does.
    Matrix rootToDevice;
    RenderOptions options;
    // Drawing a mask: only coverage counts (no alpha, filters or masks).
    bool maskMode = false;
};

Renderer::Renderer(std::shared_ptr<FontRegistry> fonts) : _text(std::move(fonts)) {}
Renderer::~Renderer() = default;

void Renderer::draw(cairo_t* cr, const DisplayObject& root, const Matrix& toDevice, const RenderOptions& options) {
    if (!drawable(toDevice)) return;
    CairoSave save(cr);
    cairo_set_antialias(cr, antialiasOf(options.quality));
    Pass pass{cr, &root, toDevice, options};
    // The root's own matrix, alpha, visibility, filters and mask are not applied: toDevice takes
    // the place of its matrix.
    drawSelfAndChildren(pass, root, toDevice, 1);
}

void Renderer::drawNode(Pass& pass, const DisplayObject& o, const Matrix& parentToDevice, bool maskRoot) {
    auto step = renderwalk::stepOf(o, parentToDevice, pass.maskMode, maskRoot);
    if (!step) return;
    if (!pass.maskMode && !o.filters().empty())
        drawFiltered(pass, o, step->toDevice, step->alpha);
    else
        drawComposited(pass, o, step->toDevice, step->alpha);
}

void Renderer::drawComposited(Pass& pass, const DisplayObject& o, const Matrix& m, double alpha) {
    const bool masked = !pass.maskMode && o.mask();
    auto* container = dynamic_cast<const DisplayObjectContainer*>(&o);
    const bool hasChildren = container && !container->children().empty();
    // Alpha on a container fades the children together, not one by one.
    if (!masked && !(alpha < 1 && hasChildren)) {
        drawSelfAndChildren(pass, o, m, alpha);
        return;
    }
    cairo_t* cr = pass.cr;
    CairoSave save(cr);
    if (masked) {
        // Nothing outside the mask's bounds can show: keep the groups small.
        Rect b = pass.rootToDevice.transformRect(o.mask()->getBounds(pass.root));
        if (b.isEmpty()) return;
        // One pixel of margin on each side keeps the mask's soft edges from being cut.
        Rect clip = pixelRect({b.x - 1, b.y - 1, b.width + 2, b.height + 2});
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
        cairo_clip(cr);
    }
    cairo_push_group(cr);
    // Drawn at full alpha, since the fade is applied once to the finished group or to the mask's
    // coverage.
    drawSelfAndChildren(pass, o, m, 1);
    if (!masked) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        return;
    }
    PatternPtr content(cairo_pop_group(cr));
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    // The inner group gathers the whole mask first, so overlapping parts of it fade once. At alpha
    // 0.5, full coverage becomes 0.5 and the content shows at half strength.
    if (alpha < 1) cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    applyMask(pass, *o.mask());
    if (alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    PatternPtr coverage(cairo_pop_group(cr));
    // Both groups were made under the identity matrix, and line up when used under it again.
    cairo_identity_matrix(cr);
    cairo_set_source(cr, content.get());
    cairo_mask(cr, coverage.get());
}

void Renderer::applyMask(Pass& pass, const DisplayObject& mask) {
    Pass maskPass = pass;
    maskPass.maskMode = true;
    Matrix m = pass.rootToDevice * renderwalk::toRootSpace(mask, *pass.root);
    // Leaves the coverage empty, so the masked object does not show at all.
    if (!drawable(m)) return;
    // The mask draws even when hidden itself; its hidden children do not.
    drawSelfAndChildren(maskPass, mask, m, 1);
}

void Renderer::drawFiltered(Pass& pass, const DisplayObject& o, const Matrix& m, double alpha) {
    Rect own = m.transformRect(o.getBounds(&o));
    if (own.isEmpty()) return;
    double pad = filterPadding(o.filters());
    // The padding leaves room for filters to spread past the object, and the clip keeps the
    // surface no larger than what can still be seen.
    Rect area = pixelRect(Rect{own.x - pad, own.y - pad, own.width + 2 * pad, own.height + 2 * pad}.intersection(
        deviceClip(pass.cr)));
    if (area.isEmpty() || area.width > kMaxPixelSide || area.height > kMaxPixelSide) return;
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return;
    {
        ContextPtr sub(cairo_create(surface.get()));
        // A new context does not inherit this setting.
        cairo_set_antialias(sub.get(), cairo_get_antialias(pass.cr));
        // Moves the area's corner to the surface's origin: with area.x = 40, device x = 45 lands
        // in column 5.
        Matrix shift{1, 0, 0, 1, -area.x, -area.y};
        Pass subPass = pass;
        subPass.cr = sub.get();
        subPass.rootToDevice = shift * pass.rootToDevice;
        // Any mask is applied here, so the filters work on the masked picture. Alpha waits until
        // the final paint, to fade the filters' result along with the object.
        drawComposited(subPass, o, shift * m, 1);
    }
    applyFilters(surface.get(), o.filters());
    CairoSave save(pass.cr);
    cairo_identity_matrix(pass.cr);
    cairo_set_source_surface(pass.cr, surface.get(), area.x, area.y);
    cairo_paint_with_alpha(pass.cr, alpha);
}

// alpha reaches the object's own content and not its children, so callers must pass 1 when there
// are children; drawComposited uses a group to keep to this.
void Renderer::drawSelfAndChildren(Pass& pass, const DisplayObject& o, const Matrix& m, double alpha) {
    drawContent(pass, o, m, alpha);
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& child : container->children()) drawNode(pass, *child, m, false);
}

void Renderer::drawContent(Pass& pass, const DisplayObject& o, const Matrix& m, double alpha) {
    const auto [graphics, bitmap, field] = renderwalk::contentOf(o);
    // Plain containers and empty drawing lists stop here, before any cairo state is saved.
    if ((graphics && graphics->empty()) || (!graphics && !bitmap && !field)) return;

    cairo_t* cr = pass.cr;
    CairoSave save(cr);
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr, &cm);
    if (graphics) {
        paintGraphics(cr, *graphics, alpha);
    } else if (bitmap) {
        const BitmapData* data = bitmap->bitmapData().get();
        if (!data || data->isDisposed()) return;
        // cairo only reads a source surface; the pixels are not changed (nor
        // is their revision).
        SurfacePtr surface(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(data->data())), CAIRO_FORMAT_ARGB32,
            data->width(), data->height(), data->stride()));
        cairo_set_source_surface(cr, surface.get(), 0, 0);
        bool smooth = bitmap->smoothing() || pass.options.smoothAllBitmaps;
        cairo_filter_t filter = !smooth ? CAIRO_FILTER_NEAREST
                                : pass.options.quality >= RenderQuality::High ? CAIRO_FILTER_GOOD
                                                                              : CAIRO_FILTER_BILINEAR;
        cairo_pattern_set_filter(cairo_get_source(cr), filter);
        // Smoothing blends inside the image; its outline stays sharp.
        if (smooth) cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_rectangle(cr, 0, 0, data->width(), data->height());
        // cairo_fill takes no alpha, so a faded bitmap is clipped to its rectangle and painted
        // instead.
        if (alpha < 1) {
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, alpha);
        } else {
            cairo_fill(cr);
        }
    } else {
        // The caret would otherwise count as coverage when the field serves as a mask.
        bool caret = pass.options.caret == &o && field->type() == TextField::Type::Input && !pass.maskMode;
        _text.draw(cr, *field, alpha, caret);
    }
}

} // namespace platform
