#pragma once
#include "platform/core/values/Object.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class ClassNotFoundError : public std::runtime_error {
public:
    explicit ClassNotFoundError(const std::string& name)
        : std::runtime_error("class \"" + name + "\" is not defined"), _name(name) {}
    const std::string& className() const { return _name; }

private:
    std::string _name;
};

// Class names to factories: code classes registered at start-up and the
// symbols of loaded movies. The first definition of a name wins.
class ClassRegistry {
public:
    using Factory = std::function<ObjectPtr()>;

    // Returns false (and keeps the existing one) when the name is taken.
    bool define(const std::string& name, Factory factory);
    bool has(const std::string& name) const;
    // Throws ClassNotFoundError naming the class.
    ObjectPtr create(const std::string& name) const;
    // Typed creation: null when the object made is not a T.
    template <class T>
    std::shared_ptr<T> createAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(create(name));
    }
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

} // namespace platform
