#pragma once
#include "platform/core/display/DisplayObject.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

// What one frame of a display tree draws, in the renderer's order, without
// drawing it: each object drawn, with its transform to the device, its alpha,
// its filters and mask, and the revision of its content (drawing list, bitmap
// pixels, text layout and the fonts it is laid out with). Two frames whose
// lists are equal draw the same pixels, so a window need not draw the second.
//
// The list holds the objects weakly, so an object that goes and another
// made at its address are never taken for one another.
class DrawingList {
public:
    // Makes the list of `root` drawn through `toDevice` with `options`, text
    // laid out with the fonts of generation `fontGeneration` (as
    // Renderer::draw would draw it), replacing what the list held.
    void record(const DisplayObject& root, const Matrix& toDevice, const RenderOptions& options,
                std::uint64_t fontGeneration);
    // Forgets the frame: the list equals no other until recorded again.
    void clear();

    // Equal lists draw the same. A list that holds an object not owned by a
    // shared pointer (whose identity cannot be kept) equals none.
    bool operator==(const DrawingList& other) const;
    std::size_t size() const { return _items.size(); }
    // True when the frame draws no drawing list, bitmap or text at all.
    bool drawsNothing() const;

private:
    struct Item {
        enum class Kind : std::uint8_t { Root, Object, Graphics, Bitmap, Text, Mask, Filters };
        Kind kind = Kind::Object;
        std::uint8_t flags = 0;
        std::uint32_t depth = 0;
        std::weak_ptr<const Object> owner; // the object, or the bitmap's data
        Matrix toDevice;
        double alpha = 1;
        std::uint64_t revision = 0;
        std::uint32_t colors[2] = {0, 0};
        int caret = -1;              // a text field's caret, where it shows
        Rect area;                   // a mask's bounds, a filtered object's own
        std::vector<Filter> filters; // a filtered object's
        bool operator==(const Item& other) const;
    };
    struct Walk;
    void node(Walk& walk, const DisplayObject& o, const Matrix& parentToDevice, bool maskRoot, std::uint32_t depth);
    void selfAndChildren(Walk& walk, const DisplayObject& o, const Matrix& m, std::uint32_t depth);
    void content(Walk& walk, const DisplayObject& o, std::uint32_t depth);
    Item& add(Item::Kind kind, const Object& owner, std::uint32_t depth);

    std::vector<Item> _items;
    bool _comparable = false;
};

} // namespace platform
