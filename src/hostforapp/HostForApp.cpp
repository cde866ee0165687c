/*
 * Replaces the running story module on request, one change at a time, on top of a host engine.
 * init prepares the root context and the engine, and the pad and the caller's callback follow once
 * that engine is ready. changeModule completes and announces a change record, then gives it to a
 * new slot, whose loading ends in moduleReady or moduleFailed. _changing and _announcing guard
 * that passage, while activeModule keeps the old slot until the new one is ready or has failed
 * after destroying it.
 */
#include "hostforapp/HostForApp.h"

#include "capsule/LoadLib.h"
#include "engine/config/Config.h"
#include "engine/events/SectionEvents.h"
#include "hostforapp/HostEvent.h"
#include "hostforapp/ModuleIdRule.h"
#include "pad/PAD.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace hostforapp {

// A null parent leaves the host off the stage, where init throws.
std::shared_ptr<HostForApp> HostForApp::create(platform::Runtime& runtime, const platform::ContainerPtr& parent) {
    auto host = std::make_shared<HostForApp>(Passkey{}, runtime);
    if (parent) parent->addChild(host);
    return host;
}

void HostForApp::init(std::function<void()> callback) {
    initCallback = std::move(callback);
    auto s = stage();
    if (!s) throw engine::GameEngineError("the host must be on the stage before init");
    stageBounds = {0, 0, static_cast<double>(s->stageWidth()), static_cast<double>(s->stageHeight())};
    // The classes the app always has: the engine is compiled in, the pad too.
    auto& classes = _runtime.classes();
    capsule::registerEngineClass(classes);
    pad::registerClasses(classes);

    auto self = std::static_pointer_cast<engine::ApplicationObject>(shared_from_this());
    capsuleContext = std::make_shared<engine::Context>();
    capsuleContext->makeRoot();
    capsuleContext->urlParameters = std::make_shared<platform::Record>();
    capsuleContext->path = "";
    capsuleContext->setRuntime(_runtime);
    capsuleContext->data = self;
    capsuleContext->initParams = std::make_shared<platform::Record>(platform::Record{
        {"callerParameters", platform::Value(std::make_shared<engine::ModuleCallerParameter>())}});
    setHost(std::make_shared<engine::HostContainer>(self));

    std::weak_ptr<HostForApp> weak = std::static_pointer_cast<HostForApp>(self);
    _engine = engine::Engine::create(
        [weak] {
            if (auto host = weak.lock()) host->engineInitialised();
        },
        capsuleContext,
        [weak](const engine::GameEngineError& error) {
            if (auto host = weak.lock()) host->reportToOwner(error.what());
        });
}

void HostForApp::engineInitialised() {
    // The class was registered in init. An object that is no display object leaves pad null, and
    // the start-up goes on without it.
    auto made = _runtime.classes().create(pad::PAD::CLASS_NAME);
    pad = std::dynamic_pointer_cast<platform::DisplayObject>(made);
    if (pad) config()->layers.at("menu")->addChild(pad);
    if (initCallback) initCallback();
}

void HostForApp::changeModule(const std::string& id) { changeModule(platform::Record{{"id", id}}); }

void HostForApp::changeModule(const platform::Record& params) {
    if (_changing || _announcing) {
        platform::trace("changeModule refused:", params.toText(), "while the change to",
                        _changing ? _changing->id() : std::string("another module"), "is under way");
        return;
    }
    auto change = std::make_shared<engine::ModuleCallerParameter>(params);
    // The first change finds no active module, so its record is announced just as the caller gave
    // it.
    auto activeConfig = activeModule ? activeModule->config() : nullptr;
    if (activeConfig) {
        completeChangeRecord(*change, *activeConfig);
        if (auto leaving = activeConfig->APP.lock())
            engine::dispatchSectionChange(*leaving, *change->fromCodeRub, *change->codeRub, activeConfig->projetNumStr,
                                          change);
    }

    // Listeners run before dispatchEvent returns, so their verdict can be read right after it:
    // either preventDefault on the event or a cancel on the record stops the change.
    HostEvent event(HostEvent::ON_MODULE_CHANGE, change, false, true);
    _announcing = true; // a listener's own request waits for none: it is refused
    try {
        dispatchEvent(event);
    } catch (...) {
        // Left set, the flag would have every later change refused.
        _announcing = false;
        throw;
    }
    _announcing = false;
    if (event.isDefaultPrevented() || change->cancelled()) {
        // The asking module sleeps as on a pause, so that a later pause(false) wakes it.
        if (activeModule && change->fromId && activeModule->id() == *change->fromId) pause(true);
        return;
    }

    auto self = std::static_pointer_cast<HostForApp>(shared_from_this());
    // An unknown resource or class throws here, before _changing is set, so the host stays free
    // for the next request.
    auto slot = Module::create(change, self, _engine);
    // Set before init, because init can fail before it returns, and moduleFailed then has to find
    // the slot here to release the guard.
    _changing = slot;
    // The slot stores these callbacks itself, so a strong pointer to it inside them would keep it
    // alive for good.
    std::weak_ptr<HostForApp> weakHost = self;
    std::weak_ptr<Module> weakSlot = slot;
    slot->init(
        [weakHost, weakSlot] {
            auto host = weakHost.lock();
            auto ready = weakSlot.lock();
            if (host && ready) host->moduleReady(ready);
        },
        [weakHost, weakSlot](const std::string& message) {
            auto host = weakHost.lock();
            auto failed = weakSlot.lock();
            if (host && failed) host->moduleFailed(failed, message);
        });
}

void HostForApp::moduleReady(const ModulePtr& slot) {
    // Released before start, so that a module asking for another change while it starts is not
    // refused.
    if (_changing == slot) _changing.reset();
    activeModule = slot;
    slot->start();
    if (const auto& failure = slot->startFailure()) {
        // Half built: it goes, and nothing runs any more.
        activeModule.reset();
        slot->destroy();
        changeFailed(slot, "could not start: " + *failure);
        return;
    }
    _goingBack = false;
    // Ready while the app is in the background: it starts asleep.
    if (isPaused) pauseActive(true);
}

// The old slot stays in activeModule after its capsule is destroyed, so it is cleared here once
// the new slot got that far. An earlier failure leaves it in place and running.
void HostForApp::moduleFailed(const ModulePtr& slot, const std::string& message) {
    if (_changing == slot) _changing.reset();
    // Once the previous module is gone, nothing runs any more.
    if (slot->replacedPrevious() && activeModule != slot) activeModule.reset();
    changeFailed(slot, message);
}

// Say A asks for B and B fails. If A still runs, its capsule hears moduleChangeFailed. If A is
// gone, the host requests A again with _goingBack set; should A fail as well, the flag stops a
// further attempt and no module runs.
void HostForApp::changeFailed(const ModulePtr& slot, const std::string& message) {
    reportToOwner("module " + slot->id() + ": " + message);
    if (activeModule) {
        if (auto capsule = activeModule->swf()) {
            try {
                capsule->moduleChangeFailed();
            } catch (const std::exception& e) {
                platform::trace("moduleChangeFailed of", activeModule->id(), "failed:", e.what());
            }
        }
        return;
    }
    const auto& from = slot->change()->fromId;
    // A module that failed while replacing itself is not tried again.
    const bool goBack = !_goingBack && from && *from != slot->id();
    _goingBack = false;
    if (!goBack) return;
    platform::trace("changeModule: back to", *from, "after the failure of", slot->id());
    _goingBack = true;
    try {
        changeModule(*from);
    } catch (const std::exception& e) {
        _goingBack = false;
        reportToOwner("module " + *from + ": " + e.what());
    }
    // A change the owner cancelled goes nowhere.
    if (!changing()) _goingBack = false;
}

void HostForApp::reportToOwner(const std::string& message) {
    platform::ErrorEvent event(platform::ErrorEvent::ERROR, message);
    dispatchEvent(event);
}

// The state is kept even when no capsule can take it, and moduleReady applies it to the next
// module.
void HostForApp::pause(std::optional<bool> paused) {
    const bool value = paused ? *paused : !isPaused;
    if (value == isPaused) return;
    isPaused = value;
    pauseActive(value);
}

void HostForApp::pauseActive(bool paused) {
    auto capsule = activeModule ? activeModule->swf() : nullptr;
    if (!capsule) return;
    try {
        if (paused) capsule->sleep();
        else capsule->wake();
    } catch (const std::exception& e) {
        platform::trace(paused ? "sleep" : "wake", "of", activeModule->id(), "failed:", e.what());
    }
}

// The slot stays in activeModule, but its swf() is null from here on, so a pause that comes while
// the next module loads reaches no capsule.
void HostForApp::activeModuleDestroy() {
    if (activeModule) activeModule->destroy();
}

platform::ObjectPtr HostForApp::activeCapsule() const {
    return activeModule ? platform::ObjectPtr(activeModule->swf()) : nullptr;
}

// Has no effect while the host has no config.
void HostForApp::setMusicOn(bool on) {
    if (auto cfg = config()) cfg->musicOn = on;
}

} // namespace hostforapp
