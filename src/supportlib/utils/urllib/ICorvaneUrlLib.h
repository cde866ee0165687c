/*
 * Declares the contract for obtaining the app's outside addresses: a parameter set goes in through
 * init or setParams, and each address comes back as an optional that callers must test before use.
 */
#pragma once
#include "supportlib/utils/urllib/IUrlLibParams.h"

#include <memory>
#include <optional>
#include <string>

namespace supportlib {

// The addresses through which the app reaches the outside world.
class ICorvaneUrlLib {
public:
    virtual ~ICorvaneUrlLib() = default;
    // Returns the library itself, so a call can be chained onto it.
    virtual ICorvaneUrlLib& init(const IUrlLibParamsPtr& params) = 0;
    virtual void dispose() = 0;
    virtual std::optional<std::string> registerEmailUrl() = 0;
    virtual const IUrlLibParamsPtr& params() const = 0;
    virtual void setParams(const IUrlLibParamsPtr& params) = 0;
    virtual std::optional<std::string> otherAppsUrl() = 0;
    virtual std::optional<std::string> supportPage() = 0;
};

using ICorvaneUrlLibPtr = std::shared_ptr<ICorvaneUrlLib>;

} // namespace supportlib
