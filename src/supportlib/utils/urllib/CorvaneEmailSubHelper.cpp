/*
 * Builds the newsletter subscription address from a parameter set. getStringFor first checks the
 * base, then the fields, and only then joins the upper-cased, percent-encoded values. productCode
 * turns the appId into the leading code, and masked prepares the form that goes to the trace, so
 * the full address leaves only as the return value.
 */
#include "supportlib/utils/urllib/BaseCorvaneHelper.h"

#include "platform/core/runtime/Trace.h"
#include "supportlib/utils/UrlEncoding.h"
#include "supportlib/utils/urllib/ProjectsAppIDs.h"
#include "supportlib/utils/urllib/UrlSettings.h"

#include <algorithm>
#include <cctype>

namespace supportlib {

namespace {
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

CorvaneEmailSubHelper::CorvaneEmailSubHelper(std::string baseUrl) : BASE_URL(std::move(baseUrl)) {}

// The match is exact and case-sensitive, so it runs on the raw appId, before any upper-casing.
std::string CorvaneEmailSubHelper::productCode(const std::string& appId) {
    const auto& ids = ProjectsAppIDs::zirvelk();
    if (std::find(ids.begin(), ids.end(), appId) != ids.end()) return VERBEL_ZIR_VELK;
    return UrlSettings::DEFAULT_PRODUCT_CODE;
}

std::optional<std::string> CorvaneEmailSubHelper::getStringFor(const IUrlLibParams& p) const {
    // The address carries a personal e-mail address: it goes out encrypted or not at all.
    if (!UrlSettings::isBaseAddress(BASE_URL)) {
        platform::trace("ERROR newsletter: the base address \"" + BASE_URL +
                        "\" is not an https address ending with \"/\"; no subscription address");
        return std::nullopt;
    }
    // The typed values and optionals are dereferenced below, so one missing field must end here
    // with no address.
    if (p.userEmail().empty() || !p.appId() || !p.os() || !p.deviceType() || !p.deviceLang() || !p.appLang() ||
        !p.purchaseVersion())
        return std::nullopt;
    auto field = [](const std::string& s) { return percentEncodeSegment(upper(s)); };
    // Only the e-mail is closed by a "/"; the fields after it run together, so their order is part
    // of the format.
    std::string address = BASE_URL + percentEncodeSegment(upper(p.userEmail()), "@") + "/" +
                          field(productCode(*p.appId())) + field(p.os()->value()) + field(p.deviceType()->value()) +
                          field(*p.deviceLang()) + field(*p.appLang()) + field(p.purchaseVersion()->value()) +
                          BASE_EXTENSION;
    platform::trace("newsletter subscription address: " + masked(address));
    return address;
}

std::string CorvaneEmailSubHelper::masked(const std::string& address) const {
    // What does not begin with the base is hidden whole. Otherwise the text between the base and
    // the next "/" (the e-mail) becomes "***" and the joined fields stay readable.
    if (address.compare(0, BASE_URL.size(), BASE_URL) != 0) return "***";
    auto slash = address.find('/', BASE_URL.size());
    if (slash == std::string::npos) return BASE_URL + "***";
    return BASE_URL + "***" + address.substr(slash);
}

} // namespace supportlib
