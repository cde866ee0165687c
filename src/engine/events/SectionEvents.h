#pragma once
#include "platform/core/events/EventDispatcher.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ModuleCallerParameter;

inline constexpr std::string_view QUIT_RUBRIQUE = "QUIT_RUBRIQUE_";
inline constexpr std::string_view ENTER_RUBRIQUE = "ENTER_RUBRIQUE_";

// "QUIT_RUBRIQUE_REC122" and the like.
std::string quitRubriqueEventType(std::string_view rubriqueCode, std::string_view projetNumStr);
std::string enterRubriqueEventType(std::string_view rubriqueCode, std::string_view projetNumStr);

// On a change from one section to another, sends on the leaving module's
// object a GenericEvent "QUIT_RUBRIQUE_" + fromCodeRub + project, then
// "ENTER_RUBRIQUE_" + codeRub + project, each with tool type "" and the change
// as data, and each only when the object listens to that very type. Nothing
// happens when both codes are the same.
void dispatchSectionChange(platform::EventDispatcher& leaving, std::string_view fromCodeRub,
                           std::string_view codeRub, std::string_view projetNumStr,
                           const std::shared_ptr<ModuleCallerParameter>& change);

} // namespace engine
