/*
 * Converts playback options between typed fields and generic records. Filling goes key by key
 * through the virtual setMember(), so a subclass can take its own names first. `callback` is
 * handled apart from the member table because it has to be wrapped as a generic function value and
 * unwrapped again.
 */
#include "engine/typeargument/NoiseObject.h"

#include "engine/config/Members.h"
#include "engine/errors/GameEngineError.h"

namespace engine {

namespace {
platform::Value callbackValue(const std::function<void()>& callback) {
    if (!callback) return platform::Value::null();
    // The wrapper holds its own copy of the callback, so it stays usable after the option object
    // is gone; arguments are ignored and the result is empty.
    return platform::Value(platform::Function([callback](const platform::List&) {
        callback();
        return platform::Value();
    }));
}

std::function<void()> callbackOf(const platform::Value& v, const char* recordName) {
    // Nothing clears the callback; another value that is no function throws.
    if (v.isNothing()) return nullptr;
    if (!v.isFunction()) throw GameEngineError(std::string(recordName) + " callback must be a function");
    platform::Function f = v.asFunction();
    return [f] { f({}); };
}

const MemberTable<NoiseObject>& members() {
    static const MemberTable<NoiseObject> table = MemberTable<NoiseObject>()
                                                      .add("code", &NoiseObject::code)
                                                      .add("loops", &NoiseObject::loops)
                                                      .add("id", &NoiseObject::id);
    return table;
}

void setIfPresent(platform::Record& r, const char* key, const std::optional<std::string>& v) {
    if (v) r.set(key, *v);
}
} // namespace

NoiseObject::NoiseObject(const platform::Record& values) { fill(values); }

void NoiseObject::fill(const platform::Record& values) {
    for (const auto& [key, value] : values.items()) setMember(key, value);
}

platform::Record NoiseObject::toRecord() const {
    platform::Record r;
    setIfPresent(r, "code", code);
    if (callback) r.set("callback", callbackValue(callback));
    // Written even at 0, unlike the optional fields, because `loops` has no unset state.
    r.set("loops", static_cast<double>(loops));
    setIfPresent(r, "id", id);
    return r;
}

platform::Value NoiseObject::member(std::string_view name) const {
    if (name == "callback") return callbackValue(callback);
    if (const auto* m = members().find(name)) return m->get(*this);
    // Reading an unknown name gives an empty value, whereas setMember() throws on it.
    return {};
}

void NoiseObject::setMember(std::string_view name, const platform::Value& value) {
    if (name == "callback") {
        callback = callbackOf(value, recordName());
        return;
    }
    const auto* m = members().find(name);
    if (!m) throw GameEngineError(std::string(recordName()) + " has no field " + std::string(name));
    m->set(*this, value);
}

} // namespace engine
