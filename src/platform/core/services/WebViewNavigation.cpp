/*
 * Sorts a navigation into loading, opening outside or refusing. follow() acts on the verdict of
 * decide(), which rejects malformed targets first, then compares the sites of target and page, and
 * looks at the scheme last. The comparisons are plain string matches and rely on schemeOf() and
 * siteOf() returning lower-cased text.
 */
#include "platform/core/services/WebViewNavigation.h"

#include "platform/core/services/DeviceServices.h"

#include <array>
#include <cctype>

namespace platform {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for the negative values a plain char can hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Printable ASCII only: no space, control character or byte past 0x7E,
// which a well-formed address carries percent-encoded.
bool isPlainAddress(std::string_view url) {
    if (url.empty() || url.size() > WebViewNavigation::MAX_URL_LENGTH) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F) return false;
    return true;
}

} // namespace

std::string WebViewNavigation::schemeOf(std::string_view url) {
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    }
    return lower(url.substr(0, colon));
}

std::string WebViewNavigation::siteOf(std::string_view url) {
    const std::string scheme = schemeOf(url);
    if (scheme.empty()) return {};
    // Lower-casing keeps the length, so size() + 1 skips the scheme and its colon.
    std::string_view rest = url.substr(scheme.size() + 1);
    if (rest.substr(0, 2) != "//") return {};
    rest.remove_prefix(2);
    const std::size_t end = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, end);
    if (authority.empty()) return {};
    return scheme + "://" + lower(authority);
}

bool WebViewNavigation::isAllowedOutside(std::string_view scheme) {
    static constexpr std::array<std::string_view, 4> kAllowed = {"https", "itms-apps", "itms-appss", "market"};
    for (std::string_view s : kAllowed)
        if (s == scheme) return true;
    return false;
}

WebViewNavigation::Verdict WebViewNavigation::decide(std::string_view pageUrl, std::string_view target) {
    if (!isPlainAddress(target)) return Verdict::Refuse;
    const std::string site = siteOf(target);
    // Addresses without a site give an empty string, and two of those must not count as the same
    // site. The port is part of the match.
    if (!site.empty() && site == siteOf(pageUrl)) return Verdict::Load;
    return isAllowedOutside(schemeOf(target)) ? Verdict::OpenOutside : Verdict::Refuse;
}

bool WebViewNavigation::follow(DeviceServices& device, std::string_view pageUrl, std::string_view target) {
    switch (decide(pageUrl, target)) {
    case Verdict::Load: return true;
    case Verdict::OpenOutside: device.openURL(std::string(target)); return false;
    case Verdict::Refuse: return false;
    }
    return false;
}

} // namespace platform
