/*
 * Builds the running story once it is on the stage: a host, an error line above it, and the
 * listeners that join host errors to the line and stage activation to pausing. The first module is
 * requested from the host's init callback, because a change needs the host engine to be ready.
 */
#include "hostforapp/Main.h"

#include "hostforapp/HostEvent.h"
#include "platform/core/display/Stage.h"
#include "platform/core/events/Event.h"
#include "platform/core/runtime/Trace.h"

namespace hostforapp {

std::shared_ptr<Main> Main::create() {
    auto main = std::make_shared<Main>(Passkey{});
    std::weak_ptr<Main> weak = main;
    main->_addedToStage = main->on(platform::Event::ADDED_TO_STAGE, [weak](platform::Event&) {
        if (auto m = weak.lock()) m->init();
    });
    return main;
}

void Main::init() {
    // With the handler gone, taking this object off the stage and adding it again does not build a
    // second host.
    if (_addedToStage) {
        removeEventListener(platform::Event::ADDED_TO_STAGE, _addedToStage);
        _addedToStage.reset();
    }
    verbelHost = HostForApp::create(self<Main>());
    auto s = stage();
    // Added after the host, so it is drawn over it.
    errorLine = ErrorLine::create(s->stageWidth());
    addChild(errorLine);
    std::weak_ptr<Main> weak = self<Main>();
    // Listening starts before init, so that a failure of the engine's start-up is shown too.
    verbelHost->on(platform::ErrorEvent::ERROR, [weak](platform::Event& e) {
        auto* error = dynamic_cast<platform::ErrorEvent*>(&e);
        if (auto m = weak.lock(); m && error) m->hostError(error->text());
    });
    // A change that a module asks for (it names the module it leaves) ends
    // what the line told; the host's own way back after a failure does not.
    verbelHost->on(HostEvent::ON_MODULE_CHANGE, [weak](platform::Event& e) {
        auto* change = dynamic_cast<HostEvent*>(&e);
        if (auto m = weak.lock(); m && change && change->data() && change->data()->fromId) m->errorLine->hide();
    });
    std::weak_ptr<HostForApp> host = verbelHost;
    verbelHost->init([host] {
        if (auto h = host.lock()) h->changeModule(FIRST_MODULE);
    });
    s->on(platform::Event::DEACTIVATE, [weak](platform::Event&) {
        if (auto m = weak.lock()) m->desactivateHandler();
    });
    s->on(platform::Event::ACTIVATE, [weak](platform::Event&) {
        if (auto m = weak.lock()) m->activateHandler();
    });
}

void Main::desactivateHandler() { verbelHost->pause(true); }

// This also wakes a module that a cancelled change put to sleep, since both share the host's one
// pause state.
void Main::activateHandler() { verbelHost->pause(false); }

void Main::hostError(const std::string& text) {
    platform::trace("Main: shown to the user:", text);
    errorLine->show(text);
}

} // namespace hostforapp
