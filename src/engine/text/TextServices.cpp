#include "engine/text/TextServices.h"

namespace engine {

platform::FontRegistry& fontRegistry() { return platform::FontRegistry::instance(); }

std::shared_ptr<platform::RenderService> renderService() { return platform::RenderService::get(); }

} // namespace engine
