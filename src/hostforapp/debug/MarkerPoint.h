#pragma once
#include "platform/core/display/Sprite.h"

namespace hostforapp {

// A marker for developers: a green dot of radius 5 under a red cross 20
// pixels wide, about its own origin.
class MarkerPoint : public platform::Sprite {
public:
    MarkerPoint();
    const char* className() const override { return "MarkerPoint"; }
};

} // namespace hostforapp
