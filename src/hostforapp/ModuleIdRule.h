#pragma once
#include "engine/typeargument/ModuleCallerParameter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Config;
}

namespace hostforapp {

// The module id: section code, project number, "_" and the module number in
// two digits ("REC" + "122" + "_" + "02").
std::string moduleIdFor(std::string_view codeRub, std::string_view projetNum, std::int32_t numMod);

// Completes a change request while a module is active, from that module's
// configuration: the origin fields; the id built from the section code (the
// request's, else the active one's), the active module's project number and
// `numMod` when the request names no id, else the section code taken from
// the id (the module number is not read from it); `type` "swf".
void completeChangeRecord(engine::ModuleCallerParameter& change, const engine::Config& active);

} // namespace hostforapp
