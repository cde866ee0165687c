#pragma once
#include <algorithm>
#include <string_view>

namespace platform {

// A name that becomes one part of a file's path (a device profile, a storage
// area, a string bundle): 1 to 64 characters, each a lower-case letter, a
// digit, an upper-case letter when `upper`, or one of `extra`. A caller whose
// `extra` holds '.' refuses "." and ".." itself.
inline bool plainName(std::string_view name, bool upper, std::string_view extra) {
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (upper && c >= 'A' && c <= 'Z') ||
               extra.find(c) != std::string_view::npos;
    });
}

} // namespace platform
