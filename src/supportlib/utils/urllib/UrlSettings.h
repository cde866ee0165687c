#pragma once
// The addresses and identifiers this build of the app uses.
namespace supportlib::UrlSettings {

// The newsletter service: the subscription address is built under it.
constexpr const char* NEWSLETTER_BASE_URL = "https://newsletter.verbel-editions.example/subscribe/";
// The other-apps web site: "nos-apps/" and a language folder follow.
constexpr const char* OTHER_APPS_BASE_URL = "https://apps.verbel-editions.example/";
constexpr const char* SUPPORT_PAGE_URL = "https://support.verbel-editions.example/";
// The maker's prefix of every store identifier of the group's apps.
constexpr const char* APP_ID_PREFIX = "fr.verbel";
// The newsletter product code of identifiers that are not in the table.
constexpr const char* DEFAULT_PRODUCT_CODE = "APPVERBEL";

} // namespace supportlib::UrlSettings
