#pragma once

namespace engine {

// An object that ends itself when the movie medium holding it is destroyed
// (a module that a host placed in a medium).
class Destroyable {
public:
    virtual ~Destroyable() = default;
    virtual void destroy() = 0;
};

} // namespace engine
