/*
 * Guards a parameter set and hands it to one address builder per kind of address. init validates
 * the set and opens the gate that build checks; each builder is made on first use and kept until
 * dispose.
 */
#include "supportlib/utils/urllib/CorvaneUrlLib.h"

namespace supportlib {

CorvaneUrlLib::CorvaneUrlLib(const IUrlLibParamsPtr& params, UrlBases bases) : _bases(std::move(bases)) {
    if (params) init(params);
}

CorvaneUrlLib& CorvaneUrlLib::init(const IUrlLibParamsPtr& params) {
    // Stored before the test, so after a throw params() returns the refused set while build still
    // gives nothing.
    _params = params;
    _valid = params && params->isValid();
    if (!_valid) throw std::invalid_argument(INVALID_PARAMS);
    return *this;
}

void CorvaneUrlLib::setParams(const IUrlLibParamsPtr& params) {
    // Sets are compared by pointer, so handing in the same object keeps its validated state.
    if (params == _params) return;
    _params = params;
    _valid = false;
}

void CorvaneUrlLib::dispose() {
    for (auto* slot : {&_emailSub, &_otherApps, &_supportPage}) {
        if (*slot) (*slot)->dispose();
        slot->reset();
    }
}

template <class Helper, class... Args>
std::optional<std::string> CorvaneUrlLib::build(std::unique_ptr<BaseCorvaneHelper>& slot, const Args&... args) {
    if (!_valid || !_params) return std::nullopt;
    // The arguments count only when the slot is empty; a later call reuses the builder.
    if (!slot) slot = std::make_unique<Helper>(args...);
    return slot->getStringFor(*_params);
}

std::optional<std::string> CorvaneUrlLib::registerEmailUrl() {
    return build<CorvaneEmailSubHelper>(_emailSub, _bases.newsletter);
}
std::optional<std::string> CorvaneUrlLib::otherAppsUrl() {
    return build<CorvaneOtherAppsHelper>(_otherApps, _bases.otherApps);
}
std::optional<std::string> CorvaneUrlLib::supportPage() { return build<CorvaneSupportPageUrlHelper>(_supportPage); }

} // namespace supportlib
