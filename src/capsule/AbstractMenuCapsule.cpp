#include "capsule/AbstractMenuCapsule.h"

#include "engine/config/Config.h"
#include "platform/Trace.h"

namespace capsule {

void AbstractMenuCapsule::createLayers() {
    auto cfg = config();
    if (!cfg) return;
    const std::pair<const char*, const char*> names[] = {
        {"background", "background"}, {"activeModule", "content"}, {"top", "top"}};
    for (const auto& [entry, layer] : names) {
        auto found = cfg->layers.find(layer);
        if (found != cfg->layers.end()) _layers[entry] = found->second;
    }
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
