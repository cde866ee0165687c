/*
 * Runs the launcher's side of the conversation with the legacy host: it starts the host movie,
 * sends it orders and lets its reports through to the controller only when they match what was
 * asked. A module id travels through three fields: loadModule puts it in _awaitedInit, the init
 * report moves it to _openId, and moduleStart copies it to _awaitedStart until the start report
 * clears it. Requests return at once, and their outcome arrives later as a separate call from the
 * receiver. The controller is held weakly, so reports that come after it is gone have no effect on
 * it.
 */
#include "launcher/HoteAS2.h"

#include "engine/Context.h"
#include "engine/config/Config.h"
#include "engine/config/DataFiles.h"
#include "launcher/CapsuleAlgo.h"
#include "platform/core/events/Event.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/movie/MovieLoader.h"
#include "tools/UniqueId.h"

namespace launcher {

// Starting is a separate step after make_shared because start() takes weak and shared references
// to the bridge, which a constructor cannot do. The callbacks are stored first, so they are in
// place before anything can report.
std::shared_ptr<HoteAS2> HoteAS2::create(const std::shared_ptr<CapsuleAlgo>& controller, Ready ready, Failed failed) {
    auto bridge = std::make_shared<HoteAS2>(Passkey{});
    bridge->_ready = std::move(ready);
    bridge->_failed = std::move(failed);
    bridge->start(controller);
    return bridge;
}

void HoteAS2::start(const std::shared_ptr<CapsuleAlgo>& controller) {
    _controller = controller;
    auto& runtime = controller->runtime();
    // 1. The loader and its three handlers.
    _loader = std::make_shared<platform::MovieLoader>(runtime);
    // The bridge owns the loader and the loader keeps the handlers, so a strong capture here would
    // form a cycle and neither would be freed.
    std::weak_ptr<HoteAS2> weak = self<HoteAS2>();
    _initHandler = _loader->on(platform::Event::INIT, [weak](platform::Event&) {
        auto bridge = weak.lock();
        if (bridge && bridge->_loader) bridge->_loader->removeEventListener(platform::Event::INIT, bridge->_initHandler);
    });
    _completeHandler = _loader->on(platform::Event::COMPLETE, [weak](platform::Event&) {
        if (auto bridge = weak.lock()) bridge->loaded();
    });
    _errorHandler = _loader->on(platform::ErrorEvent::IO_ERROR, [weak](platform::Event& e) {
        auto* error = dynamic_cast<platform::ErrorEvent*>(&e);
        if (auto bridge = weak.lock()) bridge->loadFailed(error ? error->text() : "input/output error");
    });
    // 2. and 3. The connection id, and the launcher listening under it
    // before the legacy host exists.
    _connectionId = tools::UniqueId::createUID(runtime);
    platform::trace("HoteAS2 connection id", _connectionId);
    _connection = std::make_unique<HoteAS2LocalConnection>(runtime, self<HoteAS2>());
    // The controller's config must already be set when the bridge is created, since the next step
    // reads the folder from it. A name that is already taken makes connect throw, and the
    // exception leaves create() before any load begins.
    _connection->connect(_connectionId);
    // 4. The legacy host, told the id by its query.
    const std::string folder = controller->config->modulePath;
    // The parts are joined without a separator, so modulePath has to end with its own. With the id
    // "abc" the address ends in "?lc=abc".
    _loader->load(folder + HOST_MOVIE + std::string(engine::kMovieExtension) + "?lc=" + _connectionId);
}

// Setting _legacyHostMovie is what opens the gate in hostIsInitialized and lets addToParent work;
// until then both do nothing with the movie.
void HoteAS2::loaded() {
    _loader->removeEventListener(platform::Event::INIT, _initHandler);
    _loader->removeEventListener(platform::Event::COMPLETE, _completeHandler);
    _loader->removeEventListener(platform::ErrorEvent::IO_ERROR, _errorHandler);
    _legacyHostMovie = _loader;
}

// _legacyHostMovie stays null on this path, so a later ready report is still refused and there is
// nothing to add to a container.
void HoteAS2::loadFailed(const std::string& text) {
    platform::trace("ioErrorHandler: ", text);
    _loader->removeEventListener(platform::ErrorEvent::IO_ERROR, _errorHandler);
    auto failed = std::move(_failed);
    if (failed) failed(text);
}

// An id that is not text counts as none, so the callers below refuse such a report just as they
// refuse one without an id.
std::optional<std::string> HoteAS2::reportId(const platform::Value& report) {
    if (!report.isRecord()) return std::nullopt;
    auto id = report.asRecord().get("id");
    if (!id.isText()) return std::nullopt;
    return id.asText();
}

// ---- to the legacy host

void HoteAS2::loadModule(const platform::Record& parameters, std::function<void()> callback) {
    _loadCallback = std::move(callback);
    auto id = parameters.get("id");
    // Without a text id nothing is awaited, and every init report is then ignored. _openId keeps
    // the running module's id until the new one reports its init.
    _awaitedInit = id.isText() ? std::optional<std::string>(id.asText()) : std::nullopt;
    // A start still pending for the previous module is dropped, so its late report cannot be taken
    // for the new module's.
    _awaitedStart.reset();
    _connection->send("setModule", {platform::Value(parameters)});
}

// Relies on moduleIsInit having set _openId. If no module is open, the message still goes out but
// the start report will be ignored. The outcome reaches the controller through moduleIsStart.
void HoteAS2::moduleStart(std::function<void()>) {
    _awaitedStart = _openId;
    _connection->send("moduleStart");
}

void HoteAS2::getModuleConfig(IdentityCallback callback) {
    _identityCallback = std::move(callback); // a second ask replaces the first
    _connection->send("getModuleConfig");
}

void HoteAS2::setMusicOn(bool on) { _connection->send("musicOn", {on}); }
void HoteAS2::setSubtitlesOn(bool on) { _connection->send("subtitlesOn", {on}); }

// _awaitedInit is left alone, so closing the old module while the next one loads does not lose the
// next one's init report.
void HoteAS2::closeModule() {
    // The module being closed is the open one, never the one being set.
    _openId.reset();
    _connection->send("closeModule");
}

void HoteAS2::sleepModule() { _connection->send("sleepModule"); }
void HoteAS2::wakeModule() { _connection->send("wakeModule"); }

// Answers the legacy host's own request. When the controller, its context or the external settings
// are missing, an empty record is sent, so the asker still gets a reply.
void HoteAS2::getHostConfig() {
    platform::Record settings;
    auto controller = _controller.lock();
    auto context = controller ? controller->config->context : nullptr;
    if (context && context->externConfig) {
        const auto& host = *context->externConfig;
        for (const char* name : {"firstModuleToLaunch", "fullscreen", "subtitlesOn", "quality", "magSom",
                                 "loaderOptimization"})
            settings.set(name, host.get(name));
        settings.set("demoMode", host.get("demoMode").isAbsent() ? platform::Value(false) : host.get("demoMode"));
        for (const auto& key : host.further().keys()) settings.set(key, host.further().get(key));
    }
    _connection->send("getHostConfigReturn", {platform::Value(settings)});
}

// ---- from the legacy host

void HoteAS2::hostIsInitialized() {
    if (!_legacyHostMovie || _hostReady) {
        platform::trace("HoteAS2: hostIsInitialized ignored:",
                        _hostReady ? "the legacy host reported ready before" : "the legacy host has not loaded");
        return;
    }
    // Set before the callback runs, so a second report, even one arriving during the callback, is
    // refused and the start-up goes on only once.
    _hostReady = true;
    if (_ready) _ready();
}

void HoteAS2::changeModule(const platform::Value& request) {
    auto controller = _controller.lock();
    if (!controller) return;
    // A bare id is wrapped into a request record: the text "abc001_02" becomes a record whose id
    // is "abc001_02".
    if (request.isRecord()) controller->changeModule(request.asRecord());
    else if (request.isText()) controller->changeModule(platform::Record{{"id", request}});
    else platform::trace("HoteAS2: changeModule without a request ignored");
}

void HoteAS2::getModuleConfigReturn(const platform::Value& identity) {
    // The callback is taken out and the field cleared before the call, so the callback may ask for
    // another identity without its new request being wiped. An answer that is no record puts the
    // callback back, and the question stays open.
    auto callback = std::move(_identityCallback);
    _identityCallback = nullptr;
    if (!callback || !identity.isRecord()) {
        platform::trace("HoteAS2: getModuleConfigReturn ignored:", callback ? "no identity record" : "nobody asked");
        if (callback) _identityCallback = std::move(callback);
        return;
    }
    callback(identity.asRecord());
}

// After loadModule with id "abc001_02", a report for "abc001_01" is dropped and one for
// "abc001_02" passes. The match clears the awaited id, so a repeat of the same report is dropped
// too.
void HoteAS2::moduleIsInit(const platform::Value& report) {
    auto id = reportId(report);
    platform::trace("HoteAS2.moduleIsInit", id ? *id : std::string("(no id)"));
    if (!id || !_awaitedInit || *id != *_awaitedInit) {
        platform::trace("HoteAS2: moduleIsInit ignored: awaited", _awaitedInit ? *_awaitedInit : "none");
        return;
    }
    _awaitedInit.reset();
    // Must be set before the controller is told, because a moduleStart called from there copies
    // _openId.
    _openId = id;
    if (auto controller = _controller.lock()) controller->moduleIsInit();
}

void HoteAS2::moduleIsStart(const platform::Value& report) {
    auto id = reportId(report);
    platform::trace("HoteAS2.moduleIsStart", id ? *id : std::string("(no id)"));
    if (!id || !_awaitedStart || *id != *_awaitedStart) {
        platform::trace("HoteAS2: moduleIsStart ignored: awaited", _awaitedStart ? *_awaitedStart : "none");
        return;
    }
    // Cleared first, so a duplicate report finds nothing awaited and the controller hears of each
    // start once.
    _awaitedStart.reset();
    if (auto controller = _controller.lock()) controller->moduleIsStart();
}

void HoteAS2::moduleAnimIsInit(const platform::Value& report) {
    auto id = reportId(report);
    // The animation report may come before or after the init report, so both the module being set
    // and the open one are accepted. Nothing is cleared here, so repeats pass. A present id also
    // proves that the report is a record, which asRecord below relies on.
    if (!id || (*id != _awaitedInit.value_or("") && *id != _openId.value_or(""))) {
        platform::trace("HoteAS2: moduleAnimIsInit ignored");
        return;
    }
    if (auto controller = _controller.lock()) controller->moduleAnimIsInit(report.asRecord());
}

void HoteAS2::print() {
    if (auto controller = _controller.lock()) controller->print(platform::Record{});
}

void HoteAS2::addToParent(const platform::ContainerPtr& container) {
    if (container && _legacyHostMovie) container->addChild(_legacyHostMovie);
}

// Only the display link is cut; the bridge keeps the movie, so addToParent can show it again.
void HoteAS2::removeFromParent() {
    if (!_legacyHostMovie) return;
    if (auto parent = _legacyHostMovie->parent()) parent->removeChild(_legacyHostMovie);
}

} // namespace launcher
