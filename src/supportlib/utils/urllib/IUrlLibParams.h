#pragma once
#include "supportlib/utils/types/TypedValues.h"

#include <memory>
#include <optional>
#include <string>

namespace supportlib {

// The parameter set from which the URL library builds its addresses. A field
// that is not set is none (texts) or null (typed values).
class IUrlLibParams {
public:
    virtual ~IUrlLibParams() = default;

    virtual const std::string& userEmail() const = 0;
    virtual void setUserEmail(const std::string& v) = 0;
    // The validity test, which also normalises the set (see UrlLibParams).
    virtual bool isValid() = 0;
    virtual const std::optional<std::string>& appId() const = 0;
    virtual void setAppId(const std::optional<std::string>& v) = 0;
    virtual const std::shared_ptr<EditeurType>& editeur() const = 0;
    virtual void setEditeur(const std::shared_ptr<EditeurType>& v) = 0;
    virtual const std::shared_ptr<OsType>& os() const = 0;
    virtual void setOs(const std::shared_ptr<OsType>& v) = 0;
    virtual const std::optional<std::string>& osVersion() const = 0;
    virtual void setOsVersion(const std::optional<std::string>& v) = 0;
    virtual const std::shared_ptr<DeviceType>& deviceType() const = 0;
    virtual void setDeviceType(const std::shared_ptr<DeviceType>& v) = 0;
    virtual const std::shared_ptr<PurchaseVersionType>& purchaseVersion() const = 0;
    virtual void setPurchaseVersion(const std::shared_ptr<PurchaseVersionType>& v) = 0;
    virtual const std::shared_ptr<MarketType>& market() const = 0;
    virtual void setMarket(const std::shared_ptr<MarketType>& v) = 0;
    virtual const std::optional<std::string>& deviceLang() const = 0;
    virtual void setDeviceLang(const std::optional<std::string>& v) = 0;
    virtual const std::optional<std::string>& appLang() const = 0;
    virtual void setAppLang(const std::optional<std::string>& v) = 0;
};

using IUrlLibParamsPtr = std::shared_ptr<IUrlLibParams>;

} // namespace supportlib
