#pragma once
#include "capsule/GameEngineCapsule.h"
#include "engine/HostContainer.h"
#include "pad/padkivoluna/PadController.h"
#include "platform/core/runtime/ClassRegistry.h"

#include <memory>

namespace pad {

// The control pad module. Under the in-app host it is created by name and
// added to the host engine's "menu" layer without being started, so it stays
// an idle, empty capsule. Under the desktop launcher its menu wrapper inits
// it (its engine reads the pad module's own folder) and starts it: start
// builds the pad controller of the variant its `modePad` setting chooses
// ("web", "cdalways", else the default pad).
class PAD : public capsule::GameEngineCapsule, public engine::PadModule {
public:
    static constexpr const char* CLASS_NAME = "PAD";
    // The pad module's movie, the "PAD" resource of the host configuration.
    static constexpr const char* MOVIE = "DATA/PAD/PAD/PAD.movie";

    void start(const platform::Value& = platform::Value::null()) override;
    // The controller's destroy, then the capsule's (its engine goes).
    void destroy() override;
    // The pad widget; null until started.
    platform::ObjectPtr pad() const override;
    const std::shared_ptr<padkivoluna::PadController>& controller() const { return _algo; }

    std::string movieUrl() const override;

    const char* className() const override { return CLASS_NAME; }
    std::string toString() const override { return "[object PAD]"; }

private:
    std::shared_ptr<padkivoluna::PadController> _algo;
};

// Registers the pad's classes by name (first definition wins).
void registerClasses(platform::ClassRegistry& registry);

} // namespace pad
