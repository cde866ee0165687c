#pragma once
#include "platform/core/services/RenderService.h"
#include "platform/render/CairoHandles.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace platform {

class FontRegistry;
class Object;
class TextField;

// Lays text fields out with pango, measures them and draws them. Layouts are
// kept per field until its revision (or the set of fonts) changes.
class TextRenderer {
public:
    // Lays text out with the fonts of `fonts`.
    explicit TextRenderer(std::shared_ptr<FontRegistry> fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    TextMetrics measure(const TextField& field);
    // Draws the field in its own space (the matrix of `cr` maps it to the
    // device): background, text, caret, border; `alpha` applies to it all.
    void draw(cairo_t* cr, const TextField& field, double alpha, bool caret);
    // The generation of the fonts text is laid out with: it moves on when
    // a font is registered, which may change any layout.
    std::uint64_t fontGeneration() const;

private:
    struct Laid {
        std::weak_ptr<const Object> owner;
        std::uint64_t revision = 0;
        std::uint64_t fontGeneration = 0;
        GObjectPtr<PangoLayout> layout;
        TextMetrics metrics;
        double textOnlyWidth = 0; // the lines' width, margins left out
        std::uint32_t color = 0;
        int alignment = 0;        // PangoAlignment, for fields that do not wrap
        bool drawsText = true;    // false: embedded font that is not registered
        bool wraps = false;
    };
    const Laid& laid(const TextField& field);
    void buildLayout(const TextField& field, Laid& out);
    PangoContext* context();

    // Declared first: the pango context below is made on its font map.
    std::shared_ptr<FontRegistry> _fonts;
    GObjectPtr<PangoContext> _context;
    std::uint64_t _contextGeneration = 0;
    std::unordered_map<const TextField*, Laid> _cache;
    Laid _uncached; // for fields not owned by a shared_ptr
};

} // namespace platform
