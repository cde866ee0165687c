/*
 * Runs start-up as a chain in which the end of each load step begins the next: XML files, styles,
 * fonts, texts, media, then layers. Steps run inside guarded(), so an exception ends in fail(),
 * which sets _failed and turns later steps into no-ops. Results pass through the shared Config:
 * early steps fill in the paths, the application object and the XML document that later steps
 * read. Callbacks hold this object weakly, so its owner must keep it alive until the ready or the
 * error callback.
 */
#include "engine/init/EngineInit.h"

#include "engine/Context.h"
#include "engine/Engine.h"
#include "engine/HostContainer.h"
#include "engine/config/Config.h"
#include "engine/config/DataFiles.h"
#include "engine/config/HostConfig.h"
#include "engine/init/commands/LoadConfigXML.h"
#include "engine/init/commands/LoadFonts.h"
#include "engine/init/commands/LoadMedias.h"
#include "engine/init/commands/LoadStyles.h"
#include "engine/init/commands/LoadTextes.h"
#include "engine/managers/MediasManager.h"
#include "engine/managers/StyleManager.h"
#include "engine/managers/TexteManager.h"
#include "engine/text/Subtitles.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace engine {

// The engine must not be null, since its config is read at once. Config is shared but the engine
// is held weakly, so start-up does not keep the engine alive and _engine.lock() may later give
// null.
EngineInit::EngineInit(Callback callback, const std::shared_ptr<Engine>& engine, ErrorCallback onError)
    : _callback(std::move(callback)), _onError(std::move(onError)), _engine(engine), _config(engine->config()) {}

// The timer counts milliseconds: with a start at 1000 and a reading of 2500 this traces 1.5. It
// needs a context and a startTimerTime already set by start().
void EngineInit::stepTrace(const std::string& step) const {
    const double seconds = (_config->context->runtime().getTimer() - startTimerTime) / 1000.0;
    platform::trace(step, "TIMER", seconds);
}

// Completions that arrive after a failure are dropped by the _failed test. GameEngineError is
// caught first so that its file and problem survive; another exception keeps only its text. Guards
// may nest: the inner one handles the error, so the outer one does not report it again.
void EngineInit::guarded(const std::function<void()>& step) {
    auto keep = self<EngineInit>(); // the owner may let go of start-up inside a step
    if (_failed) return;
    try {
        step();
    } catch (const GameEngineError& e) {
        fail(e);
    } catch (const std::exception& e) {
        fail(GameEngineError(std::string("engine start-up failed: ") + e.what()));
    }
}

// The flag is set before anything is reported, so a step entered again from the diagnostics or the
// error callback does nothing.
void EngineInit::fail(const GameEngineError& error) {
    _failed = true;
    // An engine handed no context or no runtime has nowhere to report to;
    // its owner still hears the failure.
    if (_config->context && _config->context->hasRuntime())
        _config->context->runtime().diagnostics().report(
            {GameEngineError::NAME, error.what(), error.file(), error.problem()});
    if (_onError) _onError(error);
}

void EngineInit::start() {
    guarded([this] {
        auto& context = _config->context;
        if (!context) throw GameEngineError("the engine was given no context");
        _config->logs = std::make_shared<tools::Log>();
        auto app = context->data.lock();
        if (!app) throw GameEngineError("the engine's context has no application object");
        auto root = context->hostContext();
        auto rootApp = root ? root->data.lock() : nullptr;
        _config->APP = app;
        _config->ROOT_APP = rootApp;

        // The root host object is on the stage; one stage serves every engine.
        platform::StagePtr stage = rootApp ? rootApp->stage() : nullptr;
        // Used when there is no host context, when its application object is gone, or when that
        // object is not on a stage.
        if (!stage) stage = context->runtime().stage();
        _config->stage = stage;
        if (auto engine = _engine.lock()) engine->stage = stage;

        _config->moduleUrl = context->path;
        _config->frameRateOriginal = stage->frameRate();
        // The application receives the Config with stage, moduleUrl and frame rate filled in, but
        // before modulePath and moduleName are set below.
        app->setConfig(_config);
        // Must come before the first stepTrace, which measures from this value.
        startTimerTime = context->runtime().getTimer();

        const ModuleFolder folder = moduleFolderOf(_config->moduleUrl);
        _config->modulePath = folder.modulePath;
        _config->moduleName = folder.folderName;

        stepTrace("LoadXML");
        // A path given by the application skips the pointer file and goes straight to the data
        // file.
        if (auto direct = app->configXMLPath()) readXml(*direct, &EngineInit::onConfigFile);
        else readXml(pointerFilePath(_config->modulePath), &EngineInit::onPointerFile);
    });
}

// The reader posts its work with only a weak pointer to itself, so _reader is what keeps it alive
// until the file is read.
void EngineInit::readXml(const std::string& path, void (EngineInit::*next)(const DataFileResult&)) {
    _reader = std::make_shared<LoadConfigXML>(_config->context->runtime(), path);
    std::weak_ptr<EngineInit> weak = self<EngineInit>();
    _reader->execute([weak, next] {
        auto init = weak.lock();
        if (!init) return;
        // Moved to a local because the next step may call readXml again and replace _reader, while
        // the result it was given by reference still belongs to this reader.
        auto reader = std::move(init->_reader);
        init->guarded([&] { (init.get()->*next)(reader->result()); });
    });
}

void EngineInit::onPointerFile(const DataFileResult& result) {
    platform::trace("xml", result.ok() ? platform::Value("[object XMLDocument]") : platform::Value::null());
    if (!result.ok()) {
        platform::trace("error", result.error);
        platform::trace(result.error);
        // Only a missing pointer file falls back to the default data-file
        // name; a broken one would send start-up to the wrong file.
        if (result.notWellFormed) throw GameEngineError(result.error).atFile(result.file, result.problem);
    }
    const ModuleFolder folder{_config->modulePath, _config->moduleName};
    readXml(dataFilePath(folder, result.xml.get()), &EngineInit::onConfigFile);
}

// Unlike the pointer file, there is no fallback here: a missing file stops start-up as surely as a
// broken one. The throw is caught by the guard in readXml's completion.
void EngineInit::onConfigFile(const DataFileResult& result) {
    stepTrace("initConfig");
    if (!result.ok()) {
        platform::trace(result.error);
        throw GameEngineError::configFileNotFound(result.error).atFile(result.file, result.problem);
    }
    // Kept for later steps: loadMedias edits this document in place and LoadMedias then reads its
    // resources.
    _config->XmlConfig = result.xml;
    // The module starts; the value reads as not-a-number where it is used.
    if (result.badNumber)
        _config->context->runtime().diagnostics().report({"the data file of module " + _config->moduleName,
                                                          *result.badNumber, result.file, *result.badNumber});
    _config->applyModuleId(moduleIdOf(*result.xml));

    auto app = _config->APP.lock();
    if (!app) throw GameEngineError("the application object is gone");
    platform::trace("_config.APP.hasOwnProperty('hostConfig')", app->offersHostConfig());
    auto& context = _config->context;
    context->externConfig = std::make_shared<HostConfig>(hostConfigElement(*result.xml));

    auto root = context->hostContext();
    // An application that offers host settings takes them from this module's data file. Otherwise,
    // under a root context that has settings, the current fullscreen and subtitle states come from
    // the application's host. In the remaining case, or when host() gives null, Config keeps the
    // values it had.
    if (app->offersHostConfig()) {
        app->setHostConfig(context->externConfig);
        _config->fullscreen = context->externConfig->fullscreen;
        _config->subtitlesOn = context->externConfig->subtitlesOn;
    } else if (root && root->externConfig) {
        if (auto host = app->host()) {
            _config->fullscreen = host->fullscreen();
            _config->subtitlesOn = host->subtitlesOn();
        }
    }

    // With this hook, start-up pauses until the application calls the function it is given; styles
    // are not loaded before that. Without it, loading goes on at once.
    if (app->offersOnConfigLoaded()) {
        std::weak_ptr<EngineInit> weak = self<EngineInit>();
        app->onConfigLoaded([weak] {
            if (auto init = weak.lock()) init->onConfigXMLLoadedCallback();
        });
    } else {
        onConfigXMLLoadedCallback();
    }
}

// Has its own guard because the application may call it later, outside any running step.
void EngineInit::onConfigXMLLoadedCallback() {
    guarded([this] { loadStyles(); });
}

void EngineInit::loadStyles() {
    stepTrace("LoadStyles");
    // Created before the commands run, since LoadFonts takes its font list from this store.
    _config->styleManager = std::make_shared<StyleManager>();
    auto command = std::make_shared<LoadStyles>();
    std::weak_ptr<EngineInit> weak = self<EngineInit>();
    command->execute(
        [weak] {
            if (auto init = weak.lock()) init->guarded([&] { init->loadFonts(); });
        },
        _config);
}

void EngineInit::loadFonts() {
    stepTrace("LoadFonts");
    // Held while it reads its files, one per turn of the frame loop.
    _fonts = std::make_shared<LoadFonts>();
    std::weak_ptr<EngineInit> weak = self<EngineInit>();
    _fonts->execute(
        [weak] {
            auto init = weak.lock();
            if (!init) return;
            // Reached while LoadFonts::next() is still on the stack, and before execute returns
            // when the font list is empty. This works because next() touches no member after its
            // callback.
            init->_fonts.reset();
            init->guarded([&] { init->loadTextes(); });
        },
        _config);
}

void EngineInit::loadTextes() {
    stepTrace("LoadTextes");
    _config->texteManager = std::make_shared<TexteManager>();
    textes = std::make_shared<LoadTextes>();
    std::weak_ptr<EngineInit> weak = self<EngineInit>();
    // The listener is added before execute, so a COMPLETE sent during execute is not missed. No
    // callback is passed, as the event alone leads to loadMedias.
    _textesHandler = textes->on(platform::Event::COMPLETE, [weak](platform::Event&) {
        if (auto init = weak.lock()) init->guarded([&] { init->loadMedias(); });
    });
    textes->execute(nullptr, _config);
}

void EngineInit::loadMedias() {
    // Runs inside the text command's own COMPLETE notification; the listener goes first, so this
    // command cannot start the media step a second time.
    if (textes) {
        textes->removeEventListener(platform::Event::COMPLETE, _textesHandler);
        textes->destroy();
        textes.reset();
    }
    stepTrace("LoadMedias");
    _config->mediasManager = std::make_shared<MediasManager>(_config->context->runtime());

    auto app = _config->APP.lock();
    if (app && _config->XmlConfig) {
        // The application may override resource attributes before LoadMedias reads them. A rewrite
        // with id "intro" and src "b.png" sets src on the resource "intro", adding the attribute
        // if it is absent. The nodes are handles, so the changes land in XmlConfig itself.
        if (auto rewrites = app->mediasToAdapt()) {
            const auto resources = mediaResources(*_config->XmlConfig);
            for (const auto& rewrite : *rewrites) {
                const std::string id = rewrite.get("id").toText();
                for (auto resource : resources) {
                    if (std::string_view(resource.attribute("id").value()) != id) continue;
                    for (const auto& [name, value] : rewrite.items()) {
                        auto attribute = resource.attribute(name.c_str());
                        if (!attribute) attribute = resource.append_attribute(name.c_str());
                        attribute.set_value(value.toText().c_str());
                    }
                    // Only the first resource with the id is changed, which matches LoadMedias: it
                    // refuses later duplicates.
                    break;
                }
            }
        }
    }

    medias = std::make_shared<LoadMedias>();
    std::weak_ptr<EngineInit> weak = self<EngineInit>();
    _mediasHandler = medias->on(platform::Event::COMPLETE, [weak](platform::Event&) {
        if (auto init = weak.lock()) init->guarded([&] { init->createLayers(); });
    });
    // This may throw when the data file holds too many resources; the guard around loadMedias then
    // ends start-up.
    medias->execute(nullptr, _config);
}

void EngineInit::createLayers() {
    if (medias) {
        medias->removeEventListener(platform::Event::COMPLETE, _mediasHandler);
        medias->destroy();
        medias.reset();
    }
    stepTrace("createLayers");
    auto app = _config->APP.lock();
    if (!app) throw GameEngineError("the application object is gone");
    _config->scene = std::make_shared<platform::Sprite>();
    app->addChild(_config->scene);
    // The order of LAYERS sets the stacking, because a child added later is drawn above earlier
    // ones. The map by name serves the lookups below.
    for (const char* name : LAYERS) {
        auto layer = std::make_shared<platform::Sprite>();
        layer->setName(name);
        _config->scene->addChild(layer);
        _config->layers[name] = layer;
    }
    // Both the layers and their children ignore the mouse, so clicks reach the layers underneath.
    for (const char* name : {"subtitles", "load_anim"}) {
        _config->layers[name]->setMouseEnabled(false);
        _config->layers[name]->setMouseChildren(false);
    }
    // Only the layer itself ignores the mouse here; its children can still receive it.
    _config->layers["top"]->setMouseEnabled(false);

    stepTrace("setSubtitles");
    _config->subtitlesBloc = std::make_shared<Subtitles>(_engine.lock());
    _config->subtitlesBloc->addToParent(_config->layers["subtitles"]);
    // Starts from the subtitle state settled in onConfigFile, so the band must be built after that
    // step.
    _config->subtitlesBloc->setVisible(_config->subtitlesOn);

    stepTrace("check");
    platform::trace("########## CHECK ##########");
    platform::trace("--- Texts :");
    for (const auto& entry : _config->texteManager->medias())
        platform::trace(entry->id, "=", entry->text ? platform::Value(*entry->text) : platform::Value::null());

    platform::trace("########## ENGINE INITIALISED ##########");
    stepTrace("finish");
    // A percentage, in spite of the name; LoadMedias raises it as media finish, and this makes it
    // full even when nothing was preloaded.
    _config->loadedBytes = 100;

    // As with the configuration hook, an application that takes this over decides when the ready
    // callback comes.
    if (app->offersOnEngineInitialized()) {
        std::weak_ptr<EngineInit> weak = self<EngineInit>();
        app->onEngineInitialized([weak] {
            if (auto init = weak.lock()) init->onEngineInitialized();
        });
    } else {
        onEngineInitialized();
    }
}

// May be called more than once; _called is set before the callback runs, so a repeated or nested
// call returns at once.
void EngineInit::onEngineInitialized() {
    if (_called || _failed) return;
    _called = true;
    // The callback may release the owner's last reference to this object.
    auto keep = self<EngineInit>();
    if (_callback) _callback();
}

} // namespace engine
