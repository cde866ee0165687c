/*
 * Holds a module-change request as six declared fields plus an open record for other names. One
 * static table ties field names to members, and member() and setMember() consult it first, so a
 * declared name does not land in the open record.
 */
#include "engine/typeargument/ModuleCallerParameter.h"

#include "engine/config/Members.h"
#include "platform/core/runtime/Trace.h"

namespace engine {

namespace {
const MemberTable<ModuleCallerParameter>& declared() {
    using M = ModuleCallerParameter;
    // Built on the first call and shared by all instances; a field missing here would be stored in
    // `_further` instead of its member.
    static const MemberTable<M> table = MemberTable<M>()
                                            .add("id", &M::id)
                                            .add("codeRub", &M::codeRub)
                                            .add("numMod", &M::numMod)
                                            .add("fromId", &M::fromId)
                                            .add("fromCodeRub", &M::fromCodeRub)
                                            .add("fromNumMod", &M::fromNumMod);
    return table;
}
} // namespace

ModuleCallerParameter::ModuleCallerParameter(const platform::Record& values) {
    platform::trace("ModuleCallerParameter", values.toText());
    ObjectInitializer(*this, values);
}

ModuleCallerParameter::ModuleCallerParameter(const pugi::xml_node& element) {
    platform::trace("ModuleCallerParameter", element.name());
    ObjectInitializer(*this, element);
}

bool ModuleCallerParameter::cancelled() const {
    platform::Value v = _further.get("ANNULATION");
    // Only a boolean counts: the text "true" or the number 1 does not cancel, and neither does a
    // missing key.
    return v.isBool() && v.asBool();
}

platform::Record ModuleCallerParameter::toRecord() const {
    platform::Record r;
    for (const auto& m : declared().members()) {
        platform::Value v = m.get(*this);
        if (!v.isNothing()) r.set(m.name, v);
    }
    // These keys cannot overwrite a field set above, since setMember() sends declared names to the
    // fields.
    for (const auto& [key, value] : _further.items()) r.set(key, value);
    return r;
}

platform::Value ModuleCallerParameter::member(std::string_view name) const {
    if (const auto* m = declared().find(name)) return m->get(*this);
    return _further.get(name);
}

void ModuleCallerParameter::setMember(std::string_view name, const platform::Value& value) {
    if (const auto* m = declared().find(name)) m->set(*this, value);
    else _further.set(name, value);
}

std::string ModuleCallerParameter::toString() const { return "[ModuleCallerParameter " + toRecord().toText() + "]"; }

} // namespace engine
