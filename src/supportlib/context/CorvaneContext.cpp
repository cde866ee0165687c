/*
 * Keeps one support-library context in each runtime's session and fills its service slots on
 * demand. _corvane() finds or creates the context there.
 */
#include "supportlib/context/CorvaneContext.h"

#include "platform/core/runtime/Runtime.h"
#include "supportlib/parentalgate/ParentalGate.h"
#include "supportlib/utils/urllib/CorvaneUrlLib.h"

namespace supportlib {

namespace {
struct SessionContext {
    ICorvaneContextPtr context;
};
} // namespace

const ICorvaneContextPtr& _corvane(platform::Runtime& runtime) {
    return runtime.session()
        .state<SessionContext>([&runtime] {
            return std::make_shared<SessionContext>(SessionContext{std::make_shared<CorvaneContext>(runtime)});
        })
        .context;
}

void CorvaneContext::dispose() {
    // Tests the members, not the getters, which would create a service just to dispose of it.
    if (_urlLib) _urlLib->dispose();
    _urlLib.reset();
    if (_parentalGate) _parentalGate->dispose();
    _parentalGate.reset();
}

const ICorvaneUrlLibPtr& CorvaneContext::urlLib() {
    // A library given to setUrlLib() already fills the slot, so no default is made.
    if (!_urlLib) _urlLib = std::make_shared<CorvaneUrlLib>();
    return _urlLib;
}

const IParentalGatePtr& CorvaneContext::parentalGate() {
    if (!_parentalGate) _parentalGate = std::make_shared<ParentalGate>(_runtime);
    return _parentalGate;
}

} // namespace supportlib
