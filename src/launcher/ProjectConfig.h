#pragma once
#include "engine/config/ObjectInitializer.h"
#include "platform/core/values/Value.h"

#include <pugixml.hpp>

#include <string_view>

namespace launcher {

// A dynamic settings record of the launcher's package: `firstModuleToLaunch`
// (""), `fullscreen` (true) and `magSom` ("") to begin with, filled from an
// object (every key copied) or from the `Param` children of an element, each
// converted by its `type` or by the type of the value held under its name
// (the engine's ObjectInitializer rules). Nothing in the launcher makes one:
// the host settings are the engine's HostConfig.
class ProjectConfig : public engine::InitTarget {
public:
    ProjectConfig();
    explicit ProjectConfig(const platform::Record& values);
    explicit ProjectConfig(const pugi::xml_node& element);

    platform::Value get(std::string_view name) const { return member(name); }
    const platform::Record& values() const { return _values; }

    platform::Value member(std::string_view name) const override { return _values.get(name); }
    void setMember(std::string_view name, const platform::Value& value) override { _values.set(name, value); }

private:
    platform::Record _values;
};

} // namespace launcher
