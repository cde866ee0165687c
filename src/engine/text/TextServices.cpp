/*
 * Asks the runtime singleton for its font service at each call.
 */
#include "engine/text/TextServices.h"

#include "platform/core/runtime/Runtime.h"

namespace engine {

platform::FontService& fontRegistry() { return platform::Runtime::instance().services().fonts(); }

} // namespace engine
