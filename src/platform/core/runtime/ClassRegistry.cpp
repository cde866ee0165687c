/*
 * Maps class names to factories and makes objects from them on request.
 */
#include "platform/core/runtime/ClassRegistry.h"

namespace platform {

bool ClassRegistry::define(const std::string& name, Factory factory) {
    // Refused here because calling an empty std::function would otherwise throw only later, in
    // create().
    if (!factory) throw std::invalid_argument("class \"" + name + "\": no factory");
    // emplace() leaves an existing entry as it is and reports false in `second`.
    return _factories.emplace(name, std::move(factory)).second;
}

bool ClassRegistry::has(const std::string& name) const { return _factories.count(name) > 0; }

ObjectPtr ClassRegistry::create(const std::string& name) const {
    auto it = _factories.find(name);
    if (it == _factories.end()) throw ClassNotFoundError(name);
    return it->second();
}

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [n, f] : _factories) out.push_back(n);
    return out;
}

} // namespace platform
