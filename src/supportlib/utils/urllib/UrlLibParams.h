#pragma once
#include "supportlib/utils/urllib/IUrlLibParams.h"

#include <array>
#include <string_view>

namespace supportlib {

class UrlLibParams : public IUrlLibParams {
public:
    // The language codes the addresses know.
    static constexpr std::array<std::string_view, 7> LANGUAGES{"FR", "EN", "ES", "DE", "IT", "PT", "KO"};

    // `platformAppId`: the application id of the device profile, which an
    // unset appId becomes.
    explicit UrlLibParams(std::string platformAppId) : _platformAppId(std::move(platformAppId)) {
        init_UrlLibParams();
    }

    const std::string& userEmail() const override { return _userEmail; }
    void setUserEmail(const std::string& v) override { assign(_userEmail, v); }
    // 1. An unset appId becomes the platform's application id (the one given
    //    at construction).
    // 2. Every field but userEmail must be set, else not valid (nothing normalised).
    // 3. appLang is cut to two characters and upper-cased; it must be one of
    //    LANGUAGES.
    // 4. deviceLang becomes two upper-case letters A-Z ("EN" when the system
    //    gives no such language, as the "C" locale); one outside LANGUAGES
    //    is only warned about.
    bool isValid() override;
    const std::optional<std::string>& appId() const override { return _appId; }
    void setAppId(const std::optional<std::string>& v) override { assign(_appId, v); }
    const std::shared_ptr<EditeurType>& editeur() const override { return _editeur; }
    void setEditeur(const std::shared_ptr<EditeurType>& v) override { assign(_editeur, v); }
    const std::shared_ptr<OsType>& os() const override { return _os; }
    void setOs(const std::shared_ptr<OsType>& v) override { assign(_os, v); }
    const std::optional<std::string>& osVersion() const override { return _osVersion; }
    void setOsVersion(const std::optional<std::string>& v) override { assign(_osVersion, v); }
    const std::shared_ptr<DeviceType>& deviceType() const override { return _deviceType; }
    void setDeviceType(const std::shared_ptr<DeviceType>& v) override { assign(_deviceType, v); }
    const std::shared_ptr<PurchaseVersionType>& purchaseVersion() const override { return _purchaseVersion; }
    void setPurchaseVersion(const std::shared_ptr<PurchaseVersionType>& v) override { assign(_purchaseVersion, v); }
    const std::shared_ptr<MarketType>& market() const override { return _market; }
    void setMarket(const std::shared_ptr<MarketType>& v) override { assign(_market, v); }
    const std::optional<std::string>& deviceLang() const override { return _deviceLang; }
    void setDeviceLang(const std::optional<std::string>& v) override { assign(_deviceLang, v); }
    const std::optional<std::string>& appLang() const override { return _appLang; }
    void setAppLang(const std::optional<std::string>& v) override { assign(_appLang, v); }

protected:
    // For variants of the set; does nothing here.
    virtual void init_UrlLibParams() {}

private:
    template <class T>
    static void assign(T& field, const T& v) {
        if (!(field == v)) field = v;
    }

    std::string _userEmail;
    std::string _platformAppId;
    std::optional<std::string> _appId;
    std::shared_ptr<EditeurType> _editeur;
    std::shared_ptr<OsType> _os;
    std::optional<std::string> _osVersion;
    std::shared_ptr<DeviceType> _deviceType;
    std::shared_ptr<PurchaseVersionType> _purchaseVersion;
    std::shared_ptr<MarketType> _market;
    std::optional<std::string> _deviceLang;
    std::optional<std::string> _appLang;
};

using UrlLibParamsPtr = std::shared_ptr<UrlLibParams>;

} // namespace supportlib
