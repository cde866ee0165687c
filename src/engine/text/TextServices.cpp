#include "engine/text/TextServices.h"

#include "platform/core/runtime/Runtime.h"

namespace engine {

platform::FontRegistry& fontRegistry() { return *platform::FontRegistry::of(platform::Runtime::instance()); }

std::shared_ptr<platform::RenderService> renderService() { return platform::RenderService::ofRunningRuntime(); }

} // namespace engine
