#pragma once
#include "engine/HostContainer.h"
#include "engine/config/ApplicationObject.h"
#include "engine/medias/Destroyable.h"
#include "platform/core/runtime/ClassRegistry.h"

namespace pad {

// The control pad module. Under the in-app host it is created by name and
// added to the host engine's "menu" layer without being started, so it stays
// an idle, empty capsule: its widget is built only when the desktop launcher
// starts it.
class PAD : public engine::ApplicationObject, public engine::PadModule, public engine::Destroyable {
public:
    static constexpr const char* CLASS_NAME = "PAD";

    // The pad widget; null until started.
    platform::ObjectPtr pad() const override { return _pad; }
    void destroy() override { _pad.reset(); }

    const char* className() const override { return CLASS_NAME; }
    std::string toString() const override { return "[object PAD]"; }

private:
    platform::ObjectPtr _pad;
};

// Registers the pad's classes by name (first definition wins).
void registerClasses(platform::ClassRegistry& registry);

} // namespace pad
