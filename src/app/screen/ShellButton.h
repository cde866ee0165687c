#pragma once
#include "platform/core/display/MovieClip.h"
#include "platform/core/events/EventDispatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace app {

// The frame labels of the shell's button clips.
struct ShellButtonStates {
    static constexpr const char* IDLE = "idle";
    static constexpr const char* OVER = "over";
};

// Goes to `label` and stops there when the clip has it; false otherwise.
bool showFrame(const platform::MovieClipPtr& clip, const std::string& label);

// One button of the shell's movies: the clip takes touches as a whole (its
// children take none) and shows "idle"; a press shows "over", a release
// "idle", and a click runs the callback. Disarmed when destroyed.
class ShellButton {
public:
    ShellButton() = default;
    ShellButton(const ShellButton&) = delete;
    ShellButton& operator=(const ShellButton&) = delete;
    ~ShellButton() { disarm(); }

    // A missing clip arms nothing (the movie lacks it: traced by the caller).
    void arm(const platform::MovieClipPtr& clip, std::function<void()> onClick);
    void disarm();
    platform::MovieClipPtr clip() const { return _clip.lock(); }

private:
    std::weak_ptr<platform::MovieClip> _clip;
    platform::EventHandler _down, _up, _click;
};

// The first child named `name` of `container` that is a timeline clip, or null.
platform::MovieClipPtr clipNamed(const platform::DisplayObjectPtr& container, const std::string& name);

} // namespace app
