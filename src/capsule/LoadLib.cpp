/*
 * Decides whether a library movie has to be loaded before the caller goes on, and answers through
 * the success or the failure callback. A class already registered leads straight to success;
 * otherwise a MovieLoader runs, and its completion joins the same path. The loader's listeners
 * hold this object weakly, so the owner must keep it until the answer comes, or neither callback
 * runs. Completion and error both remove the listeners before they answer.
 */
#include "capsule/LoadLib.h"

#include "platform/core/runtime/ClassRegistry.h"
#include "platform/core/events/Event.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/movie/MovieLoader.h"

namespace capsule {

std::shared_ptr<LoadLib> LoadLib::create(platform::Runtime& runtime, std::optional<std::string> classPath,
                                         std::string swfPath, std::function<void()> callback, platform::Record params,
                                         Failure failed) {
    auto lib = std::make_shared<LoadLib>(Passkey{}, runtime, std::move(classPath), std::move(swfPath), std::move(callback),
                                         std::move(params), std::move(failed));
    // Kept out of the constructor because self(), used for the listeners, needs an object already
    // owned by a shared_ptr. The callback may run in here, before the caller has received the
    // pointer.
    lib->init();
    return lib;
}

LoadLib::LoadLib(Passkey, platform::Runtime& runtime, std::optional<std::string> classPath, std::string swfPath,
                 std::function<void()> callback, platform::Record params, Failure failed)
    : _runtime(runtime), _swfPath(std::move(swfPath)), _classPath(std::move(classPath)), _callback(std::move(callback)),
      _failed(std::move(failed)), _params(std::move(params)) {}

void LoadLib::init() {
    if (!_classPath || !_runtime.classes().has(*_classPath)) loadLib(_swfPath);
    else libLoaded();
}

void LoadLib::libLoaded() { libInitialised(); }

void LoadLib::libInitialised() {
    // The record is kept for no reader; the capsule's holds the capsule itself.
    _params = {};
    if (_callback) _callback();
}

void LoadLib::loadLib(const std::string& path) {
    _loader = std::make_shared<platform::MovieLoader>(_runtime);
    // Listening starts before the load, so that no event sent during load() is missed.
    loaderAddListeners();
    _loader->load(path);
}

void LoadLib::loaderAddListeners() {
    // This object owns the loader and the loader owns its listeners: a strong pointer in them
    // would close a cycle and keep both alive.
    std::weak_ptr<LoadLib> weak = self<LoadLib>();
    // The handler's name is kept as a bare pointer, so it must be a string literal or live as long
    // as the listener.
    auto traceOnly = [](const char* handler) {
        return [handler](platform::Event& e) { platform::trace(std::string(handler) + ": " + e.toString()); };
    };
    _handlers.emplace_back(platform::Event::COMPLETE, _loader->on(platform::Event::COMPLETE, [weak](platform::Event& e) {
        // The locked pointer also keeps this object alive through the callback, which may release
        // its owner.
        auto lib = weak.lock();
        if (!lib) return;
        platform::trace("completeHandler: " + e.toString());
        lib->loaderRemoveListeners();
        lib->libLoaded();
    }));
    // A library that cannot be loaded ends the wait with an error, never in silence.
    _handlers.emplace_back(platform::ErrorEvent::IO_ERROR,
                           _loader->on(platform::ErrorEvent::IO_ERROR, [weak](platform::Event& e) {
                               auto lib = weak.lock();
                               if (!lib) return;
                               platform::trace("ioErrorHandler: " + e.toString());
                               lib->loaderRemoveListeners();
                               auto* error = dynamic_cast<platform::ErrorEvent*>(&e);
                               // With an ErrorEvent whose text is "not found", the message ends in
                               // "cannot be loaded: not found"; with another event type it ends at
                               // "loaded".
                               const std::string message = "the library \"" + lib->_swfPath + "\" cannot be loaded" +
                                                           (error ? ": " + error->text() : std::string());
                               lib->_params = {};
                               // Moved into a local first, so a failure is reported at most once;
                               // without a handler the trace is all that remains.
                               if (auto failed = std::move(lib->_failed)) failed(message);
                           }));
    _handlers.emplace_back(platform::Event::INIT, _loader->on(platform::Event::INIT, traceOnly("initHandler")));
    _handlers.emplace_back(platform::Event::OPEN, _loader->on(platform::Event::OPEN, traceOnly("openHandler")));
    _handlers.emplace_back(platform::Event::UNLOAD, _loader->on(platform::Event::UNLOAD, traceOnly("unLoadHandler")));
    _handlers.emplace_back(platform::ProgressEvent::PROGRESS,
                           _loader->on(platform::ProgressEvent::PROGRESS, [weak](platform::Event&) {
                               auto lib = weak.lock();
                               if (!lib || !lib->_loader) return;
                               platform::trace("progressHandler: bytesLoaded=" +
                                               std::to_string(lib->_loader->bytesLoaded()) +
                                               " bytesTotal=" + std::to_string(lib->_loader->bytesTotal()));
                           }));
}

void LoadLib::loaderRemoveListeners() {
    // Removal needs the event type as well as the handler, hence the pairs. The loader itself
    // stays, and loader() still returns it after the answer.
    for (auto& [type, handler] : _handlers) _loader->removeEventListener(type, handler);
    _handlers.clear();
}

void registerEngineClass(platform::ClassRegistry& registry) {
    // The maker returns a null object: init() only asks whether the name is registered, and making
    // an instance by this name yields nothing.
    registry.define(LoadLib::ENGINE_CLASS, [] { return platform::ObjectPtr(); });
}

} // namespace capsule
