/*
 * Turns a partly filled change request into a complete one; completeChangeRecord reads the project
 * number out of the active module's id and calls moduleIdFor only when the request names no id of
 * its own.
 */
#include "hostforapp/ModuleIdRule.h"

#include "engine/config/Config.h"
#include "engine/config/ModuleId.h"
#include "tools/GlobalesFunctions.h"

namespace hostforapp {

std::string moduleIdFor(std::string_view codeRub, std::string_view projetNum, std::int32_t numMod) {
    return std::string(codeRub) + std::string(projetNum) + "_" + tools::GlobalesFunctions::gimme2digits(numMod);
}

void completeChangeRecord(engine::ModuleCallerParameter& change, const engine::Config& active) {
    change.fromId = active.moduleName;
    change.fromCodeRub = active.rubriqueCode;
    change.fromNumMod = static_cast<std::int32_t>(active.moduleNum);
    // The project number of the module being left, never the host's own.
    const std::string projetNum = engine::ModuleId::parse(active.moduleName).projetNumStr;
    if (!change.id || change.id->empty()) {
        if (!change.codeRub || change.codeRub->empty()) change.codeRub = active.rubriqueCode;
        change.id = moduleIdFor(*change.codeRub, projetNum, change.numMod);
    } else {
        // An id overrules any section code already in the request: "REC122_02" gives "REC",
        // whatever codeRub held.
        change.codeRub = change.id->substr(0, 3);
    }
    change.set("type", platform::Value("swf"));
}

} // namespace hostforapp
