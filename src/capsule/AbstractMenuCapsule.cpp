/*
 * Files the started engine's layers under the capsule's own entry names and hands mascot calls on
 * to the menu, if one is set.
 */
#include "capsule/AbstractMenuCapsule.h"

#include "platform/core/runtime/Trace.h"

namespace capsule {

void AbstractMenuCapsule::createLayers() {
    const auto& started = engine();
    if (!started) return;
    const std::pair<const char*, const char*> names[] = {
        {"background", "background"}, {"activeModule", "content"}, {"top", "top"}};
    // A layer the engine does not have gets no entry, so layerOf() answers null for it.
    for (const auto& [entry, layer] : names)
        if (auto found = started->layer(layer)) _layers[entry] = found;
}

platform::ContainerPtr AbstractMenuCapsule::layerOf(const std::string& name) const {
    auto found = _layers.find(name);
    return found == _layers.end() ? nullptr : found->second;
}

void AbstractMenuCapsule::talk() {
    if (_menu)
        _menu->talk();
    else
        platform::trace("AbstractMenuCapsule: a mascot comment, and no menu to show it");
}

void AbstractMenuCapsule::talkEnd() {
    if (_menu) _menu->talkEnd();
}

} // namespace capsule
