/*
 * Adds one optional text field to the noise record and hands each other name to the base class.
 */
#include "engine/typeargument/CommentObject.h"

#include "engine/config/Members.h"

namespace engine {

// The base is built empty because a virtual call from its constructor would reach
// NoiseObject::setMember(), which throws on `zapBlock`; here fill() reaches the override.
CommentObject::CommentObject(const platform::Record& values) : NoiseObject(Deferred{}) { fill(values); }

platform::Record CommentObject::toRecord() const {
    platform::Record r = NoiseObject::toRecord();
    if (zapBlock) r.set("zapBlock", *zapBlock);
    return r;
}

platform::Value CommentObject::member(std::string_view name) const {
    if (name == "zapBlock") return zapBlock ? platform::Value(*zapBlock) : platform::Value::null();
    return NoiseObject::member(name);
}

void CommentObject::setMember(std::string_view name, const platform::Value& value) {
    if (name != "zapBlock") return NoiseObject::setMember(name, value);
    if (value.isNothing()) zapBlock.reset();
    else zapBlock = toTextMember(value);
}

} // namespace engine
