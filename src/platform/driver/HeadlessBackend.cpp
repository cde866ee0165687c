#include "platform/driver/HeadlessBackend.h"

#include "platform/core/runtime/Runtime.h"

namespace platform {

bool HeadlessBackend::playUntil(double ms) {
    // The program asked to leave (the headless device records it): play ends.
    auto exitRequested = [this] {
        auto* device = dynamic_cast<HeadlessDevice*>(&_runtime.device());
        return device && device->exitRequested;
    };
    if (exitRequested()) return false;
    _runtime.advanceTo(ms);
    return !exitRequested();
}

} // namespace platform
