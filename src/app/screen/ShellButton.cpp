/*
 * Wires a movie clip up as a button and finds such clips by name. The button refers to its clip
 * weakly and keeps the three listener handles, which disarm() needs to take off exactly what arm()
 * added.
 */
#include "app/screen/ShellButton.h"

#include "platform/core/events/InputEvents.h"

namespace app {

using namespace platform;

bool showFrame(const MovieClipPtr& clip, const std::string& label) {
    if (!clip || !clip->frameOfLabel(label)) return false;
    clip->gotoAndStop(label);
    return true;
}

void ShellButton::arm(const MovieClipPtr& clip, std::function<void()> onClick) {
    // Arming again first drops the earlier listeners, so one click never runs two callbacks.
    disarm();
    if (!clip) return;
    _clip = clip;
    clip->setMouseChildren(false);
    clip->setButtonMode(true);
    showFrame(clip, ShellButtonStates::IDLE);
    std::weak_ptr<MovieClip> weak = clip;
    _down = clip->on(MouseEvent::MOUSE_DOWN, [weak](Event&) { showFrame(weak.lock(), ShellButtonStates::OVER); });
    _up = clip->on(MouseEvent::MOUSE_UP, [weak](Event&) { showFrame(weak.lock(), ShellButtonStates::IDLE); });
    // The callback may end the screen that holds this button (and the button).
    auto callback = std::make_shared<std::function<void()>>(std::move(onClick));
    _click = clip->on(MouseEvent::CLICK, [callback](Event&) {
        auto keep = callback;
        if (*keep) (*keep)();
    });
}

void ShellButton::disarm() {
    // When the clip is already gone, there is nothing to remove the listeners from, and only the
    // handles are cleared.
    if (auto clip = _clip.lock()) {
        clip->removeEventListener(MouseEvent::MOUSE_DOWN, _down);
        clip->removeEventListener(MouseEvent::MOUSE_UP, _up);
        clip->removeEventListener(MouseEvent::CLICK, _click);
    }
    _clip.reset();
    _down.reset();
    _up.reset();
    _click.reset();
}

MovieClipPtr clipNamed(const DisplayObjectPtr& container, const std::string& name) {
    auto* c = container ? container->asContainer() : nullptr;
    if (!c) return nullptr;
    for (int i = 0; i < c->numChildren(); ++i) {
        auto child = c->getChildAt(i);
        // A child with the right name that is no MovieClip does not end the search; a later one
        // may still match.
        if (child->name() == name)
            if (auto clip = std::dynamic_pointer_cast<MovieClip>(child)) return clip;
    }
    return nullptr;
}

} // namespace app
