#pragma once
#include "supportlib/parentalgate/IParentalGate.h"
#include "supportlib/utils/urllib/ICorvaneUrlLib.h"

#include <memory>

namespace platform {
class Runtime;
}

namespace supportlib {

// The support library's services for one run: the URL library and the
// parental gate.
class ICorvaneContext {
public:
    virtual ~ICorvaneContext() = default;
    virtual void dispose() = 0;
    virtual const ICorvaneUrlLibPtr& urlLib() = 0;
    // The URL library the run uses from now on (one made with other base
    // addresses than the build's, say), in place of the default one.
    virtual void setUrlLib(const ICorvaneUrlLibPtr& lib) = 0;
    virtual const IParentalGatePtr& parentalGate() = 0;
};

using ICorvaneContextPtr = std::shared_ptr<ICorvaneContext>;

// The run's context (the runtime's session holds it), created at the first call.
const ICorvaneContextPtr& _corvane(platform::Runtime& runtime);

} // namespace supportlib
