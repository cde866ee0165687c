/*
 * Lets settings be reached by name, through a static table built on first use that maps names to
 * struct fields. Reads and writes try this table first and fall back to the further fields, so a
 * declared name never lands among those. The constructor depends on this: the defaults are already
 * in place when the initialiser asks what each member holds.
 */
#include "engine/config/HostConfig.h"

#include "engine/config/Members.h"

namespace engine {

namespace {
const MemberTable<HostConfig>& declared() {
    static const MemberTable<HostConfig> table = MemberTable<HostConfig>()
                                                     .add("firstModuleToLaunch", &HostConfig::firstModuleToLaunch)
                                                     .add("fullscreen", &HostConfig::fullscreen)
                                                     .add("subtitlesOn", &HostConfig::subtitlesOn)
                                                     .add("quality", &HostConfig::quality)
                                                     .add("magSom", &HostConfig::magSom)
                                                     .add("loaderOptimization", &HostConfig::loaderOptimization);
    return table;
}
} // namespace

HostConfig::HostConfig(const pugi::xml_node& moduleConfig) { ObjectInitializer(*this, moduleConfig); }

void HostConfig::fromObj(const HostConfig& source) {
    // Fields go through dynamic values, so one loop serves every type. Further fields found only
    // here survive the copy.
    for (const auto& m : declared().members()) m.set(*this, m.get(source));
    for (const auto& [key, value] : source._further.items()) _further.set(key, value.deepCopy());
}

platform::Value HostConfig::member(std::string_view name) const {
    if (const auto* m = declared().find(name)) return m->get(*this);
    return _further.get(name);
}

void HostConfig::setMember(std::string_view name, const platform::Value& value) {
    if (const auto* m = declared().find(name)) m->set(*this, value);
    else _further.set(name, value);
}

} // namespace engine
