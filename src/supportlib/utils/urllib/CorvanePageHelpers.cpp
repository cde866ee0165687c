#include "supportlib/utils/urllib/BaseCorvaneHelper.h"

#include "supportlib/utils/urllib/UrlSettings.h"

#include <map>

namespace supportlib {

std::string CorvaneOtherAppsHelper::folderFor(const std::string& appLang) {
    static const std::map<std::string, std::string> folders{{"FR", "fr/"}, {"EN", "en/"}, {"DE", "all/"},
                                                            {"ES", "es/"}, {"PT", "pt/"}, {"KO", "ko/"}};
    auto it = folders.find(appLang);
    return it == folders.end() ? "en/" : it->second;
}

std::optional<std::string> CorvaneOtherAppsHelper::getStringFor(const IUrlLibParams& params) const {
    return std::string(UrlSettings::OTHER_APPS_BASE_URL) + "nos-apps/" + folderFor(params.appLang().value_or(""));
}

std::optional<std::string> CorvaneSupportPageUrlHelper::getStringFor(const IUrlLibParams& params) const {
    (void)params;
    return std::string(UrlSettings::SUPPORT_PAGE_URL);
}

} // namespace supportlib
