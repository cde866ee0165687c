#pragma once
#include "platform/core/runtime/ClassRegistry.h"

namespace modules {

// Registers the entry classes REC_00 to REC_05 by name (first definition wins).
void registerClasses(platform::ClassRegistry& registry);

} // namespace modules
