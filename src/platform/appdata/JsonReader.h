#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a JSON text from outside (a server's answer) may cost before it is
// read: its bytes, its nesting and its number of values.
struct JsonLimits {
    std::size_t maxBytes = 1 << 20;
    int maxDepth = 64;
    std::size_t maxValues = 100000;
};

// A JSON text read: the value, or the one-line error naming the source.
struct JsonRead {
    std::optional<nlohmann::json> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

// Reads a whole JSON text (nlohmann-json) within `limits`, checked before
// anything is allocated for the values; never throws. `name` stands for the
// source in the error ("newsletter answer: not JSON (at byte 3)"), which
// never quotes the text itself.
JsonRead readJson(std::string_view text, const std::string& name, const JsonLimits& limits = {});

// `object[key]` when `object` is an object holding a boolean there; empty otherwise.
std::optional<bool> jsonBool(const nlohmann::json& object, const std::string& key);

} // namespace platform
