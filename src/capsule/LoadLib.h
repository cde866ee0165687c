#pragma once
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/values/Object.h"
#include "platform/core/values/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class ClassRegistry;
class MovieLoader;
} // namespace platform

namespace platform {
class Runtime;
}

namespace capsule {

// Makes sure a class is in the class registry before its caller goes on.
// When it is there, the callback runs at once, inside create(); otherwise
// the library movie is loaded into the registry (a movie is data: its
// symbols join the registry, no code is ever loaded) and the callback runs on
// its completion. A load that fails is traced and reported to `failed`.
class LoadLib : public platform::Object {
    struct Passkey {};

public:
    // The qualified name of the engine class, always registered in the app.
    static constexpr const char* ENGINE_CLASS = "com.verbelhaus.engine.Engine";

    // An absent class name always loads the movie.
    using Failure = std::function<void(const std::string& message)>;
    static std::shared_ptr<LoadLib> create(platform::Runtime& runtime, std::optional<std::string> classPath,
                                           std::string swfPath,
                                           std::function<void()> callback = nullptr,
                                           platform::Record params = {}, Failure failed = nullptr);
    LoadLib(Passkey, platform::Runtime& runtime, std::optional<std::string> classPath, std::string swfPath, std::function<void()> callback,
            platform::Record params, Failure failed);

    // A loaded library stays in the registry, and a load under way goes on;
    // only the record is let go.
    void destroy() { _params = {}; }

    // The loader of the library movie; null when no load was needed.
    const std::shared_ptr<platform::MovieLoader>& loader() const { return _loader; }

    std::string toString() const override { return "[object LoadLib]"; }

private:
    void init();
    void libLoaded();
    void libInitialised();
    void loadLib(const std::string& path);
    void loaderAddListeners();
    void loaderRemoveListeners();

    platform::Runtime& _runtime;
    std::string _swfPath;
    std::optional<std::string> _classPath;
    std::function<void()> _callback;
    Failure _failed;
    std::shared_ptr<platform::MovieLoader> _loader;
    platform::Record _params;
    std::vector<std::pair<std::string, platform::EventHandler>> _handlers;
};

using LoadLibPtr = std::shared_ptr<LoadLib>;

// Registers the engine class by name: the engine is compiled in, so the
// registry's entry is what tells a capsule that no library movie is needed.
// The entry only marks its presence; engines are made with Engine::create.
void registerEngineClass(platform::ClassRegistry& registry);

} // namespace capsule
