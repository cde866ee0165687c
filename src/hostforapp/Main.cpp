#include "hostforapp/Main.h"

#include "platform/core/display/Stage.h"

namespace hostforapp {

std::shared_ptr<Main> Main::create(platform::Runtime& runtime) {
    auto main = std::make_shared<Main>(Passkey{}, runtime);
    std::weak_ptr<Main> weak = main;
    main->_addedToStage = main->on(platform::Event::ADDED_TO_STAGE, [weak](platform::Event&) {
        if (auto m = weak.lock()) m->init();
    });
    return main;
}

void Main::init() {
    if (_addedToStage) {
        removeEventListener(platform::Event::ADDED_TO_STAGE, _addedToStage);
        _addedToStage.reset();
    }
    verbelHost = HostForApp::create(_runtime, self<Main>());
    std::weak_ptr<HostForApp> host = verbelHost;
    verbelHost->init([host] {
        if (auto h = host.lock()) h->changeModule(FIRST_MODULE);
    });
    std::weak_ptr<Main> weak = self<Main>();
    auto s = stage();
    s->on(platform::Event::DEACTIVATE, [weak](platform::Event&) {
        if (auto m = weak.lock()) m->desactivateHandler();
    });
    s->on(platform::Event::ACTIVATE, [weak](platform::Event&) {
        if (auto m = weak.lock()) m->activateHandler();
    });
}

void Main::desactivateHandler() { verbelHost->pause(true); }

void Main::activateHandler() { verbelHost->pause(false); }

} // namespace hostforapp
