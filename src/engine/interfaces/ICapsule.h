#pragma once
#include <memory>

namespace engine {

class Engine;
class IContainer;

// The engine's own view of a capsule (not the hosting contract of
// capsule::ICapsule): it offers its engine and is given its container.
class ICapsule {
public:
    virtual ~ICapsule() = default;
    virtual std::shared_ptr<Engine> engine() const = 0;
    virtual void setHost(const std::shared_ptr<IContainer>& host) = 0;
};

} // namespace engine
