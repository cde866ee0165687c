/*
 * Brings up the launcher's pad through a chain of callbacks: the medium loads its movie, the
 * movie's root is initialised as a capsule, and the started capsule's widget is wrapped as the
 * pad. A step that fails leads to withoutPad, which puts an empty clip and a do-nothing pad in
 * place. Both outcomes end in ready, whose flag makes late reports from the medium or the capsule
 * harmless.
 */
#include "launcher/Menu.h"

#include "engine/HostContainer.h"
#include "engine/config/Config.h"
#include "launcher/PadExtern.h"
#include "launcher/PadVirtual.h"
#include "platform/core/events/Event.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "tools/GlobalesFunctions.h"

namespace launcher {

namespace {
std::shared_ptr<platform::Sprite> makeMask() {
    tools::RectangleOptions rect;
    rect.w = 800;
    rect.h = 600;
    // Hidden: a mask draws only through what it masks.
    return tools::GlobalesFunctions::createRectangle(rect);
}
} // namespace

Menu::Menu(engine::MediaSwfPtr media, engine::EnginePtr hostEngine, std::function<void()> callback)
    : _media(std::move(media)), _callback(std::move(callback)), _engine(hostEngine) {}

void Menu::init() {
    _padMask = makeMask();
    // Without a medium the callback runs before init returns, so the caller must be prepared for
    // that.
    if (!_media) {
        _root = std::make_shared<platform::Sprite>();
        _pad = std::make_shared<PadVirtual>();
        ready();
        return;
    }
    if (_media->isReady) {
        loaded();
        return;
    }
    std::weak_ptr<Menu> weak = self<Menu>();
    // Listening starts before the load is asked for, so an error raised during the init call below
    // is heard too.
    _errorHandler = _media->on(platform::ErrorEvent::IO_ERROR, [weak](platform::Event& e) {
        auto* error = dynamic_cast<platform::ErrorEvent*>(&e);
        // The media store has reported the file already.
        if (auto menu = weak.lock()) menu->withoutPad(error ? error->text() : "input/output error", true);
    });
    _media->init([weak] {
        if (auto menu = weak.lock()) menu->loaded();
    });
}

void Menu::loaded() {
    // An error may already have settled the menu without a pad; a movie arriving after that is
    // ignored.
    if (_ready) return;
    if (_errorHandler) _media->removeEventListener(platform::ErrorEvent::IO_ERROR, _errorHandler);
    _errorHandler.reset();
    _capsule = std::dynamic_pointer_cast<capsule::GameEngineCapsule>(_media->swf);
    auto engine = _engine.lock();
    // The engine is held weakly and may be gone by now, which ends like a wrong root: without a
    // pad.
    if (!_capsule || !engine) {
        withoutPad(_media->moviePath() + ": the pad movie's root is no module capsule");
        return;
    }
    _root = _capsule;
    _capsule->setMovieUrl(_media->moviePath());
    std::weak_ptr<Menu> weak = self<Menu>();
    capsule::CapsuleInitOptions options;
    auto context = engine->config()->context;
    options.context = context ? context->hostContext() : nullptr;
    options.callback = [weak] {
        if (auto menu = weak.lock()) menu->started();
    };
    options.failed = [weak](const engine::GameEngineError& error) {
        if (auto menu = weak.lock()) menu->withoutPad(error.what(), /*reported=*/true);
    };
    // If init reports through failed and then throws as well, the second withoutPad returns at
    // once because _ready is set.
    try {
        _capsule->init(options);
    } catch (const std::exception& e) {
        withoutPad(e.what());
    }
}

void Menu::started() {
    if (_ready) return;
    try {
        _capsule->start();
    } catch (const std::exception& e) {
        withoutPad(e.what());
        return;
    }
    auto module = std::dynamic_pointer_cast<engine::PadModule>(_capsule);
    // A capsule that is no PadModule still counts as started: its clip stays the root, and the
    // null widget gives a pad that does nothing.
    _pad = std::make_shared<PadExtern>(module ? module->pad() : nullptr);
    ready();
}

void Menu::withoutPad(const std::string& problem, bool reported) {
    if (_ready) return;
    if (auto engine = _engine.lock()) {
        auto context = engine->config()->context;
        if (!reported && context && context->hasRuntime())
            context->runtime().diagnostics().report("the pad module could not start", problem);
    }
    platform::trace("Menu: the launcher goes on without its pad:", problem);
    if (_capsule) {
        // Moved out first, so _capsule no longer names the capsule while its destroy runs.
        auto capsule = std::move(_capsule);
        try {
            capsule->destroy();
        } catch (const std::exception& e) {
            platform::trace("destroy of the pad failed:", e.what());
        }
    }
    _root = std::make_shared<platform::Sprite>();
    _pad = std::make_shared<PadVirtual>();
    ready();
}

void Menu::ready() {
    // Root and pad are set by now, so the callback can use both.
    _ready = true;
    auto callback = std::move(_callback);
    if (callback) callback();
}

void Menu::setVisible(bool visible) {
    if (_root) _root->setVisible(visible);
}

void Menu::maskShow() {
    auto root = platform::as<platform::DisplayObjectContainer>(_root);
    if (!root || !_padMask) return;
    root->addChild(_padMask);
    root->setMask(_padMask);
}

// Detaches the mask from whatever parent it has, so a call without an earlier maskShow is
// harmless.
void Menu::maskHide() {
    if (_padMask) {
        if (auto parent = _padMask->parent()) parent->removeChild(_padMask);
    }
    if (_root) _root->setMask(nullptr);
}

// Before a root is chosen this does nothing and is not remembered, so call it once the menu is
// ready.
void Menu::addToParent(const platform::ContainerPtr& parent) {
    if (parent && _root) parent->addChild(_root);
}

void Menu::removeFromParent() {
    if (!_root) return;
    if (auto parent = _root->parent()) parent->removeChild(_root);
}

} // namespace launcher
