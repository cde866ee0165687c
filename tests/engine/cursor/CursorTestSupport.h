#pragma once
#include "platform/core/CoreTestSupport.h"
#include "platform/core/runtime/Runtime.h"

namespace cursortest {

inline platform::HeadlessDevice& headless(platform::Runtime& rt) {
    return dynamic_cast<platform::HeadlessDevice&>(rt.device());
}

// A cursor clip with two drawn looks.
inline platform::MovieClipPtr cursorClip() { return coretest::Timeline(2).label("croix", 1).label("rond", 2).clip(); }

} // namespace cursortest
