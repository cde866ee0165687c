#pragma once
#include <memory>
#include <string>

namespace platform {

// Root of every runtime object that a `Value` can hold by reference
// (display objects, dispatchers, engine objects). Always owned by shared_ptr.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    // Text form used by trace lines ("[object MovieClip]" and the like).
    virtual std::string toString() const { return "[object]"; }

    template <class T>
    std::shared_ptr<T> self() { return std::static_pointer_cast<T>(shared_from_this()); }
};

using ObjectPtr = std::shared_ptr<Object>;

} // namespace platform
