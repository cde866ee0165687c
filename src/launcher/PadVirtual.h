#pragma once
#include "launcher/Pad.h"

namespace launcher {

// The pad used when there is no pad module: it accepts `close` and
// `refresh` at any time and does nothing.
class PadVirtual : public Pad {};

} // namespace launcher
