#pragma once
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/Stage.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Reports each key press and each release once: the keyboard's auto-repeat
// of a key held down is not reported again, and the release of a key pressed
// before the manager existed is ignored.
class KeyManager {
public:
    using KeyCallback = std::function<void(platform::KeyboardEvent&)>;

    // Listens to the key events of the clip's stage (a clip off the stage
    // hears nothing).
    KeyManager(const platform::MovieClipPtr& clip, KeyCallback onDown, KeyCallback onUp);
    ~KeyManager();
    KeyManager(const KeyManager&) = delete;
    KeyManager& operator=(const KeyManager&) = delete;

    bool isKeyPressed(unsigned code) const;
    // Stops listening; the keys held stay recorded.
    void killKeyManager();

private:
    void keyDown(platform::Event& e);
    void keyUp(platform::Event& e);

    std::weak_ptr<platform::Stage> _stage;
    KeyCallback _funcDown;
    KeyCallback _funcUp;
    // The keys held down, in the order pressed.
    std::vector<unsigned> _keys;
    platform::EventHandler _downHandler, _upHandler;
};

} // namespace engine
