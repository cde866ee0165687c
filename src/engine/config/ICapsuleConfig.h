#pragma once

namespace engine {

// What a capsule's configuration is declared as; the engine's Config is the
// one kind there is.
class ICapsuleConfig {
public:
    virtual ~ICapsuleConfig() = default;
};

} // namespace engine
