/*
 * Gives the addresses of two web pages. The other-apps page depends on the app language, which
 * folderFor turns into a folder under a checked base; the support page is one constant, whatever
 * the parameters.
 */
#include "supportlib/utils/urllib/BaseCorvaneHelper.h"

#include "platform/core/runtime/Trace.h"
#include "supportlib/utils/urllib/UrlSettings.h"

#include <map>

namespace supportlib {

std::string CorvaneOtherAppsHelper::folderFor(const std::string& appLang) {
    static const std::map<std::string, std::string> folders{{"FR", "fr/"}, {"EN", "en/"}, {"DE", "all/"},
                                                            {"ES", "es/"}, {"PT", "pt/"}, {"KO", "ko/"}};
    // Keys are upper-case, the form UrlLibParams::isValid leaves in appLang. A language without an
    // entry falls back to "en/": "IT" passes validation but has no folder here, and an unset
    // appLang ends the same way.
    auto it = folders.find(appLang);
    return it == folders.end() ? "en/" : it->second;
}

std::optional<std::string> CorvaneOtherAppsHelper::getStringFor(const IUrlLibParams& params) const {
    // The page is shown in the app: it comes over TLS or not at all.
    if (!UrlSettings::isBaseAddress(BASE_URL)) {
        platform::trace("ERROR other-apps page: the base address \"" + BASE_URL +
                        "\" is not an https address ending with \"/\"; no page address");
        return std::nullopt;
    }
    return BASE_URL + "nos-apps/" + folderFor(params.appLang().value_or(""));
}

std::optional<std::string> CorvaneSupportPageUrlHelper::getStringFor(const IUrlLibParams& params) const {
    (void)params;
    return std::string(UrlSettings::SUPPORT_PAGE_URL);
}

} // namespace supportlib
