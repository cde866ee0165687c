/*
 * Fills in the defaults first by delegating to the default constructor, so the initialiser
 * overwrites them and finds a typed value under each known name.
 */
#include "launcher/ProjectConfig.h"

namespace launcher {

ProjectConfig::ProjectConfig()
    : _values(platform::Record{{"firstModuleToLaunch", ""}, {"fullscreen", true}, {"magSom", ""}}) {}

ProjectConfig::ProjectConfig(const platform::Record& values) : ProjectConfig() {
    engine::ObjectInitializer(*this, values);
}

ProjectConfig::ProjectConfig(const pugi::xml_node& element) : ProjectConfig() {
    engine::ObjectInitializer(*this, element);
}

} // namespace launcher
