#pragma once
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/display/Filters.h"
#include "platform/core/values/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class DisplayObjectContainer;
class MovieClip;
class Stage;

struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

// Anything that can stand in the display tree.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string n) { _name = std::move(n); }

    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double v) { _x = v; }
    void setY(double v) { _y = v; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double v) { _scaleX = v; }
    void setScaleY(double v) { _scaleY = v; }
    double rotation() const { return _rotation; }
    // Degrees, kept in -180..180.
    void setRotation(double deg);
    double alpha() const { return _alpha; }
    void setAlpha(double a);
    bool visible() const { return _visible; }
    void setVisible(bool v) { _visible = v; }

    // Size of the bounds in the parent's space; setting it changes the scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    // The object whose drawn area clips this one (it may itself be hidden).
    const std::shared_ptr<DisplayObject>& mask() const { return _mask; }
    void setMask(std::shared_ptr<DisplayObject> m);
    // True while this object serves as another's mask.
    bool isMask() const { return !_maskOf.expired(); }

    const std::vector<Filter>& filters() const { return _filters; }
    void setFilters(std::vector<Filter> f) { _filters = std::move(f); }

    SoundTransform soundTransform() const { return _soundTransform; }
    void setSoundTransform(SoundTransform t) { _soundTransform = t; }
    // The volume heard from this object: its own times every ancestor's.
    double effectiveVolume() const;

    std::shared_ptr<DisplayObjectContainer> parent() const;
    // Whether `p` is the parent, without taking a reference to it.
    bool isChildOf(const DisplayObjectContainer* p) const { return p && _parentIdentity == p; }
    std::shared_ptr<Stage> stage() const;
    // The topmost ancestor (the stage when on display).
    std::shared_ptr<DisplayObject> root() const;
    bool onStage() const;

    // Transform from this object's space to its parent's.
    Matrix matrix() const { return Matrix::fromTransform(_x, _y, _scaleX, _scaleY, _rotation); }
    // Transform from this object's space to the space of the tree's root.
    Matrix concatenatedMatrix() const;

    // Bounds of this object and its children, in the space of `space`
    // (the tree root when null). Children that are hidden still count.
    Rect getBounds(const DisplayObject* space = nullptr) const;
    Rect getBounds(const std::shared_ptr<DisplayObject>& space) const { return getBounds(space.get()); }
    Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
    Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

    // Hit test of a point in global (root) coordinates. With `shapeFlag` the
    // drawn shapes are tested, else the bounds. An invisible object, or one
    // with an invisible ancestor, misses unless `ignoreVisibility` is set;
    // alpha plays no part.
    bool hitTestPoint(double gx, double gy, bool shapeFlag = false, bool ignoreVisibility = false) const;
    bool hitTestObject(const DisplayObject& other) const;

    // Pointer reception (interactive objects). Shapes and bitmaps never
    // receive the pointer themselves: their nearest interactive ancestor does.
    virtual bool isInteractive() const { return true; }
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool v) { _mouseEnabled = v; }

    // Named slots in which higher layers keep their per-object records.
    std::shared_ptr<Object> extension(const std::string& key) const;
    void setExtension(const std::string& key, std::shared_ptr<Object> value);

    std::shared_ptr<EventDispatcher> eventParent() const override;
    std::string toString() const override;
    virtual const char* className() const { return "DisplayObject"; }

    // The object as a container or a clip, or null: what the frame loop's
    // walks ask of every object, cheaper than a dynamic cast.
    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual MovieClip* asMovieClip() { return nullptr; }
    virtual const Stage* asStage() const { return nullptr; }

    // --- for subclasses and the renderer ---
    // Bounds of this object's own content (not its children), in its own space.
    virtual Rect contentBounds() const { return {}; }
    // Whether a point in this object's own space lies on its own content.
    virtual bool hitContent(Point local, bool shapeFlag) const;
    // Recursive part of hitTestPoint, with the point in this object's space.
    virtual bool hitTestLocal(Point local, bool shapeFlag, bool ignoreVisibility) const;

protected:
    friend class DisplayObjectContainer;
    std::optional<const EventDispatcher*> peekEventParent() const override;
    virtual void collectBounds(const Matrix& toSpace, Rect& out) const;
    // `p` is owned by a shared_ptr, or null.
    void setParent(DisplayObjectContainer* p);

private:
    // First, so that walks up the tree touch as little of each object as they can.
    // The parent pointer is followed only while the parent is set, and cleared when the parent goes.
    const DisplayObjectContainer* _parentIdentity = nullptr;
    std::weak_ptr<Object> _parent; // an object, so that it is set from the parent's weak self
    bool _removing = false; // while its removal events are being sent
    std::string _name;
    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    std::shared_ptr<DisplayObject> _mask;
    std::weak_ptr<DisplayObject> _maskOf;
    std::vector<Filter> _filters;
    SoundTransform _soundTransform;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> _extensions;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// Cast helper: the object as T, or null.
template <class T>
std::shared_ptr<T> as(const std::shared_ptr<DisplayObject>& o) {
    return std::dynamic_pointer_cast<T>(o);
}

} // namespace platform
