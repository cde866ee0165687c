/*
 * Builds section event names and announces a section change on the object being left, as two
 * events sent one after the other.
 */
#include "engine/events/SectionEvents.h"

#include "engine/events/GenericEvent.h"
#include "engine/typeargument/ModuleCallerParameter.h"

namespace engine {

std::string quitRubriqueEventType(std::string_view rubriqueCode, std::string_view projetNumStr) {
    return std::string(QUIT_RUBRIQUE) + std::string(rubriqueCode) + std::string(projetNumStr);
}

std::string enterRubriqueEventType(std::string_view rubriqueCode, std::string_view projetNumStr) {
    return std::string(ENTER_RUBRIQUE) + std::string(rubriqueCode) + std::string(projetNumStr);
}

void dispatchSectionChange(platform::EventDispatcher& leaving, std::string_view fromCodeRub, std::string_view codeRub,
                           std::string_view projetNumStr, const std::shared_ptr<ModuleCallerParameter>& change) {
    if (fromCodeRub == codeRub) return;
    // Quit goes before enter: from "A" to "B" in project "22" this sends QUIT_RUBRIQUE_A22, then
    // ENTER_RUBRIQUE_B22.
    for (const std::string& type :
         {quitRubriqueEventType(fromCodeRub, projetNumStr), enterRubriqueEventType(codeRub, projetNumStr)}) {
        // Asked again on each pass, so an enter listener that a quit handler has just added is
        // still called.
        if (!leaving.hasEventListener(type)) continue;
        GenericEvent event(type, "", change ? platform::Value(change) : platform::Value::null());
        leaving.dispatchEvent(event);
    }
}

} // namespace engine
