#include "engine/cursor/Cursor.h"

#include "platform/core/runtime/Runtime.h"

#include <stdexcept>

namespace engine {

Cursor::Cursor(platform::Runtime& runtime, platform::MovieClipPtr cursorLib, platform::ContainerPtr parent, int diffX,
               int diffY)
    : _runtime(runtime), _parent(parent), _cursorLib(std::move(cursorLib)), _diffX(diffX), _diffY(diffY) {
    if (!_cursorLib) throw std::invalid_argument("Cursor: no cursor clip");
    _cursorLib->setMouseEnabled(false);
    _cursorLib->setMouseChildren(false);
    _timer = std::make_shared<platform::Timer>(1);
    // The timer is this cursor's own; the handler goes with it (destroy, destructor).
    _tickHandler = _timer->on(platform::TimerEvent::TIMER, [this](platform::Event&) {
        // Redrawn at once when the pointer has moved: the window backend
        // delivers the ticks due since its last turn in one go, and one
        // redraw per move keeps the cursor on the pointer without a redraw
        // for every millisecond.
        if (follow()) _runtime.device().refresh();
    });
}

Cursor::~Cursor() {
    _timer->stop();
    destroy();
}

void Cursor::destroy() {
    if (_tickHandler) _timer->removeEventListener(platform::TimerEvent::TIMER, _tickHandler);
    _tickHandler = nullptr;
}

bool Cursor::follow() {
    const auto& stage = _runtime.stage();
    const double x = stage->mouseX() + _diffX, y = stage->mouseY() + _diffY;
    if (x == _cursorLib->x() && y == _cursorLib->y()) return false;
    _cursorLib->setX(x);
    _cursorLib->setY(y);
    return true;
}

void Cursor::change(const std::string& name) {
    _cursorName = name;
    auto& device = _runtime.device();
    auto parent = _parent.lock();
    if (isSystemLook(name)) {
        if (parent && _cursorLib->parent() == parent) parent->removeChild(_cursorLib);
        _cursorLib->setVisible(false);
        _timer->stop();
        device.setCursor(platform::CursorKind::Auto);
        return;
    }
    device.setCursor(platform::CursorKind::Hidden);
    _cursorLib->gotoAndStop(name);
    if (parent && _cursorLib->parent() != parent) parent->addChild(_cursorLib);
    follow();
    if (!_lock) _timer->start();
    _cursorLib->setVisible(true);
}

void Cursor::setLock(bool on) {
    if (on == _lock) return;
    _lock = on;
    if (isSystemLook(_cursorName)) return;
    if (on) _timer->stop();
    else _timer->start();
}

} // namespace engine
