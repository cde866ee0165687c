/*
 * Turns the runtime's device profile into the parameter sets of the URL library and the parental
 * gate. initCorvaneLib() makes sure a stage is held, then runs initUrls() and initParentalGate(),
 * whose caught exceptions end up in the runtime's diagnostics. The application id and its language
 * are static, so they are shared by every runtime of the process until forgetHeldValues() clears
 * them.
 */
#include "supportlib/configuration/CorvaneLibProjectConfig.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/appdata/StringBundle.h"
#include "supportlib/context/ICorvaneContext.h"
#include "supportlib/parentalgate/ParentalGateParams.h"
#include "supportlib/utils/MobileUtils.h"
#include "supportlib/utils/urllib/UrlLibParams.h"

#include <cctype>

namespace supportlib {

using namespace platform;

namespace {

// An index past the end counts as no match, so callers can probe without checking the length. The
// cast matters because isdigit is undefined for negative char values.
bool digitAt(const std::string& s, std::size_t i) { return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); }
bool lowerAt(const std::string& s, std::size_t i) { return i < s.size() && s[i] >= 'a' && s[i] <= 'z'; }

// The OS code the newsletter service is told: the profile's own platform.
std::shared_ptr<OsType> osTypeOfDevice(const DeviceProfile& device) {
    std::string os = MobileUtils::os(device);
    if (os == MobileUtils::ANDROID) return std::make_shared<OsType>(OsType::ANDROID);
    if (os == MobileUtils::IOS) return std::make_shared<OsType>(OsType::IOS);
    // Any other system is passed on under the name MobileUtils gives it.
    return std::make_shared<OsType>(os);
}

} // namespace

std::optional<std::string> editionLanguageOf(const std::string& id) {
    static const std::string stem = "recit";
    // A failed match resumes one character further on, so a later "recit" in the id can still
    // match. For "app.recit122fr.complete", at is 4, the digits start at 9, the letters at 12 and
    // the dot is at 14, which gives "fr".
    for (auto at = id.find(stem); at != std::string::npos; at = id.find(stem, at + 1)) {
        std::size_t i = at + stem.size();
        if (!digitAt(id, i) || !digitAt(id, i + 1) || !digitAt(id, i + 2)) continue;
        i += 3;
        if (!lowerAt(id, i) || !lowerAt(id, i + 1) || i + 2 >= id.size() || id[i + 2] != '.') continue;
        std::string rest = id.substr(i + 3);
        // rfind with position 0 is a prefix test: text after "complete" or "light" is accepted.
        if (rest.rfind("complete", 0) == 0 || rest.rfind("light", 0) == 0) return id.substr(i, 2);
    }
    return std::nullopt;
}

const std::string& CorvaneLibProjectConfig::appID(const Runtime& runtime) {
    if (!_appID) _appID = runtime.deviceProfile().applicationId;
    return *_appID;
}

std::string CorvaneLibProjectConfig::cleanAppID(const Runtime& runtime) {
    const std::string& id = appID(runtime);
    // Without ".debug", find returns npos and substr keeps the whole id.
    return id.substr(0, id.find(".debug"));
}

std::optional<std::string> CorvaneLibProjectConfig::appLocale(const Runtime& runtime) {
    // An id with no language leaves the member empty, so the next call searches again.
    if (!_appLocale) _appLocale = editionLanguageOf(appID(runtime));
    return _appLocale;
}

void CorvaneLibProjectConfig::forgetHeldValues() {
    _appID.reset();
    _appLocale.reset();
}

bool CorvaneLibProjectConfig::initCorvaneLib(Runtime& runtime, const StagePtr& stage) {
    // A stage that is already held wins over the argument, and the gate is then built on the held
    // one.
    if (!MobileUtils::stage()) MobileUtils::setStage(stage);
    bool urlsReady = true;
    try {
        initUrls(runtime);
    } catch (const std::exception& e) {
        runtime.diagnostics().report("initCorvaneLib", e.what());
        urlsReady = false;
    }
    initParentalGate(runtime);
    return urlsReady;
}

void CorvaneLibProjectConfig::initUrls(Runtime& runtime) {
    const DeviceProfile& device = runtime.deviceProfile();
    auto params = std::make_shared<UrlLibParams>(device.applicationId);
    params->setAppId(cleanAppID(runtime));
    params->setEditeur(std::make_shared<EditeurType>(EditeurType::VERBEL));
    // Everything that is not iOS, desktop included, counts as Google Play.
    params->setMarket(std::make_shared<MarketType>(MobileUtils::isIOS(device) ? MarketType::APPLE_APP_STORE
                                                                        : MarketType::GOOGLE_PLAY));
    params->setPurchaseVersion(std::make_shared<PurchaseVersionType>(PurchaseVersionType::FULL));
    params->setAppLang(std::string("en_US"));
    params->setDeviceLang(device.language);
    params->setDeviceType(std::make_shared<DeviceType>(MobileUtils::isTablet(device) ? DeviceType::TABLET : DeviceType::PHONE));
    params->setOs(osTypeOfDevice(device));
    params->setOsVersion(device.version);
    // urlLib() creates the default library if none is set, so a replacement has to be installed
    // before this call to receive the parameters.
    _corvane(runtime)->urlLib()->init(params);
}

void CorvaneLibProjectConfig::initParentalGate(Runtime& runtime) {
    std::optional<std::string> message;
    try {
        // If loading or lookup throws, message stays unset and the gate is still set up, showing
        // an empty text.
        message = StringBundle::load(runtime.files(), BUNDLE, BUNDLE_LOCALE).getString("parental_gate_message");
    } catch (const std::exception& e) {
        runtime.diagnostics().report("initParentalGate", e.what());
    }
    auto params = std::make_shared<ParentalGateParams>(MobileUtils::stage(), message, PARENTAL_GATE_DURATION);
    params->setEnabledOnAndroid(true);
    _corvane(runtime)->parentalGate()->init(params);
}

} // namespace supportlib
