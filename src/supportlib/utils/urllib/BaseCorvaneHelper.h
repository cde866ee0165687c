#pragma once
#include "supportlib/utils/urllib/IUrlLibParams.h"

#include <memory>
#include <optional>
#include <string>

namespace supportlib {

// The base of the address builders: one address from a parameter set.
class BaseCorvaneHelper {
public:
    virtual ~BaseCorvaneHelper() = default;
    // The address, or none when the builder cannot make one (the base never can).
    virtual std::optional<std::string> getStringFor(const IUrlLibParams& params) const {
        (void)params;
        return std::nullopt;
    }
    virtual void dispose() {}
};

// The newsletter subscription address: the upper-cased e-mail address, "/",
// the product code, OS, device type, device language, app language and
// purchase version, then ".json", under the service's base address.
class CorvaneEmailSubHelper : public BaseCorvaneHelper {
public:
    static constexpr const char* VERBEL_ZIR_VELK = "APPZIRVELK";

    // `baseUrl` must be an https address ending with "/"; any other base is
    // refused (traced, and no address is made).
    explicit CorvaneEmailSubHelper(std::string baseUrl);

    // None without an e-mail address, with a refused base, or with a field
    // missing. Every field is percent-encoded; the built address is traced
    // with the e-mail address masked.
    std::optional<std::string> getStringFor(const IUrlLibParams& params) const override;
    // The product code of an application id (exact comparison).
    static std::string productCode(const std::string& appId);
    // `address` (one this builder made) with its e-mail segment as "***".
    std::string masked(const std::string& address) const;

private:
    static constexpr const char* BASE_EXTENSION = ".json";
    std::string BASE_URL;
};

// The other-apps page: the site's base, "nos-apps/" and a language folder.
class CorvaneOtherAppsHelper : public BaseCorvaneHelper {
public:
    // `baseUrl` must be an https address ending with "/"; any other base is
    // refused (traced, and no address is made).
    explicit CorvaneOtherAppsHelper(std::string baseUrl) : BASE_URL(std::move(baseUrl)) {}

    std::optional<std::string> getStringFor(const IUrlLibParams& params) const override;
    // The folder for an app language as the set holds it after validation.
    static std::string folderFor(const std::string& appLang);

private:
    std::string BASE_URL;
};

// The support page: one fixed address.
class CorvaneSupportPageUrlHelper : public BaseCorvaneHelper {
public:
    std::optional<std::string> getStringFor(const IUrlLibParams& params) const override;
};

} // namespace supportlib
