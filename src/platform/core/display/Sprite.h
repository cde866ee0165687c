#pragma once
#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/core/display/Graphics.h"

namespace platform {

// A drawing with no children and no pointer of its own.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }
    bool isInteractive() const override { return false; }
    Rect contentBounds() const override { return _graphics.bounds(); }
    bool hitContent(Point local, bool shapeFlag) const override;
    const char* className() const override { return "Shape"; }

private:
    Graphics _graphics;
};

// A container with its own drawing beneath its children.
class Sprite : public DisplayObjectContainer {
public:
    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    // Button mode shows the hand cursor over the sprite (when useHandCursor).
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool v) { _buttonMode = v; }
    bool useHandCursor() const { return _useHandCursor; }
    void setUseHandCursor(bool v) { _useHandCursor = v; }

    Rect contentBounds() const override { return _graphics.bounds(); }
    bool hitContent(Point local, bool shapeFlag) const override;
    const char* className() const override { return "Sprite"; }

private:
    Graphics _graphics;
    bool _buttonMode = false;
    bool _useHandCursor = true;
};

using SpritePtr = std::shared_ptr<Sprite>;
using ShapePtr = std::shared_ptr<Shape>;

} // namespace platform
