#include "platform/driver/HeadlessBackend.h"

#include "platform/Runtime.h"

namespace platform {

bool HeadlessBackend::playUntil(double ms) {
    _runtime.advanceTo(ms);
    return true;
}

} // namespace platform
