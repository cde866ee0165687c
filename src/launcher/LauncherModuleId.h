#pragma once
#include "engine/typeargument/ModuleCallerParameter.h"
#include "platform/core/values/Value.h"

#include <string>

namespace launcher {

// Completes a change request under the launcher from the identity of the
// module being left ({id, rubriqueCode, moduleNum}; its keys may be absent):
// the origin fields; without an id (none or ""), the section code (the
// request's, else the one left) + the launcher's project number (from
// "numMag", three digits) + "_" + the module number in two digits; with an
// id, the section code is its first three characters; `type` "swf".
void completeLauncherRequest(engine::ModuleCallerParameter& request, const platform::Record& identity,
                             const std::string& projetNumStr);

} // namespace launcher
