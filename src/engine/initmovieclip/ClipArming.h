#pragma once
// The steps that the button, toggle and drag-and-drop initialisers share:
// finding the clip and its timeline, the state labels, the installed frame
// operations, the hit zone and the listener bookkeeping.
#include "engine/timelines/ClipAttachments.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/values/Value.h"

#include <memory>
#include <string>

namespace engine {

class Timeline;

namespace arming {

inline constexpr const char* NO_CLIP_TRACE = "/!ERREUR ! CLIP INEXISTANT";
inline constexpr const char* NO_TIMELINE_TRACE =
    "/!ERREUR ! CE CLIP DE POSSEDE PAS DE timeline, CREER UNE INSTANCE timeline POUR CE CLIP AVANT DE "
    "L4INITIALISER AVEC InitMc";

// The option record's `mc` when it is a timeline clip; otherwise traces the
// missing-clip line and gives null.
platform::MovieClipPtr clipOf(const platform::Record& options);
// The clip's timeline; without one traces the long line and gives null
// (nothing is written on the clip).
std::shared_ptr<Timeline> timelineOf(const platform::MovieClip& clip);

// The three state labels: "E3" (or "E2" when the clip lacks it), "E2", "E1".
// Only the slots still empty, unless `always`.
void writeFrameDefaults(ClipAttachments& a, const platform::MovieClip& clip, bool always = false);

// `goFrameAndStop`: when the clip has the label, the timeline's GotoAndStop.
void installGoFrameAndStop(ClipAttachments& a, const platform::MovieClipPtr& clip,
                           const std::shared_ptr<Timeline>& timeline);
// `goFrameAndPlay`: when the clip has the label, plays from it to the last
// frame and stops there (the timeline's GotoAndPlayUntil).
void installGoFrameAndPlayUntilTheEnd(ClipAttachments& a, const platform::MovieClipPtr& clip,
                                      const std::shared_ptr<Timeline>& timeline);

// The child "BTN", made fully transparent, when it can take the pointer;
// else the clip itself.
platform::DisplayObjectPtr hitZoneOf(const platform::MovieClipPtr& clip);
// The child "BTN" as a sprite, or null.
std::shared_ptr<platform::Sprite> btnOf(const platform::MovieClip& clip);
// Hand cursor, button mode and children's pointer reception of a sprite
// (nothing for other objects).
void setHandCursor(const platform::DisplayObjectPtr& o, bool on);
void setButtonMode(const platform::DisplayObjectPtr& o, bool on);
void setMouseChildren(const platform::DisplayObjectPtr& o, bool on);

// Listens, or stops listening, on `zone` with the handler when it is set.
void listen(const platform::DisplayObjectPtr& zone, const char* type, const platform::EventHandler& h,
            bool capture = false);
void unlisten(const platform::DisplayObjectPtr& zone, const char* type, const platform::EventHandler& h,
              bool capture = false);

// `desactive` and `active`: the enabled flag, the hand cursor and button mode
// of the clip, the hand cursor of "BTN" and, with `btnButtonMode`, its
// button mode too.
void installEnabling(ClipAttachments& a, const platform::MovieClipPtr& clip, bool btnButtonMode);
// The end of a `kill`: hand cursor off on "BTN" and the clip, button mode off on the clip.
void turnPointerLookOff(platform::MovieClip& clip);

// How a button reacts while enabled. Button: the state (unless
// `preventRoll` is given) with the flag cleared, then the handler, which may
// disable the clip. Toggle: state and handler both with the flag cleared,
// and the flag set again after them.
enum class ButtonKind { Button, Toggle };
// The three reactions (`onClick`, `onRollOver`, `onRollOut`) on `zone`.
ClipActions buttonActions(const platform::MovieClipPtr& clip, const platform::DisplayObjectPtr& zone,
                          ButtonKind kind);

// The button listeners of an arming (`onClick` on pointer down or click,
// `onRollOver`, `onRollOut`) added on `actions.detectZone`, or removed from it.
void listenButton(const ClipActions& actions, const char* pressType);
void removeButtonListeners(const ClipActions& actions);

// Shows a state at once: the enabled flag is cleared while the clip goes to
// the label (`goFrameAndStop`), the screen is redrawn, the flag set again.
void showState(platform::MovieClip& clip, ClipAttachments& a, const std::optional<std::string>& frame);

// Redraws the screen now rather than at the next frame, when `shown` is on
// a stage.
void refreshScreen(const platform::DisplayObject& shown);

} // namespace arming
} // namespace engine
