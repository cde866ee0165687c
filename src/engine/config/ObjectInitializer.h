#pragma once
#include "platform/core/values/Value.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace engine {

// Something whose members can be read and written by name.
class InitTarget {
public:
    virtual ~InitTarget() = default;
    // The member's current value; absent when the target has no such member.
    virtual platform::Value member(std::string_view name) const = 0;
    // Writes the member; open targets add a member they do not have yet.
    virtual void setMember(std::string_view name, const platform::Value& value) = 0;
};

// A plain record as a target.
class RecordInitTarget : public InitTarget {
public:
    explicit RecordInitTarget(platform::Record& record) : _record(record) {}
    platform::Value member(std::string_view name) const override { return _record.get(name); }
    void setMember(std::string_view name, const platform::Value& value) override { _record.set(name, value); }

private:
    platform::Record& _record;
};

// Fills a target at once from an initialiser and keeps nothing afterwards:
// from an element, its direct `Param` children (`nom`, `valeur`, optional
// `type`) in document order, a later one of the same name winning; from a set
// of elements, the first one; from a record, every key.
class ObjectInitializer {
public:
    ObjectInitializer(InitTarget& target, const pugi::xml_node& element);
    ObjectInitializer(InitTarget& target, const pugi::xpath_node_set& elements);
    ObjectInitializer(InitTarget& target, const platform::Record& values);
    // Null or absent does nothing; a record fills by key. Other values have
    // no keys to copy.
    ObjectInitializer(InitTarget& target, const platform::Value& initializer);

    // The kind a `Param` is read as: its `type` attribute when there is one,
    // else what the target holds under the name ("boolean", "number",
    // "string", "array"; "string" when nothing or anything else).
    static std::string paramKind(const InitTarget& target, const pugi::xml_node& param);
    // "boolean": exactly "true"; "number": parseNumberText; "int": that number
    // cut to a 32-bit integer (0 when no number); "array": the pieces between
    // commas; anything else: the text itself.
    static platform::Value paramValue(std::string_view kind, std::string_view text);
};

} // namespace engine
