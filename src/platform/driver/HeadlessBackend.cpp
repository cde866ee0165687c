#include "platform/driver/HeadlessBackend.h"

#include "platform/core/runtime/Runtime.h"

namespace platform {

bool HeadlessBackend::playUntil(double ms) {
    _runtime.advanceTo(ms);
    return true;
}

} // namespace platform
