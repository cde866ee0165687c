/*
 * Brings up the launcher's engine and hands over to the controller. The order is create, init once
 * the object is on the stage, then engineReady, called by the engine, which makes the controller.
 * Module changes go through the slot the controller fills, while the music and subtitles switches
 * go to the controller or, before it exists, straight to the config.
 */
#include "launcher/LauncherHost.h"

#include "capsule/LoadLib.h"
#include "engine/HostContainer.h"
#include "engine/config/Config.h"
#include "engine/typeargument/ModuleCallerParameter.h"
#include "launcher/CapsuleAlgo.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace launcher {

std::shared_ptr<LauncherHost> LauncherHost::create(platform::Runtime& runtime, const platform::ContainerPtr& parent,
                                                   platform::Record startParameters) {
    auto host = std::make_shared<LauncherHost>(Passkey{}, runtime, std::move(startParameters));
    if (parent) parent->addChild(host);
    return host;
}

void LauncherHost::init(std::function<void()> ready, bool makeController) {
    _ready = std::move(ready);
    _makeController = makeController;
    // A host created without a parent, or under one that is not itself on the stage, fails here
    // before any state of the engine is built.
    if (!stage()) throw engine::GameEngineError("the launcher must be on the stage before init");
    capsule::registerEngineClass(_runtime.classes());

    auto self = std::static_pointer_cast<engine::ApplicationObject>(shared_from_this());
    _context = std::make_shared<engine::Context>();
    _context->makeRoot();
    _context->urlParameters = std::make_shared<platform::Record>(_startParameters);
    _context->path = "";
    _context->setRuntime(_runtime);
    _context->data = self;
    _context->initParams = std::make_shared<platform::Record>(platform::Record{
        {"callerParameters", platform::Value(std::make_shared<engine::ModuleCallerParameter>())}});
    setHost(std::make_shared<engine::HostContainer>(self));

    // The host owns the engine, and the engine is given this callback, so a weak reference avoids
    // a cycle.
    std::weak_ptr<LauncherHost> weak = std::static_pointer_cast<LauncherHost>(self);
    _engine = engine::Engine::create(
        [weak] {
            if (auto host = weak.lock()) host->engineReady();
        },
        _context);
}

// The ready callback runs first, so it still sees a null controller. _controller is also null
// while CapsuleAlgo::create runs, as it is assigned only on return; switches used in that time act
// on the config. The check keeps a second call from replacing the controller.
void LauncherHost::engineReady() {
    if (_ready) _ready();
    if (_makeController && !_controller)
        _controller = CapsuleAlgo::create(std::static_pointer_cast<LauncherHost>(shared_from_this()));
}

// A request made while the slot is empty is dropped, not queued.
void LauncherHost::changeModule(const platform::Record& request) {
    if (changeModuleSlot) changeModuleSlot(request);
    else platform::trace("changeModule: the launcher has no controller yet");
}

platform::ObjectPtr LauncherHost::activeCapsule() const { return _controller ? _controller->activeModule() : nullptr; }

// Without a controller or a config the answer is false.
bool LauncherHost::subtitlesOn() const {
    if (_controller) return _controller->subtitlesOn();
    return config() && config()->subtitlesOn;
}

// Before the controller exists only the flag is written; without a config the switch has no
// effect.
void LauncherHost::setSubtitlesOn(bool on) {
    if (_controller) _controller->setSubtitlesOn(on);
    else if (auto cfg = config()) cfg->subtitlesOn = on;
}

void LauncherHost::setMusicOn(bool on) {
    if (_controller) _controller->setMusicOn(on);
    else if (auto cfg = config()) cfg->musicOn = on;
}

} // namespace launcher
