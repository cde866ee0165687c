#include "platform/core/display/DisplayObjectContainer.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {
// Before the list changes: the runtime's cached lists of the tree go stale.
void noteChanging(DisplayObject& child) {
    if (auto* rt = Runtime::current()) rt->noteChildListChanging(child);
}

// The tree's own notifications: nobody looks at them afterwards, so one that
// no listener would hear is not sent at all.
void notify(DisplayObject& o, Event& e) {
    if (o.wouldHear(e)) o.dispatchEvent(e);
}

void notifyStage(const DisplayObjectPtr& top, const char* type) {
    Event e(type); // not cancelable: one event serves every object
    if (!top->asContainer()) {
        notify(*top, e); // a leaf: no walk to make
        return;
    }
    walkTree(top, [&e](const DisplayObjectPtr& o) { notify(*o, e); });
}
} // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children that outlive this container must not take a new object at
    // the same address for their parent.
    for (const auto& c : _children)
        if (c->isChildOf(this)) c->_parentIdentity = nullptr;
}

void DisplayObjectContainer::checkChild(const DisplayObjectPtr& child, const char* op) const {
    if (!child) throw std::invalid_argument(std::string(op) + ": null child");
}

DisplayObjectPtr DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
    checkChild(child, "addChild");
    int index = numChildren();
    if (child->isChildOf(this)) index -= 1;
    return addChildAt(child, index);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int index) {
    checkChild(child, "addChildAt");
    if (child.get() == this) throw std::invalid_argument("addChildAt: an object cannot contain itself");
    for (const DisplayObject* p = _parentIdentity; p; p = p->_parentIdentity)
        if (p == child.get()) throw std::invalid_argument("addChildAt: an object cannot contain its own ancestor");
    DisplayObjectPtr keep = child;
    if (child->_parentIdentity == this) {
        setChildIndex(child, index);
        return child;
    }
    // Checked before the child leaves its old parent, so a bad index changes nothing.
    if (index < 0 || index > numChildren())
        throw std::out_of_range("addChildAt: index " + std::to_string(index) + " out of range");
    std::shared_ptr<DisplayObjectContainer> old; // held to the end, as the child's old parent
    if (child->_parentIdentity) {
        old = child->parent();
        old->removeChild(child);
        // A removal handler may have changed this list.
        index = std::min(index, numChildren());
    }
    noteChanging(*child);
    _children.insert(_children.begin() + index, child);
    child->setParent(this);
    Event added(Event::ADDED, true);
    notify(*child, added);
    if (child->onStage()) notifyStage(child, Event::ADDED_TO_STAGE);
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
    int i = getChildIndex(child);
    if (i < 0)
        throw std::invalid_argument("removeChild: " + (child ? child->toString() : std::string("null")) +
                                    " is not a child of " + toString());
    return removeChildAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("removeChildAt: index " + std::to_string(index) + " out of range");
    DisplayObjectPtr child = _children[index]; // alive until we return
    // A removal handler that asks for the same removal again (directly or by
    // removing an ancestor) is answered by the removal under way.
    if (child->_removing) return child;
    child->_removing = true;
    Event removed(Event::REMOVED, true);
    notify(*child, removed);
    if (child->onStage()) notifyStage(child, Event::REMOVED_FROM_STAGE);
    child->_removing = false;
    auto it = std::find(_children.begin(), _children.end(), child);
    bool leavesStage = false;
    if (it != _children.end()) {
        leavesStage = child->onStage();
        noteChanging(*child);
        _children.erase(it);
        if (auto* rt = Runtime::current()) rt->noteChildRemoved(); // `child` is still held here
    }
    // A handler may have moved the child to another parent already.
    if (child->_parentIdentity == this) child->setParent(nullptr);
    if (leavesStage)
        if (auto* rt = Runtime::current()) rt->stage()->noteLeavingStage(*child); // the stage it was on
    return child;
}

void DisplayObjectContainer::removeChildren() {
    while (!_children.empty()) removeChildAt(numChildren() - 1);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("getChildAt: index " + std::to_string(index) + " out of range");
    return _children[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : _children)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObjectPtr& child) const {
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i] == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int index) {
    int from = getChildIndex(child);
    if (from < 0) throw std::invalid_argument("setChildIndex: not a child");
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("setChildIndex: index " + std::to_string(index) + " out of range");
    DisplayObjectPtr keep = child;
    noteChanging(*child);
    _children.erase(_children.begin() + from);
    _children.insert(_children.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) throw std::invalid_argument("swapChildren: not a child");
    noteChanging(*_children[ia]);
    noteChanging(*_children[ib]);
    std::swap(_children[ia], _children[ib]);
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren())
        throw std::out_of_range("swapChildrenAt: index out of range");
    noteChanging(*_children[a]);
    noteChanging(*_children[b]);
    std::swap(_children[a], _children[b]);
}

bool DisplayObjectContainer::contains(const DisplayObjectPtr& object) const {
    for (auto o = object; o; o = o->parent())
        if (o.get() == this) return true;
    return false;
}

void DisplayObjectContainer::collectBounds(const Matrix& toSpace, Rect& out) const {
    DisplayObject::collectBounds(toSpace, out);
    for (const auto& c : _children) {
        if (c->isMask()) continue;
        c->collectBounds(toSpace * c->matrix(), out);
    }
}

bool DisplayObjectContainer::hitTestLocal(Point local, bool shapeFlag, bool ignoreVisibility) const {
    if (!ignoreVisibility && !visible()) return false;
    if (mask()) {
        Point g = concatenatedMatrix().apply(local);
        if (!mask()->hitTestPoint(g.x, g.y, true, true)) return false;
    }
    if (shapeFlag ? hitContent(local, true) : contentBounds().contains(local.x, local.y)) return true;
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        const auto& c = *it;
        if (c->isMask()) continue;
        auto toChild = c->matrix().inverse();
        if (!toChild) continue;
        Point cl = toChild->apply(local);
        if (c->hitTestLocal(cl, shapeFlag, ignoreVisibility)) return true;
    }
    return false;
}

DisplayObjectPtr DisplayObjectContainer::pointerTargetAt(Point local) {
    if (!visible()) return nullptr;
    if (mask()) {
        Point g = concatenatedMatrix().apply(local);
        if (!mask()->hitTestPoint(g.x, g.y, true, true)) return nullptr;
    }
    auto self = std::static_pointer_cast<DisplayObject>(shared_from_this());
    const bool takesPointer = mouseEnabled();
    auto snapshot = _children;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const DisplayObjectPtr& c = *it;
        // An object scaled to nothing covers no point.
        if (c->isMask() || !c->visible()) continue;
        auto toChild = c->matrix().inverse();
        if (!toChild) continue;
        Point cl = toChild->apply(local);
        if (!c->hitTestLocal(cl, true, false)) continue;
        // Children excluded: any hit among them is this container's.
        if (!mouseChildren()) return takesPointer ? self : nullptr;
        if (auto cc = std::dynamic_pointer_cast<DisplayObjectContainer>(c)) {
            if (auto t = cc->pointerTargetAt(cl)) return t;
            continue; // nothing there takes the pointer: it passes to what lies below
        }
        if (c->isInteractive()) {
            if (c->mouseEnabled()) return c;
            continue;
        }
        // Shapes and bitmaps belong to their container.
        if (takesPointer) return self;
    }
    if (takesPointer && hitContent(local, true)) return self;
    return nullptr;
}

void walkTree(const DisplayObjectPtr& root, const std::function<void(const DisplayObjectPtr&)>& fn) {
    if (!root) return;
    fn(root);
    if (auto* c = root->asContainer()) {
        auto snapshot = c->children();
        for (const auto& child : snapshot) walkTree(child, fn);
    }
}

} // namespace platform
