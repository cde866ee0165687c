#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What identifies a module and where it lies.
struct ModuleInfo {
    std::string moduleName;
    std::uint32_t moduleNum = 0;
    std::string modulePath;
    std::string moduleUrl;
};

} // namespace engine
