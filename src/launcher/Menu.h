#pragma once
#include "capsule/GameEngineCapsule.h"
#include "engine/Engine.h"
#include "engine/medias/MediaSwf.h"
#include "launcher/Pad.h"
#include "platform/core/display/Sprite.h"
#include "platform/core/values/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace launcher {

// The launcher's menu: the pad module, loaded from the host configuration's
// "PAD" resource, initialised with the launcher's context and started, and
// the launcher-side pad the controller drives (`PadExtern` on the module's
// widget, `PadVirtual` without a pad module).
//
// A pad movie that cannot be loaded, whose root is no capsule, or whose
// engine or start fails is reported (naming the file and the problem) and
// the menu goes on as without a pad module, so the launcher never waits on
// it. The callback runs once either way.
class Menu : public platform::Object {
public:
    // `media` may be null (no "PAD" resource). `hostEngine` is the launcher's.
    Menu(engine::MediaSwfPtr media, engine::EnginePtr hostEngine, std::function<void()> callback);

    void init();

    bool visible() const { return _root && _root->visible(); }
    void setVisible(bool visible);
    // The pad mask (800 by 600 at 0,0) on the root clip, or off it.
    void maskShow();
    void maskHide();
    void addToParent(const platform::ContainerPtr& parent);
    void removeFromParent();

    // The launcher-side pad; null until the menu is ready.
    const PadPtr& pad() const { return _pad; }
    // The pad module's capsule, or an empty clip without one.
    const platform::DisplayObjectPtr& root() const { return _root; }
    const std::shared_ptr<platform::Sprite>& padMask() const { return _padMask; }

    std::string toString() const override { return "[object Menu]"; }

private:
    void loaded();
    void started();
    // Goes on without a pad module after `problem` (already reported when
    // `reported`).
    void withoutPad(const std::string& problem, bool reported = false);
    void ready();

    engine::MediaSwfPtr _media;
    platform::DisplayObjectPtr _root;
    std::function<void()> _callback;
    std::weak_ptr<engine::Engine> _engine;
    PadPtr _pad;
    std::shared_ptr<platform::Sprite> _padMask;
    capsule::GameEngineCapsulePtr _capsule;
    platform::EventHandler _errorHandler;
    bool _ready = false;
};

using MenuPtr = std::shared_ptr<Menu>;

} // namespace launcher
