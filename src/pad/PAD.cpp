/*
 * Chooses, owns and takes down the pad controller. start picks the variant from the host's
 * external configuration, pad lends out the controller's widget, and registerClasses lets a
 * registry build the pad and the quit module by name.
 */
#include "pad/PAD.h"

#include "pad/QuitModule.h"

#include "engine/config/HostConfig.h"
#include "pad/pad/CapsuleAlgo.h"
#include "pad/padcdalways/CapsuleAlgo.h"
#include "pad/padweb/CapsuleAlgo.h"

namespace pad {

void PAD::start(const platform::Value&) {
    // A repeated start keeps the running controller, and without an engine there is nothing to
    // build on.
    if (_algo || !engine()) return;
    std::optional<std::string> modePad;
    const auto& external = engine()->config()->context->externConfig;
    if (external) {
        // A setting that is not text counts as absent.
        if (const auto v = external->get("modePad"); v.isText()) modePad = v.asText();
    }
    switch (padkivoluna::variantOfModePad(modePad)) {
    case padkivoluna::PadVariant::Web: _algo = padweb::CapsuleAlgo::create(engine()); break;
    case padkivoluna::PadVariant::CdAlways: _algo = padcdalways::CapsuleAlgo::create(engine()); break;
    default: _algo = pad::CapsuleAlgo::create(engine()); break;
    }
}

void PAD::destroy() {
    // The controller goes first, while the capsule's engine still exists.
    if (_algo) _algo->destroy();
    _algo.reset();
    GameEngineCapsule::destroy();
}

platform::ObjectPtr PAD::pad() const { return _algo ? _algo->pad() : nullptr; }

std::string PAD::movieUrl() const {
    // The address its menu wrapper gives, else the "PAD" resource's.
    const std::string url = GameEngineCapsule::movieUrl();
    return url.empty() ? MOVIE : url;
}

void registerClasses(platform::ClassRegistry& registry) {
    registry.define(PAD::CLASS_NAME, [] { return std::make_shared<PAD>(); });
    registry.define(QuitModule::CLASS_NAME, [] { return std::make_shared<QuitModule>(); });
}

} // namespace pad
