#pragma once
#include "platform/core/display/DisplayObject.h"
#include "platform/render/TextRenderer.h"

#include <memory>
#include <string>

namespace platform {

// Stage quality as drawing settings.
enum class RenderQuality { Low, Medium, High, Best };
// "low", "medium", "high", "best"; anything else is High.
RenderQuality renderQualityOf(const std::string& stageQuality);

struct RenderOptions {
    RenderQuality quality = RenderQuality::High;
    // Smooths every bitmap, whatever its own setting (drawing into bitmaps
    // with smoothing asked).
    bool smoothAllBitmaps = false;
    // The input field whose caret shows in this frame (Stage::caretShown:
    // the focused one, in the shown half of its blink).
    const DisplayObject* caret = nullptr;
};

// Draws a display tree with cairo: the one place where display objects
// become pixels.
class Renderer {
public:
    // Draws text with the fonts of `fonts`.
    explicit Renderer(std::shared_ptr<FontRegistry> fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws `root`'s own content and its children; `toDevice` maps root's
    // space to the device (root's own position, alpha, visibility, mask and
    // filters are not used: it is drawn as itself).
    void draw(cairo_t* cr, const DisplayObject& root, const Matrix& toDevice, const RenderOptions& options);

    TextRenderer& text() { return _text; }

private:
    struct Pass;
    void drawNode(Pass& pass, const DisplayObject& o, const Matrix& parentToDevice, bool maskRoot);
    void drawComposited(Pass& pass, const DisplayObject& o, const Matrix& m, double alpha);
    void drawFiltered(Pass& pass, const DisplayObject& o, const Matrix& m, double alpha);
    void drawSelfAndChildren(Pass& pass, const DisplayObject& o, const Matrix& m, double alpha);
    void drawContent(Pass& pass, const DisplayObject& o, const Matrix& m, double alpha);
    void applyMask(Pass& pass, const DisplayObject& mask);

    TextRenderer _text;
};

} // namespace platform
