#pragma once
#include "engine/errors/GameEngineError.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/values/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Config;
class Engine;
class LoadConfigXML;
class LoadFonts;
class LoadMedias;
class LoadTextes;
struct DataFileResult;

// Turns a new engine into a ready one: fills its Config from the context,
// reads the configuration document (the application object's configXMLPath,
// else the module folder's pointer file and the data file it names), the host
// settings, then runs the load commands for styles, fonts, texts and media,
// builds the six layers and the subtitle band, lists the texts and calls the
// ready callback once.
//
// A configuration document that is missing or not well-formed stops start-up
// with GameEngineError: it is traced, reported (the runtime's diagnostics) and
// handed to the error callback; the ready callback then never comes. The
// start-up holds its engine weakly: an engine gone stops it.
class EngineInit : public platform::Object {
public:
    using Callback = std::function<void()>;
    using ErrorCallback = std::function<void(const GameEngineError&)>;

    // Names of the layers, bottom to top.
    static constexpr const char* LAYERS[] = {"background", "content", "menu", "subtitles", "load_anim", "top"};

    EngineInit(Callback callback, const std::shared_ptr<Engine>& engine, ErrorCallback onError = nullptr);

    // Runs the steps up to the first file read; the rest follows from
    // completions and frames.
    void start();
    // Continues after the configuration step (handed to onConfigLoaded).
    void onConfigXMLLoadedCallback();
    // Calls the ready callback (handed to onEngineInitialized).
    void onEngineInitialized();

    void destroy() {}
    bool failed() const { return _failed; }

    std::string toString() const override { return "[object EngineInit]"; }

private:
    void stepTrace(const std::string& step) const;
    // Runs one step, turning any error into a stop of start-up.
    void guarded(const std::function<void()>& step);
    void fail(const GameEngineError& error);
    void readXml(const std::string& path, void (EngineInit::*next)(const DataFileResult&));
    void onPointerFile(const DataFileResult& result);
    void onConfigFile(const DataFileResult& result);
    void loadStyles();
    void loadFonts();
    void loadTextes();
    void loadMedias();
    void createLayers();

    Callback _callback;
    ErrorCallback _onError;
    std::weak_ptr<Engine> _engine;
    std::shared_ptr<Config> _config;
    double startTimerTime = 0;
    std::shared_ptr<LoadConfigXML> _reader;
    std::shared_ptr<LoadFonts> _fonts;
    std::shared_ptr<LoadTextes> textes;
    std::shared_ptr<LoadMedias> medias;
    platform::EventHandler _textesHandler, _mediasHandler;
    bool _called = false;
    bool _failed = false;
};

using EngineInitPtr = std::shared_ptr<EngineInit>;

} // namespace engine
