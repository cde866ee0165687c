#pragma once
#include "capsule/GameEngineCapsule.h"
#include "platform/core/display/DisplayObjectContainer.h"

#include <map>
#include <memory>
#include <string>

namespace capsule {

// What a module's menu bar offers its capsule: the mascot speaks or falls silent.
class MascotMenu {
public:
    virtual ~MascotMenu() = default;
    virtual void talk() = 0;
    virtual void talkEnd() = 0;
};

// The capsule of a module with a menu bar and a mascot: it holds the menu and
// passes the engine's mascot hooks to it.
class AbstractMenuCapsule : public GameEngineCapsule {
public:
    // Fills the layer table from the engine's layers: "background", its
    // "content" as "activeModule", and "top". Needs a started engine.
    void createLayers();

    // The menu must be set before the engine plays a mascot comment.
    void setMenu(std::shared_ptr<MascotMenu> menu) { _menu = std::move(menu); }
    // The menu as a display container; null when none is set or it is none.
    platform::ContainerPtr menu() const { return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(_menu); }
    // The table's "activeModule" and "top" entries; null before createLayers.
    platform::ContainerPtr layerModule() const { return layerOf("activeModule"); }
    platform::ContainerPtr layerMenu() const { return layerOf("top"); }

    // A mascot comment before the menu is set has no mascot to move: traced.
    void talk() override;
    void talkEnd() override;

    const char* className() const override { return "AbstractMenuCapsule"; }

private:
    platform::ContainerPtr layerOf(const std::string& name) const;

    std::shared_ptr<MascotMenu> _menu;
    std::map<std::string, platform::ContainerPtr> _layers;
};

} // namespace capsule
