#pragma once
#include "platform/core/values/Value.h"

namespace engine {

// Arms a timeline clip as a button: rest, over and pressed states ("E1",
// "E2", "E3"), an optional hit-zone child "BTN", a press on click (or on
// pointer down with `clickMode` "onDown"), roll-over and roll-out, and the
// module's handlers `onPress`, `onRollOver`, `onRollOut`. Every key of the
// options lands on the clip's attachments; the clip must carry a timeline.
class InitMovieclip {
public:
    static void InitMc(const platform::Record& options);
};

} // namespace engine
