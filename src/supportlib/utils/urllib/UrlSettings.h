#pragma once
#include <string>
#include <string_view>

// The addresses and identifiers this build of the app uses.
namespace supportlib::UrlSettings {

// The newsletter service: the subscription address is built under it
// (CMake's VERBEL_NEWSLETTER_URL).
extern const char* const NEWSLETTER_BASE_URL;
// The other-apps web site: "nos-apps/" and a language folder follow
// (CMake's VERBEL_OTHER_APPS_URL).
extern const char* const OTHER_APPS_BASE_URL;
constexpr const char* SUPPORT_PAGE_URL = "https://support.verbel-editions.example/";
// The maker's prefix of every store identifier of the group's apps.
constexpr const char* APP_ID_PREFIX = "fr.verbel";
// The newsletter product code of identifiers that are not in the table.
constexpr const char* DEFAULT_PRODUCT_CODE = "APPVERBEL";

// Whether `base` can have addresses built under it: https, ending with "/".
bool isBaseAddress(std::string_view base);

} // namespace supportlib::UrlSettings

namespace supportlib {

// The base addresses the URL library builds under: the build's settings
// unless a run says otherwise (verbel-app's --newsletter-url and
// --other-apps-url, for tests).
struct UrlBases {
    std::string newsletter = UrlSettings::NEWSLETTER_BASE_URL;
    std::string otherApps = UrlSettings::OTHER_APPS_BASE_URL;
};

} // namespace supportlib
