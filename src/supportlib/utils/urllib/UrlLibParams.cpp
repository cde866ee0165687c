/*
 * Validates and normalises the parameter set in place, so that the address builders can read its
 * fields without further checks on the languages. The helpers cut a locale name to an upper-case
 * prefix and test the result.
 */
#include "supportlib/utils/urllib/UrlLibParams.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <algorithm>
#include <cctype>

namespace supportlib {

namespace {

// "fr_FR" gives "FR"; a shorter text is kept at its length, so "C" stays "C" and an empty one
// stays empty.
std::string upperPrefix(const std::string& s) {
    std::string out = s.substr(0, 2);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool twoLetters(const std::string& s) {
    return s.size() == 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool known(const std::string& lang) {
    return std::find(UrlLibParams::LANGUAGES.begin(), UrlLibParams::LANGUAGES.end(), lang) !=
           UrlLibParams::LANGUAGES.end();
}

} // namespace

bool UrlLibParams::isValid() {
    // Filled in before the completeness test, so an unset appId alone does not fail the set.
    if (!_appId) _appId = _platformAppId;
    if (!_editeur || !_appId || !_os || !_osVersion || !_deviceType || !_purchaseVersion || !_market || !_deviceLang ||
        !_appLang)
        return false;
    _appLang = upperPrefix(*_appLang);
    // The address joins its fields without separators: a language of any
    // other length would shift every field after it.
    std::string device = upperPrefix(*_deviceLang);
    _deviceLang = twoLetters(device) ? device : "EN";
    if (!known(*_appLang)) return false;
    // An unlisted device language such as "NL" is still two letters and keeps the address layout,
    // so it is only traced.
    if (!known(*_deviceLang)) platform::trace("*** WARNING *** Provided device language is unusual : " + *_deviceLang);
    return true;
}

} // namespace supportlib
