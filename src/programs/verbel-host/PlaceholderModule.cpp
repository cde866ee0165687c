/*
 * Plays one movie per module and turns clicks into module changes. start() shows the movie named
 * after the module's config and registers a click handler, which builds the request passed to the
 * host's changeModule(); sleep() and wake() only write to the trace.
 */
#include "PlaceholderModule.h"

#include "engine/HostContainer.h"
#include "engine/config/Config.h"
#include "platform/InputEvents.h"
#include "platform/Trace.h"

#include <string>

namespace verbelhost {

namespace {
constexpr int LAST_CHAPTER = 5;
}

void PlaceholderModule::start(const platform::Value&) {
    auto cfg = config();
    if (!cfg || !engine()) return;
    platform::Record show{{"code", "A_" + cfg->moduleName},
                          {"parent", platform::Value(cfg->layers.at("content"))}};
    engine()->showSwf(show);
    // The handler is kept in a member of the module, so it holds a weak pointer: a shared one
    // would make the module keep itself alive.
    std::weak_ptr<PlaceholderModule> weak = self<PlaceholderModule>();
    _click = on(platform::MouseEvent::CLICK, [weak](platform::Event&) {
        auto module = weak.lock();
        auto cfg = module ? module->config() : nullptr;
        if (!cfg || !module->host()) return;
        platform::Record next;
        if (cfg->moduleNum == 0) {
            next.set("numMod", 1);
        } else {
            next.set("codeRub", cfg->rubriqueCode);
            // Module 4 asks for 5; module 5 asks for 0 and adds the label.
            next.set("numMod", cfg->moduleNum >= LAST_CHAPTER ? 0 : static_cast<int>(cfg->moduleNum) + 1);
            if (cfg->moduleNum >= LAST_CHAPTER) next.set("label", "ATTENTE");
        }
        module->host()->changeModule(next);
    });
}

void PlaceholderModule::sleep() {
    platform::trace("sleep", config() ? config()->moduleName : std::string());
}

void PlaceholderModule::wake() {
    platform::trace("wake", config() ? config()->moduleName : std::string());
}

void registerPlaceholderModules(platform::ClassRegistry& registry) {
    // The name has one digit after "REC_0", so two-digit numbers would break the pattern.
    for (int n = 0; n <= LAST_CHAPTER; ++n)
        registry.define("REC_0" + std::to_string(n), [] { return std::make_shared<PlaceholderModule>(); });
}

} // namespace verbelhost
