#pragma once
#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/runtime/Timer.h"

#include <memory>
#include <string>

namespace platform {
class Runtime;
}

namespace engine {

// A drawn cursor: a clip with one frame label per look, kept under the
// pointer (plus an offset) by a 1 ms timer on top of its parent while the
// system pointer is hidden; a tick that moves it asks for an immediate
// redraw. The looks "fleche" and "doigt" take the clip away
// and give the system pointer back.
class Cursor : public platform::Object {
public:
    // The clip lets the pointer through to what lies below it.
    Cursor(platform::Runtime& runtime, platform::MovieClipPtr cursorLib, platform::ContainerPtr parent, int diffX = 0,
           int diffY = 0);
    // Stops the timer: a cursor dropped without destroy() moves nothing more.
    ~Cursor() override;
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Switches the look; a drawn look needs a frame label of its name.
    void change(const std::string& name);
    // Stops listening to the timer; the look and the pointer stay as they are.
    void destroy();

    double x() const { return _cursorLib->x(); }
    void setX(double v) { _cursorLib->setX(v); }
    double y() const { return _cursorLib->y(); }
    void setY(double v) { _cursorLib->setY(v); }
    // While true the clip stays where it is.
    bool lock() const { return _lock; }
    void setLock(bool on);

    const std::string& cursorName() const { return _cursorName; }
    const platform::MovieClipPtr& cursorLib() const { return _cursorLib; }

    std::string toString() const override { return "[object Cursor]"; }

private:
    static bool isSystemLook(const std::string& name) { return name == "fleche" || name == "doigt"; }
    // Puts the clip at the pointer plus the offsets; false when it was there.
    bool follow();

    platform::Runtime& _runtime;
    std::weak_ptr<platform::DisplayObjectContainer> _parent;
    platform::MovieClipPtr _cursorLib;
    std::string _cursorName = "fleche";
    platform::TimerPtr _timer;
    platform::EventHandler _tickHandler;
    bool _lock = false;
    int _diffX = 0, _diffY = 0;
};

using CursorPtr = std::shared_ptr<Cursor>;

} // namespace engine
