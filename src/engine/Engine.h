#pragma once
#include "engine/Context.h"
#include "engine/config/Config.h"
#include "engine/errors/GameEngineError.h"
#include "engine/medias/Media.h"
#include "platform/Stage.h"
#include "platform/Value.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class EngineInit;
class HostContainer;
class MediaImage;
class MediaSwf;
class MediaVideo;

// The one object through which a host, a module capsule or the control pad
// reaches its engine. Made with a ready callback and a Context; start-up
// (EngineInit) fills its Config and calls back once the data file and media
// are loaded and the layers exist.
class Engine : public platform::Object {
    struct Passkey {};

public:
    using ReadyCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const GameEngineError&)>;

    // Builds the engine and starts it. `onError` hears why start-up stopped
    // (a missing or ill-formed configuration document); the ready callback
    // then never comes.
    static std::shared_ptr<Engine> create(ReadyCallback callback, ContextPtr context, ErrorCallback onError = nullptr);
    Engine(Passkey, ReadyCallback callback, ContextPtr context, ErrorCallback onError);
    ~Engine() override;

    // Stops start-up if it still runs and destroys every medium (movies are
    // unloaded); nothing of this engine calls back afterwards.
    void destroy();

    // One log entry: the values' texts joined by commas.
    template <class... A>
    void log(const A&... values) { logValues(platform::List{platform::Value(values)...}); }
    void logValues(const platform::List& values);
    // Writes the whole log to the trace output.
    void logsTrace() const;

    const ConfigPtr& config() const { return _config; }
    // The application object's host facade.
    std::shared_ptr<HostContainer> host() const;
    platform::ObjectPtr pad() const;
    platform::DisplayObjectPtr menu() const;
    // The context's initParams.changeModuleCallerParams, or null.
    platform::Value changeModuleCallerParams() const;

    bool fullscreen() const;
    void setFullscreen(bool on);
    // -1 restores the stage rate of the moment this engine was built.
    void setFrameRate(double fps = -1);

    // The medium of the record's `id`. When the store lacks it and the record
    // has a `type`, the record declares it. `initIfNotReady` true loads a
    // medium that is not ready; `callback` (a function value) receives the
    // medium, or null, at once or after that load.
    MediaPtr getMedia(platform::Record& options);
    // By short code: "A_" / "I_" / "V_" + module id + "_" + code, written into
    // the record's `id`; null when the medium found is of another kind.
    std::shared_ptr<MediaSwf> getMediaSwf(const std::string& code);
    std::shared_ptr<MediaSwf> getMediaSwf(const std::string& code, platform::Record& options);
    std::shared_ptr<MediaImage> getMediaImage(const std::string& code);
    std::shared_ptr<MediaImage> getMediaImage(const std::string& code, platform::Record& options);
    std::shared_ptr<MediaVideo> getMediaVideo(const std::string& code);
    std::shared_ptr<MediaVideo> getMediaVideo(const std::string& code, platform::Record& options);
    // Destroys and removes the media of that id.
    void destroyMedia(const std::string& id);

    // The stage of the root host object, set as start-up begins.
    std::weak_ptr<platform::Stage> stage;

    std::string toString() const override { return "[object Engine]"; }

private:
    void init();
    std::string mediaIdFor(const char* prefix, const std::string& code) const;

    ReadyCallback _callback;
    ErrorCallback _onError;
    ConfigPtr _config = std::make_shared<Config>();
    std::shared_ptr<EngineInit> _startup;
};

using EnginePtr = std::shared_ptr<Engine>;

} // namespace engine
