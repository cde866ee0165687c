/*
 * Hangs one record of named values on a display clip through its extension slot, and fills it from
 * option records of loosely typed values. assign hands each pair to set, which looks the key up in
 * a table of setters: a listed key is converted and stored in its typed member, an unlisted one
 * goes into values. Function values are wrapped into std::function slots, and call runs such a
 * handler with the clip.
 */
#include "engine/timelines/ClipAttachments.h"

#include <map>

namespace engine {

using platform::Value;

std::shared_ptr<ClipAttachments> ClipAttachments::of(platform::DisplayObject& clip) {
    if (auto found = find(clip)) return found;
    auto made = std::make_shared<ClipAttachments>();
    // Stored on the clip at once, so that the next find or of returns this same record.
    clip.setExtension(EXTENSION_KEY, made);
    return made;
}

std::shared_ptr<ClipAttachments> ClipAttachments::find(const platform::DisplayObject& clip) {
    // The cast also gives null when the slot holds an extension of another type.
    return std::dynamic_pointer_cast<ClipAttachments>(clip.extension(EXTENSION_KEY));
}

namespace {

std::optional<std::string> textOrNone(const Value& v) {
    if (v.isNothing()) return std::nullopt;
    return v.toText();
}

// A value that is not a function yields a null handler, so writing one empties the slot;
// operationOf and labelOperationOf do the same.
ClipHandler handlerOf(const Value& v) {
    if (!v.isFunction()) return nullptr;
    // The lambda keeps its own copy of the function, so it does not depend on v after the return;
    // the record arrives as the sole argument.
    return [f = v.asFunction()](const platform::Record& record) { f({Value(record)}); };
}

ClipOperation operationOf(const Value& v) {
    if (!v.isFunction()) return nullptr;
    return [f = v.asFunction()] { f({}); };
}

ClipLabelOperation labelOperationOf(const Value& v) {
    if (!v.isFunction()) return nullptr;
    return [f = v.asFunction()](const std::string& label) { f({Value(label)}); };
}

using Setter = void (*)(ClipAttachments&, const Value&);

// The typed slots an option record can write (the `timeline` slot only a
// Timeline writes); every other key is module data.
const std::map<std::string, Setter, std::less<>>& setters() {
    // Built once, on the first call. A member missing from the table, such as pDepth or origPoint,
    // is not reached by set: that key goes into values and the member keeps its content.
    static const std::map<std::string, Setter, std::less<>> table = {
        {"paused", [](ClipAttachments& a, const Value& v) { a.paused = v.truthy(); }},
        {"clickMode", [](ClipAttachments& a, const Value& v) { a.clickMode = textOrNone(v); }},
        {"pressFrame", [](ClipAttachments& a, const Value& v) { a.pressFrame = textOrNone(v); }},
        {"rollOverFrame", [](ClipAttachments& a, const Value& v) { a.rollOverFrame = textOrNone(v); }},
        {"rollOutFrame", [](ClipAttachments& a, const Value& v) { a.rollOutFrame = textOrNone(v); }},
        {"preventRoll", [](ClipAttachments& a, const Value& v) { a.preventRoll = v; }},
        {"changeDepth", [](ClipAttachments& a, const Value& v) { a.changeDepth = v; }},
        {"changePos", [](ClipAttachments& a, const Value& v) { a.changePos = v; }},
        {"mc", [](ClipAttachments& a, const Value& v) { a.mc = v.objectAs<platform::DisplayObject>(); }},
        {"removeListeners", [](ClipAttachments& a, const Value& v) { a.removeListeners = operationOf(v); }},
        {"goFrameAndStop", [](ClipAttachments& a, const Value& v) { a.goFrameAndStop = labelOperationOf(v); }},
        {"goFrameAndPlay", [](ClipAttachments& a, const Value& v) { a.goFrameAndPlay = labelOperationOf(v); }},
        {"active", [](ClipAttachments& a, const Value& v) { a.active = operationOf(v); }},
        {"desactive", [](ClipAttachments& a, const Value& v) { a.desactive = operationOf(v); }},
        {"kill", [](ClipAttachments& a, const Value& v) { a.kill = operationOf(v); }},
        {"returnOrigPoint", [](ClipAttachments& a, const Value& v) { a.returnOrigPoint = operationOf(v); }},
        {"clicked", [](ClipAttachments& a, const Value& v) { a.clicked = v.truthy(); }},
        {"onPress", [](ClipAttachments& a, const Value& v) { a.onPress = handlerOf(v); }},
        {"onRollOver", [](ClipAttachments& a, const Value& v) { a.onRollOver = handlerOf(v); }},
        {"onRollOut", [](ClipAttachments& a, const Value& v) { a.onRollOut = handlerOf(v); }},
        {"onMouseDown", [](ClipAttachments& a, const Value& v) { a.onMouseDown = handlerOf(v); }},
        {"onMouseUp", [](ClipAttachments& a, const Value& v) { a.onMouseUp = handlerOf(v); }},
        {"onEnterFrame", [](ClipAttachments& a, const Value& v) { a.onEnterFrame = handlerOf(v); }},
    };
    return table;
}

} // namespace

void ClipAttachments::set(const std::string& key, const Value& value) {
    const auto& table = setters();
    if (auto it = table.find(key); it != table.end()) {
        it->second(*this, value);
        return;
    }
    // Writing an absent value deletes the key, so get reports it as absent again.
    if (value.isAbsent())
        values.remove(key);
    else
        values.set(key, value);
}

void ClipAttachments::assign(const platform::Record& options) {
    // This merges: slots and values that options does not name keep what they had.
    for (const auto& [key, value] : options.items()) set(key, value);
}

void ClipAttachments::call(const ClipHandler& handler, const platform::DisplayObjectPtr& clip) {
    if (!handler) return;
    handler(platform::Record{{"mc", Value(clip)}});
}

} // namespace engine
