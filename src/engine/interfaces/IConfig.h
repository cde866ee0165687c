#pragma once

namespace engine {

// A configuration of the engine, declared for implementers outside it.
class IConfig {
public:
    virtual ~IConfig() = default;
};

} // namespace engine
