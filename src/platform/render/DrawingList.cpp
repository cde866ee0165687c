/*
 * Walks a display tree the way a frame is drawn and writes down a flat list of items, so that two
 * frames can be compared without drawing either. record() puts a head item first, then node() and
 * selfAndChildren() call each other down the tree while content() notes what an object draws
 * itself. Items stand parent before child with their depth, so the list also tells the tree's
 * shape. Whatever changes the pixels has to end up in an item, or a changed frame would pass for
 * the old one.
 */
#include "platform/render/DrawingList.h"

#include "platform/render/RenderWalk.h"

namespace platform {

namespace {
// The values overlap between kinds, which is harmless because items of different kinds never
// compare equal.
enum : std::uint8_t {
    // An object's
    kMaskMode = 1,    // drawn as a mask's coverage
    kHasChildren = 2, // its alpha fades its children together
    // A bitmap's
    kSmoothed = 1,
    // A text field's
    kCaret = 1,
    kBorder = 2,
    kBackground = 4,
};
} // namespace

// The walk's state, as the renderer's pass: masks are placed from the root.
struct DrawingList::Walk {
    const DisplayObject* root;
    Matrix rootToDevice;
    const RenderOptions& options;
    bool maskMode = false;
};

// Owners are compared by control block, not by address: neither ordered before the other means the
// same owner, and this still works once the object is gone.
bool DrawingList::Item::operator==(const Item& o) const {
    return kind == o.kind && flags == o.flags && depth == o.depth && !owner.owner_before(o.owner) &&
           !o.owner.owner_before(owner) && toDevice == o.toDevice && alpha == o.alpha && revision == o.revision &&
           colors[0] == o.colors[0] && colors[1] == o.colors[1] && caret == o.caret && area == o.area &&
           filters == o.filters;
}

// A cleared list is not comparable, so it does not even equal itself.
bool DrawingList::operator==(const DrawingList& other) const {
    return _comparable && other._comparable && _items == other._items;
}

bool DrawingList::drawsNothing() const {
    for (const Item& item : _items)
        if (item.kind == Item::Kind::Graphics || item.kind == Item::Kind::Bitmap || item.kind == Item::Kind::Text)
            return false;
    return true;
}

void DrawingList::clear() {
    _items.clear();
    _comparable = false;
}

// The reference returned holds only until the next add(), which may move the items. Callers fill
// an item in before they go on.
DrawingList::Item& DrawingList::add(Item::Kind kind, const Object& owner, std::uint32_t depth) {
    Item& item = _items.emplace_back();
    item.kind = kind;
    item.depth = depth;
    item.owner = owner.weak_from_this();
    if (item.owner.expired()) _comparable = false;
    return item;
}

void DrawingList::record(const DisplayObject& root, const Matrix& toDevice, const RenderOptions& options,
                         std::uint64_t fontGeneration) {
    _items.clear();
    _comparable = true;
    Item& head = add(Item::Kind::Root, root, 0);
    head.toDevice = toDevice;
    // Smoothing takes the bit worth 8 above the quality: a quality of value 2 with smoothing gives
    // 10.
    head.flags = std::uint8_t(int(options.quality) | (options.smoothAllBitmaps ? 8 : 0));
    head.revision = fontGeneration;
    // The head alone is left when nothing can be drawn through the matrix.
    if (!renderwalk::drawable(toDevice)) return;
    Walk walk{&root, toDevice, options};
    // The walk enters below node(), so the root's own alpha, filters and mask are not recorded.
    selfAndChildren(walk, root, toDevice, 0);
}

void DrawingList::node(Walk& walk, const DisplayObject& o, const Matrix& parentToDevice, bool maskRoot,
                       std::uint32_t depth) {
    auto step = renderwalk::stepOf(o, parentToDevice, walk.maskMode, maskRoot);
    if (!step) return;
    const Matrix& m = step->toDevice;
    auto* container = dynamic_cast<const DisplayObjectContainer*>(&o);
    {
        Item& item = add(Item::Kind::Object, o, depth);
        item.toDevice = m;
        item.alpha = step->alpha;
        item.flags = std::uint8_t((walk.maskMode ? kMaskMode : 0) |
                                  (container && !container->children().empty() ? kHasChildren : 0));
    }
    if (!walk.maskMode && !o.filters().empty()) {
        // Drawn apart over its own bounds, then filtered.
        Item& item = add(Item::Kind::Filters, o, depth);
        item.filters = o.filters();
        item.area = m.transformRect(o.getBounds(&o));
        // The Filters item stays in the list, but nothing is drawn for an empty area.
        if (item.area.isEmpty()) return;
    }
    // Inside a mask, neither filters nor further masks are followed.
    if (walk.maskMode || !o.mask()) {
        selfAndChildren(walk, o, m, depth);
        return;
    }
    // Masked: drawn within the mask's bounds, then the mask's coverage.
    const DisplayObject& mask = *o.mask();
    // These bounds are in the root's space, while a filter's area is in device space. The mask is
    // placed by its own path to the root, not by the object it masks.
    const Rect bounds = mask.getBounds(walk.root);
    if (!bounds.isEmpty()) selfAndChildren(walk, o, m, depth);
    const Matrix maskToDevice = walk.rootToDevice * renderwalk::toRootSpace(mask, *walk.root);
    {
        // Noted even when the bounds are empty, though the masked object's content is then left
        // out.
        Item& item = add(Item::Kind::Mask, mask, depth);
        item.area = bounds;
        item.toDevice = maskToDevice;
    }
    if (bounds.isEmpty() || !renderwalk::drawable(maskToDevice)) return;
    // A copy, so that mask mode ends with the mask and does not reach the siblings drawn next.
    Walk maskWalk = walk;
    maskWalk.maskMode = true;
    // The mask draws even when hidden itself; its hidden children do not.
    selfAndChildren(maskWalk, mask, maskToDevice, depth + 1);
}

void DrawingList::selfAndChildren(Walk& walk, const DisplayObject& o, const Matrix& m, std::uint32_t depth) {
    content(walk, o, depth);
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& child : container->children()) node(walk, *child, m, false, depth + 1);
}

void DrawingList::content(Walk& walk, const DisplayObject& o, std::uint32_t depth) {
    const auto [graphics, bitmap, field] = renderwalk::contentOf(o);
    if (graphics) {
        if (graphics->empty()) return;
        add(Item::Kind::Graphics, o, depth).revision = graphics->revision();
    } else if (bitmap) {
        const BitmapData* data = bitmap->bitmapData().get();
        if (!data || data->isDisposed()) return;
        // The owner is the pixel data, not the Bitmap object, so giving a bitmap other data
        // changes the list even if both revisions are the same number.
        Item& item = add(Item::Kind::Bitmap, *data, depth);
        item.revision = data->revision();
        item.flags = bitmap->smoothing() || walk.options.smoothAllBitmaps ? kSmoothed : 0;
    } else if (field) {
        Item& item = add(Item::Kind::Text, o, depth);
        item.revision = field->revision();
        const bool caret = walk.options.caret == &o && field->type() == TextField::Type::Input && !walk.maskMode;
        if (caret) item.caret = field->caretIndex();
        item.flags = std::uint8_t((caret ? kCaret : 0) | (field->border() ? kBorder : 0) |
                                  (field->background() ? kBackground : 0));
        // The colour of a border or background that is not shown is stored as 0, so changing it
        // does not force a redraw.
        item.colors[0] = field->border() ? field->borderColor() : 0;
        item.colors[1] = field->background() ? field->backgroundColor() : 0;
    }
}

} // namespace platform
