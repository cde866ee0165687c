#pragma once
#include "engine/config/ObjectInitializer.h"
#include "platform/core/values/Value.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace engine {

// Host settings read from the `Param` elements of a configuration document's
// `Module/Config`. Declared fields are typed; every other parameter becomes a
// further field (text unless its `type` says otherwise), kept in file order.
class HostConfig : public InitTarget {
public:
    std::string firstModuleToLaunch;
    bool fullscreen = true;
    bool subtitlesOn = false;
    std::string quality = "medium";
    std::string magSom;
    // Milliseconds of media-preload work per frame.
    double loaderOptimization = 10;

    HostConfig() = default;
    // Defaults, then filled from the `Module/Config` element (a null element
    // leaves every default).
    explicit HostConfig(const pugi::xml_node& moduleConfig);

    // Copies the declared fields, then every further field of the source,
    // each overwriting what is here. Lists are copied, not shared.
    void fromObj(const HostConfig& source);

    // Declared or further field by name; absent when there is none.
    platform::Value get(std::string_view name) const { return member(name); }
    void set(std::string_view name, const platform::Value& value) { setMember(name, value); }
    // The further fields, in the order they were first set.
    const platform::Record& further() const { return _further; }

    platform::Value member(std::string_view name) const override;
    // A declared field converts the value to its own type (a text "false"
    // given for a Boolean field reads false).
    void setMember(std::string_view name, const platform::Value& value) override;

private:
    platform::Record _further;
};

} // namespace engine
