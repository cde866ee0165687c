/*
 * Turns configuration parameters into typed values and writes them to a target by name. The
 * constructors do all the work: those for a node set and for a dynamic value build a temporary of
 * the matching overload, which fills the same target. For an element, the kind of each parameter
 * is settled first, then its text is converted and written.
 */
#include "engine/config/ObjectInitializer.h"

#include "engine/config/Members.h"
#include "platform/core/runtime/Trace.h"

#include <cmath>

namespace engine {

ObjectInitializer::ObjectInitializer(InitTarget& target, const pugi::xml_node& element) {
    if (!element) return;
    for (const pugi::xml_node& param : element.children("Param")) {
        std::string name = param.attribute("nom").value();
        // A parameter without a name has nowhere to go.
        if (name.empty()) {
            platform::trace("ObjectInitializer: Param without nom ignored in", element.name());
            continue;
        }
        // The kind is looked up before the write, so without a `type` a repeated name is read as
        // whatever the earlier one left there.
        target.setMember(name, paramValue(paramKind(target, param), param.attribute("valeur").value()));
    }
}

ObjectInitializer::ObjectInitializer(InitTarget& target, const pugi::xpath_node_set& elements) {
    if (elements.empty()) return;
    ObjectInitializer(target, elements.first().node());
}

ObjectInitializer::ObjectInitializer(InitTarget& target, const platform::Record& values) {
    for (const auto& [key, value] : values.items()) target.setMember(key, value);
}

ObjectInitializer::ObjectInitializer(InitTarget& target, const platform::Value& initializer) {
    if (initializer.isRecord()) ObjectInitializer(target, initializer.asRecord());
}

std::string ObjectInitializer::paramKind(const InitTarget& target, const pugi::xml_node& param) {
    // A `type` that is present but empty still counts, and leads to plain text.
    if (pugi::xml_attribute type = param.attribute("type")) return type.value();
    platform::Value current = target.member(param.attribute("nom").value());
    if (current.isBool()) return "boolean";
    if (current.isNumber()) return "number";
    if (current.isList()) return "array";
    return "string";
}

platform::Value ObjectInitializer::paramValue(std::string_view kind, std::string_view text) {
    if (kind == "boolean") return platform::Value(text == "true");
    if (kind == "number") return platform::Value(parseNumberText(text));
    // Wraps rather than clamps: "4294967301" gives 5.
    if (kind == "int") return platform::Value(static_cast<double>(toInt32Member(platform::Value(parseNumberText(text)))));
    if (kind == "array") {
        platform::List parts;
        size_t start = 0;
        while (true) {
            size_t comma = text.find(',', start);
            // At the last piece comma is npos, and substr cuts the huge length to what remains.
            // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
            parts.emplace_back(std::string(text.substr(start, comma - start)));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        return platform::Value(std::move(parts));
    }
    return platform::Value(std::string(text));
}

} // namespace engine
