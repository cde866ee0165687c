#pragma once
#include "engine/config/Config.h"
#include "platform/core/values/Object.h"

#include <memory>
#include <utility>

namespace engine {

// What every component of the Engine facade starts from: the engine's
// configuration and the engine itself. A component lives exactly as long as
// its engine (the engine holds it), so a callback it hands out checks that
// the engine is still there before it reaches the component.
class EnginePart {
protected:
    EnginePart(platform::Object& owner, Config& config) : _owner(owner), _config(config) {}
    EnginePart(const EnginePart&) = delete;
    EnginePart& operator=(const EnginePart&) = delete;

    // `f` wrapped so that it runs only while the engine lives, holding the
    // engine for the call (what it runs may let the engine go).
    template <class F>
    auto whileAlive(F f) const {
        std::weak_ptr<platform::Object> owner = _owner.weak_from_this();
        return [owner, f = std::move(f)](auto&&... args) {
            if (auto keep = owner.lock()) f(std::forward<decltype(args)>(args)...);
        };
    }
    std::weak_ptr<platform::Object> weakOwner() const { return _owner.weak_from_this(); }
    std::shared_ptr<platform::Object> keepOwner() const { return _owner.shared_from_this(); }

    platform::Object& _owner;
    Config& _config;
};

} // namespace engine
