#pragma once
#include "supportlib/utils/urllib/BaseCorvaneHelper.h"
#include "supportlib/utils/urllib/ICorvaneUrlLib.h"
#include "supportlib/utils/urllib/UrlSettings.h"

#include <memory>
#include <stdexcept>

namespace supportlib {

class CorvaneUrlLib : public ICorvaneUrlLib {
public:
    static constexpr const char* INVALID_PARAMS = "Invalid parameter set, or missing.";

    // The addresses are built under `bases` (the build's settings by default).
    explicit CorvaneUrlLib(const IUrlLibParamsPtr& params = nullptr, UrlBases bases = {});

    // Stores the set (also when it proves invalid) and validates it, which
    // normalises it; std::invalid_argument INVALID_PARAMS when it is missing
    // or not valid.
    CorvaneUrlLib& init(const IUrlLibParamsPtr& params) override;
    // Drops the address builders; the set stays.
    void dispose() override;
    // The addresses; none until a set has passed init (the outside stays
    // closed) and none when the builder cannot make one.
    std::optional<std::string> registerEmailUrl() override;
    std::optional<std::string> otherAppsUrl() override;
    std::optional<std::string> supportPage() override;
    const IUrlLibParamsPtr& params() const override { return _params; }
    // A different set must pass init before addresses are made from it.
    void setParams(const IUrlLibParamsPtr& params) override;

private:
    template <class Helper, class... Args>
    std::optional<std::string> build(std::unique_ptr<BaseCorvaneHelper>& slot, const Args&... args);

    UrlBases _bases;
    IUrlLibParamsPtr _params;
    bool _valid = false;
    std::unique_ptr<BaseCorvaneHelper> _emailSub, _otherApps, _supportPage;
};

} // namespace supportlib
