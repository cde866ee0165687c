#pragma once
#include "launcher/HoteAS2LocalConnection.h"
#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/core/values/Object.h"
#include "platform/core/values/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class MovieLoader;
}

namespace launcher {

class CapsuleAlgo;

// The bridge to the legacy host, the host movie of the older module
// generation: it listens on a fresh connection id, loads the legacy host's
// movie with "?lc=" + that id, sends it the launcher's messages and passes
// on what it reports.
//
// It accepts only what it awaits: the ready report once the movie has
// loaded, the init report of the module it was asked to set, the start
// report of the module it was asked to start, the identity answer while an
// identity is asked. Anything else (another module's id, a report nobody
// asked for) is traced and ignored.
class HoteAS2 : public platform::Object {
    struct Passkey {};

public:
    // Relative to the launcher's own folder; the movie extension follows.
    static constexpr const char* HOST_MOVIE = "DATA/HOTE/host_as2/bin/host_as2";

    using Ready = std::function<void()>;
    // The legacy host cannot be loaded: the text names the file.
    using Failed = std::function<void(const std::string& message)>;
    using IdentityCallback = std::function<void(const platform::Record& identity)>;

    // Connects and starts loading the legacy host at once.
    static std::shared_ptr<HoteAS2> create(const std::shared_ptr<CapsuleAlgo>& controller, Ready ready,
                                           Failed failed = nullptr);
    explicit HoteAS2(Passkey) {}

    // Messages to the legacy host.
    void loadModule(const platform::Record& parameters, std::function<void()> callback);
    void moduleStart(std::function<void()> callback = nullptr);
    void getModuleConfig(IdentityCallback callback);
    void setMusicOn(bool on);
    void setSubtitlesOn(bool on);
    void closeModule();
    void sleepModule();
    void wakeModule();
    void getHostConfig();

    // Calls of the legacy host, through the receiver.
    void hostIsInitialized();
    void changeModule(const platform::Value& request);
    void getModuleConfigReturn(const platform::Value& identity);
    void moduleIsInit(const platform::Value& report);
    void moduleIsStart(const platform::Value& report);
    void moduleAnimIsInit(const platform::Value& report);
    void print();

    void addToParent(const platform::ContainerPtr& container);
    void removeFromParent();

    const std::string& connectionId() const { return _connectionId; }
    // The loaded legacy host's movie (its loader), null before it loads.
    const std::shared_ptr<platform::MovieLoader>& legacyHostMovie() const { return _legacyHostMovie; }

    std::string toString() const override { return "[object HoteAS2]"; }

private:
    void start(const std::shared_ptr<CapsuleAlgo>& controller);
    void loaded();
    void loadFailed(const std::string& text);
    // The report's `id`, or none when it carries no record with one.
    static std::optional<std::string> reportId(const platform::Value& report);

    std::weak_ptr<CapsuleAlgo> _controller;
    Ready _ready;
    Failed _failed;
    std::function<void()> _loadCallback; // stored, never called
    IdentityCallback _identityCallback;
    std::shared_ptr<platform::MovieLoader> _loader;
    std::shared_ptr<platform::MovieLoader> _legacyHostMovie;
    std::unique_ptr<HoteAS2LocalConnection> _connection;
    std::string _connectionId;
    platform::EventHandler _initHandler, _completeHandler, _errorHandler;
    bool _hostReady = false;
    // The module the legacy host was asked to set, and to start.
    std::optional<std::string> _awaitedInit, _awaitedStart, _openId;
};

using HoteAS2Ptr = std::shared_ptr<HoteAS2>;

} // namespace launcher
