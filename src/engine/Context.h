#pragma once
// Everything under src/engine lives in namespace `engine`.
#include "engine/config/ApplicationObject.h"
#include "engine/config/HostConfig.h"
#include "platform/core/values/Object.h"
#include "platform/core/values/Value.h"

#include <memory>
#include <string>

namespace platform {
class Runtime;
}

namespace engine {

class ModuleCallerParameter;

// What a host hands to an engine. Always made with make_shared (a root
// context refers to itself).
//
// A root context is its own host context. A module context holds an owned
// copy of its host's root context, and that copy has no host context.
class Context : public platform::Object {
public:
    std::string type;
    // Module folder with its trailing slash ("DATA/REC122/REC122_00/"), or
    // the movie address; "" for the in-app host.
    std::string path;
    // Parameters of the movie's address; the in-app host gives an empty record.
    std::shared_ptr<platform::Record> urlParameters;
    // Start parameters; "callerParameters" holds the ModuleCallerParameter of
    // the change that started this engine.
    std::shared_ptr<platform::Record> initParams;
    // Host settings read by this context's engine at start-up.
    std::shared_ptr<HostConfig> externConfig;
    // The application object that owns the engine. Weak: that object owns
    // the engine, which owns this context.
    std::weak_ptr<ApplicationObject> data;

    // The root context: this very context for a root, the owned copy for a
    // module context, null otherwise.
    std::shared_ptr<Context> hostContext() const;
    // Makes this context its own host context.
    void makeRoot();
    // Takes `context` as host context (passing this context makes it a root).
    void setHostContext(const std::shared_ptr<Context>& context);

    // Copies `source`: its host context deeply (unless it is the source itself
    // or null, then this one's is left alone), its settings into a new
    // HostConfig, everything else by reference.
    void fromObj(const Context& source);

    // The runtime the engine plays in, handed down by the host: this
    // context's own, else its host context's. Throws when none was handed.
    platform::Runtime& runtime() const;
    bool hasRuntime() const { return _runtime || (!_isOwnHost && _hostContext && _hostContext->_runtime); }
    void setRuntime(platform::Runtime& runtime) { _runtime = &runtime; }
    // Takes the runtime `other` was handed, if any (copies of a context).
    void shareRuntime(const Context& other) {
        if (other._runtime) _runtime = other._runtime;
    }

    // initParams.callerParameters when it is a ModuleCallerParameter, else null.
    std::shared_ptr<ModuleCallerParameter> callerParameters() const;

    std::string toString() const override { return "[object Context]"; }

private:
    bool _isOwnHost = false;
    // Not owned: the runtime outlives every display tree and engine in it.
    platform::Runtime* _runtime = nullptr;
    std::shared_ptr<Context> _hostContext;
};

using ContextPtr = std::shared_ptr<Context>;

} // namespace engine
