/*
 * Keeps a list of held key codes and uses it to filter the stage's key events. A press is passed
 * on if its code is not yet listed, a release if it is, so the two callbacks alternate for a given
 * key.
 */
#include "engine/managers/KeyManager.h"

#include <algorithm>

namespace engine {

KeyManager::KeyManager(const platform::MovieClipPtr& clip, KeyCallback onDown, KeyCallback onUp)
    : _funcDown(std::move(onDown)), _funcUp(std::move(onUp)) {
    auto stage = clip ? clip->stage() : nullptr;
    _stage = stage;
    if (!stage) return;
    // The handlers live on the stage, which may outlive the manager: the
    // destructor takes them off.
    _downHandler = stage->on(platform::KeyboardEvent::KEY_DOWN, [this](platform::Event& e) { keyDown(e); });
    _upHandler = stage->on(platform::KeyboardEvent::KEY_UP, [this](platform::Event& e) { keyUp(e); });
}

KeyManager::~KeyManager() { killKeyManager(); }

bool KeyManager::isKeyPressed(unsigned code) const {
    return std::find(_keys.begin(), _keys.end(), code) != _keys.end();
}

void KeyManager::killKeyManager() {
    if (auto stage = _stage.lock()) {
        if (_downHandler) stage->removeEventListener(platform::KeyboardEvent::KEY_DOWN, _downHandler);
        if (_upHandler) stage->removeEventListener(platform::KeyboardEvent::KEY_UP, _upHandler);
    }
    // Cleared so that a second call, such as the destructor's after an explicit one, removes
    // nothing.
    _downHandler = _upHandler = nullptr;
}

void KeyManager::keyDown(platform::Event& e) {
    auto* key = dynamic_cast<platform::KeyboardEvent*>(&e);
    if (!key || isKeyPressed(key->keyCode())) return;
    // Recorded before the callback, which therefore already sees the key as pressed. With 65 held,
    // pressing 66 gives {65, 66}, and a repeat of 65 stops at the test above.
    _keys.push_back(key->keyCode());
    if (_funcDown) _funcDown(*key);
}

void KeyManager::keyUp(platform::Event& e) {
    auto* key = dynamic_cast<platform::KeyboardEvent*>(&e);
    if (!key) return;
    auto it = std::find(_keys.begin(), _keys.end(), key->keyCode());
    if (it == _keys.end()) return;
    // Erased first, so isKeyPressed is already false for this key inside the callback.
    _keys.erase(it);
    if (_funcUp) _funcUp(*key);
}

} // namespace engine
