/*
 * Stores a module's operations by name in a map, where adding a name again replaces its hook and
 * an empty hook is reported as null.
 */
#include "engine/timelines/StoryLogic.h"

#include "platform/core/runtime/Trace.h"

namespace engine {

const StoryLogic::Hook* StoryLogic::findHook(const std::string& name) const {
    auto it = _hooks.find(name);
    return it == _hooks.end() || !it->second ? nullptr : &it->second;
}

void StoryLogic::endMODULE() { platform::trace("endMODULE: the module logic offers none"); }

void StoryLogic::addHook(std::string name, Hook hook) { _hooks[std::move(name)] = std::move(hook); }

} // namespace engine
