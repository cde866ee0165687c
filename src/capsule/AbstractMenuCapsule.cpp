#include "capsule/AbstractMenuCapsule.h"

#include "engine/config/Config.h"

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

} // namespace capsule
