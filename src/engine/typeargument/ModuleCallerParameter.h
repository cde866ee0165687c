#pragma once
#include "engine/config/ObjectInitializer.h"
#include "platform/core/values/Object.h"
#include "platform/core/values/Value.h"

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// One module-change request and its origin. Open: besides its fields it takes
// any further named value (`type`, `ANNULATION`, `label`, ...). Shared by
// reference between the change event, the module slot and the new engine.
class ModuleCallerParameter : public platform::Object, public InitTarget {
public:
    std::optional<std::string> id;
    std::optional<std::string> codeRub;
    std::int32_t numMod = 0;
    std::optional<std::string> fromId;
    std::optional<std::string> fromCodeRub;
    // -1 while no module asked.
    std::int32_t fromNumMod = -1;

    ModuleCallerParameter() = default;
    // Traces "ModuleCallerParameter" with the values, then copies every key
    // (numbers of numMod and fromNumMod become integers).
    explicit ModuleCallerParameter(const platform::Record& values);
    // From a data-file element: its `Param` children, as for host settings.
    explicit ModuleCallerParameter(const pugi::xml_node& element);

    // A field or further value by name; absent when there is none.
    platform::Value get(std::string_view name) const { return member(name); }
    void set(std::string_view name, const platform::Value& value) { setMember(name, value); }
    const platform::Record& further() const { return _further; }
    // True when a listener asked to cancel the change (ANNULATION exactly true).
    bool cancelled() const;

    // Fields that are set and every further value, as an option record.
    platform::Record toRecord() const;

    platform::Value member(std::string_view name) const override;
    void setMember(std::string_view name, const platform::Value& value) override;
    std::string toString() const override;

private:
    platform::Record _further;
};

using ModuleCallerParameterPtr = std::shared_ptr<ModuleCallerParameter>;

} // namespace engine
