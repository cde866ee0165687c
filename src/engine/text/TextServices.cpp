#include "engine/text/TextServices.h"

#include "platform/core/runtime/Runtime.h"

namespace engine {

platform::FontRegistry& fontRegistry() { return *platform::FontRegistry::of(platform::Runtime::instance()); }

} // namespace engine
