#pragma once
// What the renderer's walk decides for each object, shared by the renderer
// and the drawing list, so that a list names exactly what a frame draws.
#include "platform/core/display/Bitmap.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/display/TextField.h"

#include <cmath>
#include <optional>

namespace platform::renderwalk {

// cairo puts a context into an error state for good on a matrix it cannot
// invert: such objects (scaled to nothing) draw nothing.
inline bool drawable(const Matrix& m) {
    double det = m.a * m.d - m.b * m.c;
    return std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty) && std::fabs(det) > 1e-12;
}

// How one object is drawn: its transform to the device and its alpha.
struct Step {
    Matrix toDevice;
    double alpha;
};

// Whether `o` is drawn under a parent drawn through `parentToDevice`, and how.
// `maskRoot`: `o` is the mask being drawn (it draws even when hidden);
// `maskMode`: only coverage counts (no alpha).
inline std::optional<Step> stepOf(const DisplayObject& o, const Matrix& parentToDevice, bool maskMode, bool maskRoot) {
    if (!maskRoot) {
        if (!o.visible()) return std::nullopt;
        // A mask shows only through what it masks.
        if (o.isMask()) return std::nullopt;
    }
    double alpha = maskMode ? 1 : o.alpha();
    if (alpha <= 0) return std::nullopt;
    Matrix m = parentToDevice * o.matrix();
    if (!drawable(m)) return std::nullopt;
    return Step{m, alpha};
}

// An object's own content: a drawing list, a bitmap or a text field (at most
// one of them; none for a plain container).
struct Content {
    const Graphics* graphics = nullptr;
    const Bitmap* bitmap = nullptr;
    const TextField* field = nullptr;
};

inline Content contentOf(const DisplayObject& o) {
    Content c;
    if (auto* shape = dynamic_cast<const Shape*>(&o))
        c.graphics = &shape->graphics();
    else if (auto* sprite = dynamic_cast<const Sprite*>(&o))
        c.graphics = &sprite->graphics();
    else if (auto* bitmap = dynamic_cast<const Bitmap*>(&o))
        c.bitmap = bitmap;
    else
        c.field = dynamic_cast<const TextField*>(&o);
    return c;
}

// The transform from `o`'s space to `root`'s space.
inline Matrix toRootSpace(const DisplayObject& o, const DisplayObject& root) {
    if (&o == &root) return {};
    Matrix m = o.matrix();
    for (auto p = o.parent(); p; p = p->parent()) {
        if (p.get() == &root) return m;
        m = p->matrix() * m;
    }
    // Not under root: through the space both share at the top.
    return root.concatenatedMatrix().inverted() * m;
}

} // namespace platform::renderwalk
