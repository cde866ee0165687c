/*
 * Answers which context is the host, which runtime an engine plays in, and how one context is
 * copied into another. A root is marked by a flag instead of a pointer to itself, because a shared
 * pointer to itself would keep it alive forever. Copying carries the runtime along at each level,
 * and the runtime lookup relies on that.
 */
#include "engine/Context.h"

#include "engine/errors/GameEngineError.h"
#include "engine/typeargument/ModuleCallerParameter.h"

#include <set>

namespace engine {

std::shared_ptr<Context> Context::hostContext() const {
    if (_isOwnHost) return std::const_pointer_cast<Context>(std::static_pointer_cast<const Context>(shared_from_this()));
    return _hostContext;
}

void Context::makeRoot() {
    _isOwnHost = true;
    _hostContext.reset();
}

void Context::setHostContext(const std::shared_ptr<Context>& context) {
    if (context.get() == this) {
        makeRoot();
        return;
    }
    _isOwnHost = false;
    _hostContext = context;
}

namespace {
// The host-context chain is walked with the contexts already copied, so a
// chain that loops back stops instead of recursing forever.
void copyContext(Context& target, const Context& source, std::set<const Context*>& seen) {
    // Marked before the recursion, so a chain A to B to A copies A and B once and stops there. A
    // root source returns itself as host and skips the block below, which leaves the target's host
    // as it was.
    seen.insert(&source);
    auto sourceHost = source.hostContext();
    if (sourceHost && sourceHost.get() != &source && !seen.count(sourceHost.get())) {
        auto copy = std::make_shared<Context>();
        copyContext(*copy, *sourceHost, seen);
        target.setHostContext(copy);
    }
    target.type = source.type;
    target.path = source.path;
    target.urlParameters = source.urlParameters;
    target.initParams = source.initParams;
    target.data = source.data;
    target.shareRuntime(source);
    if (source.externConfig) {
        target.externConfig = std::make_shared<HostConfig>();
        target.externConfig->fromObj(*source.externConfig);
    }
}
} // namespace

void Context::fromObj(const Context& source) {
    std::set<const Context*> seen;
    copyContext(*this, source, seen);
}

platform::Runtime& Context::runtime() const {
    if (_runtime) return *_runtime;
    // Looks one level up only and does not climb further, so a host copy must carry the runtime
    // itself.
    if (!_isOwnHost && _hostContext && _hostContext->_runtime) return *_hostContext->_runtime;
    throw GameEngineError("the engine's context was handed no runtime by its host");
}

std::shared_ptr<ModuleCallerParameter> Context::callerParameters() const {
    if (!initParams) return nullptr;
    return initParams->get("callerParameters").objectAs<ModuleCallerParameter>();
}

} // namespace engine
