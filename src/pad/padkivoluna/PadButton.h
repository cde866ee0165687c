#pragma once
#include "pad/padkivoluna/ButtonInitParams.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/events/EventDispatcher.h"

#include <memory>
#include <string>

namespace pad::padkivoluna {

// One clip of the pad's menu movie made a button. The wrapper shows the
// clip's state frames ("E0", "E1" rest, "E2" rest hovered, "E3" second
// state, "E4" second state hovered) and reports click, roll-over and
// roll-out to its ButtonInitParams with a GenericEvent "select" carrying the
// tool type and data. It dispatches nothing of its own.
//
// The clip carries the handlers of its newest wrapper only. The wrapper
// holds its clip weakly, so it never keeps a clip of a closed panel alive;
// the clip's handlers hold the wrapper weakly.
class PadButton : public platform::EventDispatcher {
    struct Passkey {};

public:
    // `toFrame1`: the disc pad sends the clip to frame 1, stopped, when it
    // wraps it; the other pads leave its frame as it is.
    static std::shared_ptr<PadButton> create(const platform::MovieClipPtr& mc, ButtonInitParams params,
                                             bool toFrame1 = false);
    PadButton(Passkey, const platform::MovieClipPtr& mc, ButtonInitParams params);
    ~PadButton() override;

    // Stores the label and sends the clip there, stopped.
    void setState(const std::string& label);
    const std::string& state() const { return _state; }
    bool enabled() const { return _enabled; }
    // A disabled clip receives no pointer event; setState still moves it.
    void setEnabled(bool on);
    // Replays a roll-over without a pointer event.
    void onRollOver();
    // Takes this wrapper's handlers off its clip.
    void destroy();

    platform::MovieClipPtr mc() const { return _mc.lock(); }
    const ButtonInitParams& initObject() const { return _initObject; }

    std::string toString() const override { return "[object PadButton]"; }

    // The extension slot of a clip that names its wrapper's handlers.
    static constexpr const char* HANDLERS_KEY = "PadButton";

private:
    void install();
    void rollOut();
    void click();
    engine::GenericEvent event() const;
    void show(const std::string& label);

    std::weak_ptr<platform::MovieClip> _mc;
    // This wrapper's handlers, as the clip names them while it is the newest.
    std::shared_ptr<platform::Object> _handlers;
    ButtonInitParams _initObject;
    std::string _state = "E1";
    bool _enabled = true;
};

using PadButtonPtr = std::shared_ptr<PadButton>;

} // namespace pad::padkivoluna
