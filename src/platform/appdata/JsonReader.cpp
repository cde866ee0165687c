#include "platform/appdata/JsonReader.h"

namespace platform {

namespace {
// One pass over the text outside strings: the deepest nesting and the
// number of values (each bracket, comma and colon starts at most one), so
// the limits hold before the parser builds anything.

std::optional<std::string> checkShape(std::string_view text, const JsonLimits& limits) {
    int depth = 0;
    std::size_t values = 1;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > limits.maxDepth) return "nested deeper than " + std::to_string(limits.maxDepth);
            ++values;
            break;
        case ']':
        case '}': depth = depth > 0 ? depth - 1 : 0; break;
        case ',':
        case ':': ++values; break;
        default: break;
        }
        if (values > limits.maxValues) return "more than " + std::to_string(limits.maxValues) + " values";
    }
    return std::nullopt;
}
} // namespace

JsonRead readJson(std::string_view text, const std::string& name, const JsonLimits& limits) {
    JsonRead out;
    if (text.size() > limits.maxBytes) {
        out.error = name + ": more than " + std::to_string(limits.maxBytes) + " bytes";
        return out;
    }
    if (auto problem = checkShape(text, limits)) {
        out.error = name + ": " + *problem;
        return out;
    }
    try {
        out.value = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The position only: the library's own message quotes the text.
        out.error = name + ": not JSON (at byte " + std::to_string(e.byte) + ")";
    } catch (const std::exception&) {
        out.error = name + ": not JSON";
    }
    return out;
}

std::optional<bool> jsonBool(const nlohmann::json& object, const std::string& key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

} // namespace platform
