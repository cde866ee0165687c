#pragma once
#include "supportlib/context/ICorvaneContext.h"

namespace supportlib {

// Each service is created at its first read (a URL library without a
// parameter set, a default gate) and held until dispose.
class CorvaneContext : public ICorvaneContext {
public:
    // The services of a run in `runtime`.
    explicit CorvaneContext(platform::Runtime& runtime) : _runtime(runtime) {}
    // Disposes of both services and drops them; the next reads make new ones.
    void dispose() override;
    const ICorvaneUrlLibPtr& urlLib() override;
    void setUrlLib(const ICorvaneUrlLibPtr& lib) override {
        if (lib != _urlLib) _urlLib = lib;
    }
    const IParentalGatePtr& parentalGate() override;
    void setParentalGate(const IParentalGatePtr& gate) {
        if (gate != _parentalGate) _parentalGate = gate;
    }

private:
    // Not owned: the runtime's session holds this context.
    platform::Runtime& _runtime;
    ICorvaneUrlLibPtr _urlLib;
    IParentalGatePtr _parentalGate;
};

} // namespace supportlib
