/*
 * Turns a text field into a pango layout and uses that one layout both to measure and to draw, so
 * the two agree. measure and draw fetch it through laid, which calls buildLayout again once the
 * field's revision or the font generation has moved. buildLayout in turn takes its pango context
 * from context(), remade for each new font generation. Layouts are made in the field's own units,
 * and the matrix of the cairo context scales them only when they are drawn.
 */
#include "platform/render/TextRenderer.h"

#include "platform/core/display/TextField.h"
#include "platform/render/FontRegistry.h"
#include "platform/render/HtmlMarkup.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Text fields keep a gutter of two pixels around their text.
constexpr double GUTTER = 2;

// Pango takes lengths as ints of 1024ths of a pixel, so it holds about two
// million pixels at most. A format value from data (a letter spacing, an
// indent, a leading, a wrap width) is clamped to a million first, far past
// any canvas: converting a larger float to int is undefined. Not-a-number is 0.
double clampedPixels(double pixels) {
    constexpr double kMaxPixels = 1e6;
    return std::isnan(pixels) ? 0 : std::clamp(pixels, -kMaxPixels, kMaxPixels);
}
// 12.5 pixels become 12800 units. The largest clamped value, a million pixels, becomes
// 1,024,000,000, which still fits a 32-bit int.
int pangoUnits(double pixels) { return static_cast<int>(clampedPixels(pixels) * PANGO_SCALE); }

// Pango needs valid UTF-8, so bad bytes are replaced by the Unicode replacement character. The
// repaired copy is GLib's memory and is freed here once it has been copied.
std::string validUtf8(const std::string& s) {
    if (g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr)) return s;
    gchar* fixed = g_utf8_make_valid(s.data(), static_cast<gssize>(s.size()));
    std::string out(fixed);
    g_free(fixed);
    return out;
}

PangoAlignment alignmentOf(const std::string& a) {
    if (a == "center") return PANGO_ALIGN_CENTER;
    if (a == "right") return PANGO_ALIGN_RIGHT;
    return PANGO_ALIGN_LEFT;
}

// Handed to htmlToPangoMarkup, so that faces named in HTML go through the same device mapping as
// those in text formats.
std::string mapFamily(const std::string& face) { return FontRegistry::deviceFamily(face); }

void setColor(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

// Whole-text attributes: `change` replaces what the markup set (a format
// applied to the whole text wins), `insert_before` only fills in under it.
void applyFormat(PangoAttrList* attrs, const TextFormat& f, bool override) {
    // The range from 0 to G_MAXUINT covers the whole text whatever its length, so this works
    // before the layout has its text. The list takes ownership of the attribute.
    auto put = [&](PangoAttribute* a) {
        a->start_index = 0;
        a->end_index = G_MAXUINT;
        if (override)
            pango_attr_list_change(attrs, a);
        else
            pango_attr_list_insert_before(attrs, a);
    };
    // Only an override needs these as attributes. Otherwise the layout's font description and the
    // colour set at drawing already supply them as the base that markup changes.
    if (override) {
        if (f.font) put(pango_attr_family_new(FontRegistry::deviceFamily(*f.font).c_str()));
        if (f.size) put(pango_attr_size_new(pangoUnits(*f.size)));
        if (f.bold) put(pango_attr_weight_new(*f.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
        if (f.italic) put(pango_attr_style_new(*f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL));
        if (f.color) {
            std::uint32_t c = *f.color;
            // Pango colours have 16 bits a channel; multiplying by 257 maps 0 to 0 and 255 to
            // 65535 exactly.
            put(pango_attr_foreground_new(guint16(((c >> 16) & 0xff) * 257), guint16(((c >> 8) & 0xff) * 257),
                                          guint16((c & 0xff) * 257)));
        }
    }
    // When filling in, a false underline or a zero spacing is just the default and is left out.
    // When overriding, it has to be set, since it must cancel what the markup asked for.
    if (f.underline && (*f.underline || override))
        put(pango_attr_underline_new(*f.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE));
    if (f.letterSpacing && (*f.letterSpacing != 0 || override))
        put(pango_attr_letter_spacing_new(pangoUnits(*f.letterSpacing)));
}

} // namespace

TextRenderer::TextRenderer(std::shared_ptr<FontRegistry> fonts) : _fonts(std::move(fonts)) {}
TextRenderer::~TextRenderer() = default;

PangoContext* TextRenderer::context() {
    FontRegistry& fonts = *_fonts;
    PangoFontMap* map = fonts.fontMap();
    // A new context makes later layouts see the newly registered fonts. Layouts already built hold
    // their own reference to the old one and stay usable until laid replaces them.
    if (!_context || _contextGeneration != fonts.generation()) {
        _context.reset(pango_font_map_create_context(map));
        // Layout must not depend on the transform it is drawn with: no
        // hinting of metrics; one point is one pixel of the field's space.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(_context.get(), options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(_context.get(), 72);
        _contextGeneration = fonts.generation();
    }
    return _context.get();
}

// Fills the layout, metrics and drawing values of `out`; owner, revision and fontGeneration are
// left to laid. Formats stack in three layers: the field's format at the bottom, then the markup,
// then the applied format. With size 12 in the first, 20 in a markup span and 16 in the applied
// format, the whole text comes out at 16.
void TextRenderer::buildLayout(const TextField& field, Laid& out) {
    TextFormat f = field.textFormat();
    const TextFormat& applied = field.appliedTextFormat();

    out.layout.reset(pango_layout_new(context()));
    PangoLayout* layout = out.layout.get();

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, FontRegistry::deviceFamily(f.font.value_or("_serif")).c_str());
    // A missing size counts as 12, and one below 1 is raised to 1.
    pango_font_description_set_size(font, pangoUnits(std::max(1.0, f.size.value_or(12))));
    pango_font_description_set_weight(font, f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);

    std::string text;
    PangoAttrList* attrs = nullptr;
    std::optional<std::string> htmlAlign;
    if (field.isHtml()) {
        HtmlMarkup m = htmlToPangoMarkup(validUtf8(field.htmlText()), mapFamily);
        char* parsed = nullptr;
        // When the markup does not parse, attrs stays null and the block below falls back to the
        // field's plain text, with no alignment from the HTML.
        if (pango_parse_markup(m.markup.c_str(), -1, 0, &attrs, &parsed, nullptr, nullptr)) {
            text = parsed;
            g_free(parsed);
            htmlAlign = m.align;
        }
    }
    if (!attrs) {
        text = validUtf8(field.text());
        attrs = pango_attr_list_new();
    }
    // Order matters here: the first call slips the field's format under the markup's attributes,
    // the second replaces them with the applied format.
    applyFormat(attrs, f, false);
    applyFormat(attrs, applied, true);
    pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);

    // The applied format's alignment wins, then the one found in the HTML, then the field's own,
    // then left.
    std::string align = applied.align ? *applied.align : htmlAlign ? *htmlAlign : f.align.value_or("left");
    const double leftMargin = clampedPixels(f.leftMargin.value_or(0)),
                 rightMargin = clampedPixels(f.rightMargin.value_or(0)), indent = clampedPixels(f.indent.value_or(0));
    out.wraps = field.wordWrap();
    if (out.wraps) {
        // A box 200 wide with margins of 10 and 5 leaves 200 - 4 - 15 = 181 for the lines. The
        // minimum of 1 matters because pango takes a negative width as no wrapping at all.
        double width = std::max(1.0, field.boxWidth() - 2 * GUTTER - leftMargin - rightMargin);
        pango_layout_set_width(layout, pangoUnits(width));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, alignmentOf(align));
    }
    pango_layout_set_justify(layout, align == "justify");
    pango_layout_set_indent(layout, pangoUnits(indent));
    pango_layout_set_spacing(layout, pangoUnits(f.leading.value_or(0)));
    // Keeps a single-line input on one line even when its text contains line breaks.
    if (field.type() == TextField::Type::Input && !field.multiline())
        pango_layout_set_single_paragraph_mode(layout, TRUE);

    out.alignment = alignmentOf(align);
    out.color = f.color.value_or(0);
    // With embedded fonts asked for, text is drawn only if the format names a registered font. The
    // layout and its metrics are made either way.
    out.drawsText = !field.embedFonts() || (f.font && _fonts->isRegistered(*f.font));

    PangoRectangle logical;
    // The logical rectangle counts line heights and spaces, so the size does not depend on how
    // much ink the glyphs at hand have.
    pango_layout_get_extents(layout, nullptr, &logical);
    out.textOnlyWidth = double(logical.width) / PANGO_SCALE;
    // Pango gives even an empty layout the height of a line; the metrics report no size and one
    // line instead. The layout itself stays, so a caret can still be placed in it.
    if (text.empty()) {
        out.metrics = {0, 0, 1};
    } else {
        // Only a positive indent widens the result: lines of 100 with margins 10 and 5 measure 135
        // with an indent of 20, but 115 with an indent of -20.
        out.metrics.textWidth = out.textOnlyWidth + leftMargin + rightMargin + std::max(0.0, indent);
        out.metrics.textHeight = double(logical.height) / PANGO_SCALE;
        out.metrics.numLines = pango_layout_get_line_count(layout);
    }
}

// Returns the up-to-date layout of `field`. A field not held by a shared_ptr has no owner to
// recognise it by later, so it is laid out anew on each call into the one _uncached slot, and that
// reference is good only until the next such call.
const TextRenderer::Laid& TextRenderer::laid(const TextField& field) {
    std::uint64_t generation = _fonts->generation();
    std::weak_ptr<const Object> owner = field.weak_from_this();
    if (owner.expired()) {
        buildLayout(field, _uncached);
        return _uncached;
    }
    // Entries of destroyed fields go once the cache has grown.
    if (_cache.size() > 256) std::erase_if(_cache, [](const auto& kv) { return kv.second.owner.expired(); });
    Laid& entry = _cache[&field];
    // The key is an address, which a new field may take over from a destroyed one. The weak owner
    // tells them apart: it locks to null once its field is gone, and the entry is then rebuilt
    // even if the revisions match.
    bool sameOwner = entry.layout && entry.owner.lock().get() == static_cast<const Object*>(&field);
    if (!sameOwner || entry.revision != field.revision() || entry.fontGeneration != generation) {
        entry.owner = owner;
        entry.revision = field.revision();
        entry.fontGeneration = generation;
        buildLayout(field, entry);
    }
    return entry;
}

std::uint64_t TextRenderer::fontGeneration() const { return _fonts->generation(); }

TextMetrics TextRenderer::measure(const TextField& field) { return laid(field).metrics; }

void TextRenderer::draw(cairo_t* cr, const TextField& field, double alpha, bool caret) {
    if (alpha <= 0) return;
    const Laid& l = laid(field);
    Rect box = field.contentBounds();
    TextFormat f = field.textFormat();

    CairoSave save(cr);
    bool group = alpha < 1;
    // The parts are drawn opaque into a group that is blended once at the end. With alpha applied
    // to each part, the background would show through the text.
    if (group) cairo_push_group(cr);

    if (field.background()) {
        setColor(cr, field.backgroundColor());
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_fill(cr);
    }
    {
        // The clip holds for the text and the caret only; the border comes after this block.
        CairoSave clip(cr);
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_clip(cr);
        const double leftMargin = clampedPixels(f.leftMargin.value_or(0)), rightMargin = clampedPixels(f.rightMargin.value_or(0));
        double x = box.x + GUTTER + leftMargin, y = box.y + GUTTER;
        if (!l.wraps) {
            // Lines that do not wrap are aligned within the box here.
            double area = box.width - 2 * GUTTER - leftMargin - rightMargin;
            // In a box 200 wide without margins the area is 196, so text 100 wide moves by 48 when
            // centred and by 96 when right-aligned. Text wider than the area gives a negative
            // shift and is cut by the clip.
            if (l.alignment == PANGO_ALIGN_CENTER) x += (area - l.textOnlyWidth) / 2;
            if (l.alignment == PANGO_ALIGN_RIGHT) x += area - l.textOnlyWidth;
        }
        if (l.drawsText) {
            setColor(cr, l.color);
            cairo_move_to(cr, x, y);
            pango_cairo_show_layout(cr, l.layout.get());
        }
        if (caret) {
            // At the field's caret, counted in characters of the laid text
            // (the field's own, made valid UTF-8), in the text's colour.
            const char* laidText = pango_layout_get_text(l.layout.get());
            const glong characters = g_utf8_strlen(laidText, -1);
            // The caret counts characters but pango wants a byte offset: after one two-byte
            // letter, index 1 becomes byte 2. Clamping keeps the pointer walk inside the text.
            const glong index = std::clamp<glong>(field.caretIndex(), 0, characters);
            const int byte = static_cast<int>(g_utf8_offset_to_pointer(laidText, index) - laidText);
            PangoRectangle pos;
            pango_layout_get_cursor_pos(l.layout.get(), byte, &pos, nullptr);
            // One pixel of the device wide at least, however small the field
            // is drawn, and on a whole pixel of it, so it is drawn crisp.
            double dx = 1, dy = 0;
            cairo_device_to_user_distance(cr, &dx, &dy);
            // Drawn at half size, one device pixel is 2 units, so the caret is 2 wide; at double
            // size it is 0.5, and the minimum of 1 unit applies. hypot keeps the length right
            // under rotation.
            const double width = std::max(1.0, std::hypot(dx, dy));
            double left = x + double(pos.x) / PANGO_SCALE, top = y + double(pos.y) / PANGO_SCALE;
            cairo_user_to_device(cr, &left, &top);
            left = std::round(left);
            cairo_device_to_user(cr, &left, &top);
            setColor(cr, l.color);
            cairo_rectangle(cr, left, top, width, double(pos.height) / PANGO_SCALE);
            cairo_fill(cr);
        }
    }
    if (field.border()) {
        setColor(cr, field.borderColor());
        cairo_set_line_width(cr, 1);
        // A stroke is centred on its path, so the half-pixel inset keeps it inside the box: for a
        // width of 100 the path runs from 0.5 to 99.5 and the line covers 0 to 100.
        cairo_rectangle(cr, box.x + 0.5, box.y + 0.5, std::max(0.0, box.width - 1), std::max(0.0, box.height - 1));
        cairo_stroke(cr);
    }
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
}

} // namespace platform
