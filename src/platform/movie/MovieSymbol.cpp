/*
 * Builds display objects from a symbol definition, with instantiate() choosing the builder by the
 * symbol's kind. A sprite is assembled by calling the create function of each of its placements,
 * so nested content comes from those functions. Clips hand their timeline to MovieClip, while
 * sprites get a fixed arrangement.
 */
#include "platform/core/display/MovieClip.h"
#include "platform/movie/MovieDocument.h"

#include <algorithm>

namespace platform {

namespace {

// Writes only the properties the key sets; the others keep the value the object already has.
void applyProps(DisplayObject& o, const PlacementProps& p) {
    if (p.x) o.setX(*p.x);
    if (p.y) o.setY(*p.y);
    if (p.scaleX) o.setScaleX(*p.scaleX);
    if (p.scaleY) o.setScaleY(*p.scaleY);
    if (p.rotation) o.setRotation(*p.rotation);
    if (p.alpha) o.setAlpha(*p.alpha);
    if (p.visible) o.setVisible(*p.visible);
}

std::shared_ptr<DisplayObject> makeSprite(const MovieSymbol& s) {
    auto sprite = std::make_shared<Sprite>();
    sprite->graphics() = s.graphics;
    // Children stack by depth, bottom first (the parser keeps them sorted).
    std::vector<DisplayObjectPtr> made(s.children.size());
    // A placement that yields no object leaves a null slot, so indexes into made still match
    // s.children.
    for (std::size_t i = 0; i < s.children.size(); ++i) {
        const Placement& p = s.children[i];
        auto child = p.create ? p.create() : nullptr;
        if (!child) continue;
        child->setName(p.instanceName);
        // Only the first key is applied; later keys have no effect on a sprite.
        if (!p.keys.empty()) applyProps(*child, p.keys.front().props);
        if (!p.filters.empty()) child->setFilters(p.filters);
        sprite->addChild(child);
        made[i] = child;
    }
    // Masks need a second pass because a mask may come later in the list: child 0 with maskedBy 2
    // needs made[2], which is still null while child 0 is being built. A negative maskedBy means
    // no mask.
    for (std::size_t i = 0; i < s.children.size(); ++i)
        if (made[i] && s.children[i].maskedBy >= 0) made[i]->setMask(made[static_cast<std::size_t>(s.children[i].maskedBy)]);
    return sprite;
}

std::shared_ptr<DisplayObject> makeText(const TextFieldDef& d) {
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat(d.format);
    field->setBoxSize(d.width, d.height);
    field->setWordWrap(d.wordWrap);
    field->setMultiline(d.multiline);
    field->setEmbedFonts(d.embedFonts);
    field->setSelectable(d.selectable);
    field->setBorder(d.border);
    field->setBorderColor(d.borderColor);
    field->setBackground(d.background);
    field->setBackgroundColor(d.backgroundColor);
    field->setType(d.type);
    field->setMaxChars(d.maxChars);
    field->setAutoSize(d.autoSize);
    // Empty HTML text is still passed on, whereas empty plain text is not set at all.
    if (d.html)
        field->setHtmlText(d.text);
    else if (!d.text.empty())
        field->setText(d.text);
    return field;
}

} // namespace

std::shared_ptr<DisplayObject> MovieSymbol::instantiate() const {
    switch (kind) {
    case Kind::Clip: {
        auto clip = MovieClip::create(timeline);
        clip->graphics() = graphics;
        return clip;
    }
    case Kind::Sprite: return makeSprite(*this);
    case Kind::Shape: {
        auto shape = std::make_shared<Shape>();
        shape->graphics() = graphics;
        return shape;
    }
    case Kind::Bitmap: return std::make_shared<Bitmap>(bitmap, smoothing);
    case Kind::Text: return makeText(*text);
    }
    return nullptr;
}

} // namespace platform
