#pragma once
#include "platform/core/display/DisplayObject.h"

#include <functional>

namespace platform {

// A display object with children, stacked bottom (index 0) to top.
class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    // Adding a child that has a parent moves it. Returns the child.
    DisplayObjectPtr addChild(const DisplayObjectPtr& child);
    DisplayObjectPtr addChildAt(const DisplayObjectPtr& child, int index);
    // Throws std::invalid_argument when `child` is not a child of this container.
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }
    // Throws std::out_of_range for a bad index.
    DisplayObjectPtr getChildAt(int index) const;
    // The first child with that name, or null.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObjectPtr& child) const;
    void setChildIndex(const DisplayObjectPtr& child, int index);
    void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
    void swapChildrenAt(int a, int b);
    // True for this container and any descendant.
    bool contains(const DisplayObjectPtr& object) const;
    const std::vector<DisplayObjectPtr>& children() const { return _children; }

    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool v) { _mouseChildren = v; }

    bool hitTestLocal(Point local, bool shapeFlag, bool ignoreVisibility) const override;
    const char* className() const override { return "DisplayObjectContainer"; }
    DisplayObjectContainer* asContainer() override { return this; }

    // Pointer target under a point in this object's space, honouring the
    // pointer flags and visibility (alpha 0 still hits); null when none.
    virtual DisplayObjectPtr pointerTargetAt(Point local);

protected:
    void collectBounds(const Matrix& toSpace, Rect& out) const override;

private:
    void checkChild(const DisplayObjectPtr& child, const char* op) const;
    std::vector<DisplayObjectPtr> _children;
    bool _mouseChildren = true;
};

using ContainerPtr = std::shared_ptr<DisplayObjectContainer>;

// Calls `fn` on `root` and every descendant, parents before children, bottom
// to top. The tree is read as a snapshot: changes made by `fn` do not disturb
// the walk.
void walkTree(const DisplayObjectPtr& root, const std::function<void(const DisplayObjectPtr&)>& fn);

} // namespace platform
