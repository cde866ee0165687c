/*
 * Supplies the base addresses, which the build can override by defining the macros, and the test
 * the address builders apply before using a base.
 */
#include "supportlib/utils/urllib/UrlSettings.h"

// The publisher's services: build settings (CMake's cache strings).
#ifndef VERBEL_NEWSLETTER_URL
#define VERBEL_NEWSLETTER_URL "https://newsletter.verbel-editions.example/subscribe/"
#endif
#ifndef VERBEL_OTHER_APPS_URL
#define VERBEL_OTHER_APPS_URL "https://apps.verbel-editions.example/"
#endif

namespace supportlib::UrlSettings {

const char* const NEWSLETTER_BASE_URL = VERBEL_NEWSLETTER_URL;
const char* const OTHER_APPS_BASE_URL = VERBEL_OTHER_APPS_URL;

bool isBaseAddress(std::string_view base) {
    constexpr std::string_view https = "https://";
    return base.size() > https.size() && base.starts_with(https) && base.back() == '/';
}

} // namespace supportlib::UrlSettings
