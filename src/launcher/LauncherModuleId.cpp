/*
 * Fills in a module change request so that it names both its origin and its target. The origin is
 * written first because the target's section code may be taken from it.
 */
#include "launcher/LauncherModuleId.h"

#include "tools/GlobalesFunctions.h"

#include <cmath>

namespace launcher {

void completeLauncherRequest(engine::ModuleCallerParameter& request, const platform::Record& identity,
                             const std::string& projetNumStr) {
    auto text = [&](const char* key) -> std::optional<std::string> {
        auto v = identity.get(key);
        if (v.isAbsent() || v.isNull()) return std::nullopt;
        return v.toText();
    };
    request.fromId = text("id");
    request.fromCodeRub = text("rubriqueCode");
    const double num = identity.get("moduleNum").toNumber(-1);
    // A NaN or infinite number becomes -1, since converting it to an integer is undefined; a
    // fraction is cut, so 3.7 gives 3.
    request.fromNumMod = std::isfinite(num) ? static_cast<std::int32_t>(num) : -1;
    if (!request.id || request.id->empty()) {
        if (!request.codeRub || request.codeRub->empty()) request.codeRub = request.fromCodeRub.value_or("");
        // Section "abc", project "012" and module 4 give "abc012_04".
        request.id = *request.codeRub + projetNumStr + "_" + tools::GlobalesFunctions::gimme2digits(request.numMod);
    } else {
        // Replaces any section code the request carried, so it cannot disagree with the id.
        request.codeRub = request.id->substr(0, 3);
    }
    request.set("type", platform::Value("swf"));
}

} // namespace launcher
