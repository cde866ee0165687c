/*
 * Places an object in the display tree and answers questions of size, position and hits from its
 * own matrix and those of its ancestors. Bounds start from contentBounds() and pass through
 * collectBounds(), which a container extends with its children; shape hits go from root space into
 * the object's own space and on to hitTestLocal(). The parent is held by two links that
 * setParent() sets together: a raw pointer for cheap walks and a weak one from which parent()
 * makes a reference.
 */
#include "platform/core/display/DisplayObject.h"

#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/core/display/Stage.h"

#include <cmath>

namespace platform {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double deg) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one turn either way is
    // enough: 270 becomes -90, and -180 becomes 180.
    double r = std::fmod(deg, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    _rotation = r;
}

void DisplayObject::setAlpha(double a) { _alpha = std::clamp(a, 0.0, 1.0); }

double DisplayObject::width() const {
    Rect local;
    // The identity matrix collects the bounds in the object's own space; its matrix is applied to
    // the finished box, so a rotated object reports the box around its rotated box.
    collectBounds(Matrix{}, local);
    return matrix().transformRect(local).width;
}
double DisplayObject::height() const {
    Rect local;
    collectBounds(Matrix{}, local);
    return matrix().transformRect(local).height;
}
void DisplayObject::setWidth(double w) {
    Rect local;
    collectBounds(Matrix{}, local);
    // The scale is worked out from the unscaled width: 100 asked of content 50 wide gives 2.
    // Content without width keeps its scale, as no factor could widen it.
    if (local.width > 0) _scaleX = w / local.width;
}
void DisplayObject::setHeight(double h) {
    Rect local;
    collectBounds(Matrix{}, local);
    if (local.height > 0) _scaleY = h / local.height;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    // The old mask is released before the new one is marked, so setting the same mask again leaves
    // it marked. The link back is weak, so mask and masked object do not keep each other alive.
    if (_mask) _mask->_maskOf.reset();
    _mask = std::move(m);
    if (_mask) _mask->_maskOf = std::static_pointer_cast<DisplayObject>(shared_from_this());
}

double DisplayObject::effectiveVolume() const {
    double v = _soundTransform.volume;
    for (auto p = parent(); p; p = p->parent()) v *= p->_soundTransform.volume;
    return v;
}

std::shared_ptr<Stage> DisplayObject::stage() const {
    auto r = root();
    // Null when the topmost ancestor is not a stage, that is, when the object is off display.
    return std::dynamic_pointer_cast<Stage>(r);
}

bool DisplayObject::onStage() const {
    // Up the parents without taking references: a parent that is set is alive.
    const DisplayObject* top = this;
    while (top->_parentIdentity) top = top->_parentIdentity;
    return top->asStage() != nullptr;
}

std::optional<const EventDispatcher*> DisplayObject::peekEventParent() const { return _parentIdentity; }

std::shared_ptr<DisplayObject> DisplayObject::root() const {
    auto self = std::const_pointer_cast<DisplayObject>(
        std::static_pointer_cast<const DisplayObject>(shared_from_this()));
    std::shared_ptr<DisplayObject> top = self;
    for (auto p = parent(); p; p = p->parent()) top = p;
    return top;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = matrix();
    // The parent's matrix goes on the left, so a point passes through the object's own transform
    // first and the root's last.
    for (auto p = parent(); p; p = p->parent()) m = p->matrix() * m;
    return m;
}

void DisplayObject::collectBounds(const Matrix& toSpace, Rect& out) const {
    out = out.united(toSpace.transformRect(contentBounds()));
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix toRoot = concatenatedMatrix();
    // Goes up to the root and back down into the other space, which is meaningful only when both
    // objects share a root.
    Matrix toSpace = space ? space->concatenatedMatrix().inverted() * toRoot : toRoot;
    Rect out;
    collectBounds(toSpace, out);
    // Empty content still has a place: the result is the object's origin with no size.
    if (out.isEmpty()) {
        Point origin = toSpace.apply({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    return out;
}

bool DisplayObject::hitContent(Point local, bool shapeFlag) const {
    (void)shapeFlag;
    return contentBounds().contains(local.x, local.y);
}

bool DisplayObject::hitTestLocal(Point local, bool shapeFlag, bool ignoreVisibility) const {
    if (!ignoreVisibility && !_visible) return false;
    if (_mask) {
        // The mask may sit elsewhere in the tree, so the point is taken to root space, the space
        // hitTestPoint() expects. Visibility is ignored because a hidden mask still clips.
        Point g = concatenatedMatrix().apply(local);
        if (!_mask->hitTestPoint(g.x, g.y, true, true)) return false;
    }
    if (shapeFlag) return hitContent(local, true);
    return contentBounds().contains(local.x, local.y);
}

bool DisplayObject::hitTestPoint(double gx, double gy, bool shapeFlag, bool ignoreVisibility) const {
    if (!ignoreVisibility) {
        // Hidden with an ancestor as much as on its own. Up the parents
        // without taking references: a parent that is set is alive.
        for (const DisplayObject* o = this; o; o = o->_parentIdentity)
            if (!o->_visible) return false;
    }
    // Bounds test: the point against the bounds in root space.
    if (!shapeFlag) return getBounds(nullptr).contains(gx, gy);
    // An object scaled to nothing is hit nowhere.
    auto fromRoot = concatenatedMatrix().inverse();
    if (!fromRoot) return false;
    return hitTestLocal(fromRoot->apply({gx, gy}), true, ignoreVisibility);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    // Compares the upright boxes in root space, so rotated objects can hit without their drawn
    // shapes touching.
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

std::shared_ptr<Object> DisplayObject::extension(const std::string& key) const {
    auto it = _extensions.find(key);
    return it == _extensions.end() ? nullptr : it->second;
}

void DisplayObject::setExtension(const std::string& key, std::shared_ptr<Object> value) {
    // Null is never stored, so a null from extension() means that the slot is not set.
    if (value)
        _extensions[key] = std::move(value);
    else
        _extensions.erase(key);
}

std::shared_ptr<EventDispatcher> DisplayObject::eventParent() const { return parent(); }

std::string DisplayObject::toString() const {
    std::string s = std::string("[object ") + className();
    if (!_name.empty()) s += " " + _name;
    return s + "]";
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parent() const {
    if (!_parentIdentity) return nullptr; // cleared when the parent goes
    return std::static_pointer_cast<DisplayObjectContainer>(_parent.lock());
}

void DisplayObject::setParent(DisplayObjectContainer* p) {
    // The weak link is taken from the parent's own shared ownership; for a parent not yet owned by
    // a shared_ptr it would be empty, and parent() would return null although isChildOf() holds.
    if (p)
        _parent = p->weak_from_this();
    else
        _parent.reset();
    _parentIdentity = p;
}

} // namespace platform
