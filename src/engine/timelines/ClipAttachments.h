#pragma once
#include "platform/core/display/DisplayObject.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/values/Geometry.h"
#include "platform/core/values/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Timeline;

// Clip states shared by the button and drag initialisers, the timelines and
// the modules: frame labels of a clip's looks and the hit-zone child.
namespace ClipStates {
inline constexpr const char* REST = "E1";    // shown at arming and on roll-out
inline constexpr const char* OVER = "E2";    // roll-over; the press of a clip without "E3"
inline constexpr const char* PRESSED = "E3"; // press, or chosen
inline constexpr const char* FURTHER = "E4"; // modules' own further state
inline constexpr const char* HIT_ZONE = "BTN";
} // namespace ClipStates

// A module's handler: called with the callback record, whose `mc` is the clip.
using ClipHandler = std::function<void(const platform::Record&)>;
using ClipOperation = std::function<void()>;
using ClipLabelOperation = std::function<void(const std::string& label)>;

// The listeners an initialiser installed on a hit zone, kept so that a later
// arming or `kill` removes exactly those.
struct ClipActions {
    platform::EventHandler onClick;
    platform::EventHandler onMouseDown;
    platform::EventHandler captureMouseUp;
    platform::EventHandler onRollOver;
    platform::EventHandler onRollOut;
    platform::EventHandler enterFrame;
    std::weak_ptr<platform::DisplayObject> detectZone;
    // The stage a held piece listens to for its release (the one it was on
    // when pressed).
    std::weak_ptr<platform::Stage> heldOn;
};

// The named values that code attaches to a display clip and the engine reads.
// One record per clip, made on first use and living as long as the clip (it
// is held in the clip's extension slot). Known slots are typed; any other
// name lands in `values`. Absent slots are empty (null function, no value).
class ClipAttachments : public platform::Object {
public:
    // The clip's record, made when it has none.
    static std::shared_ptr<ClipAttachments> of(platform::DisplayObject& clip);
    // The clip's record, or null when nothing was attached yet.
    static std::shared_ptr<ClipAttachments> find(const platform::DisplayObject& clip);

    // The Timeline bound last to the clip. Held strongly: a timeline made
    // for a clip and dropped by its maker lives as long as the clip names it.
    std::shared_ptr<Timeline> timeline;
    // The frame watcher recorded as the clip's current one.
    platform::EventHandler functionListener;
    // Removes the two watchers of the clip's last play-until.
    ClipOperation removeListeners;
    // True while a pause manager holds the clip stopped.
    bool paused = false;

    // Button settings ("onRelease" / "onDown"; state labels).
    std::optional<std::string> clickMode;
    std::optional<std::string> pressFrame;
    std::optional<std::string> rollOverFrame;
    std::optional<std::string> rollOutFrame;
    // Present (any value, false and 0 included) or absent.
    platform::Value preventRoll;
    // Only the boolean false counts.
    platform::Value changeDepth;
    platform::Value changePos;
    // The clip that owns this record (or, on a hit zone, its owning clip).
    std::weak_ptr<platform::DisplayObject> mc;

    // Operations installed by the initialisers.
    ClipLabelOperation goFrameAndStop;
    ClipLabelOperation goFrameAndPlay;
    ClipOperation active;
    ClipOperation desactive;
    ClipOperation kill;
    std::optional<ClipActions> Actions;

    // Held-piece bookkeeping of drag and drop.
    std::optional<platform::Point> origPoint;
    std::optional<int> pDepth;
    bool clicked = false;
    ClipOperation returnOrigPoint;

    // Handlers that modules and the pad put on the clip.
    ClipHandler onPress;
    ClipHandler onRollOver;
    ClipHandler onRollOut;
    ClipHandler onMouseDown;
    ClipHandler onMouseUp;
    ClipHandler onEnterFrame;

    // Module data under names of their own (`pNum`, `pSonRoll`, `pCible`...).
    platform::Record values;

    // Writes one named value: a known slot takes it in its own type (texts
    // for the state labels and click mode, functions for the handlers, a
    // clip for `mc`), any other name goes into `values`. Used to copy an
    // initialiser's option record onto the clip.
    void set(const std::string& key, const platform::Value& value);
    void assign(const platform::Record& options);
    // A module value, or absent.
    platform::Value get(std::string_view key) const { return values.get(key); }

    // Calls a handler with the callback record {mc: clip}; nothing when absent.
    static void call(const ClipHandler& handler, const platform::DisplayObjectPtr& clip);

    std::string toString() const override { return "[object ClipAttachments]"; }

    static constexpr const char* EXTENSION_KEY = "ClipAttachments";
};

using ClipAttachmentsPtr = std::shared_ptr<ClipAttachments>;

} // namespace engine
