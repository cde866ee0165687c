#include "platform/core/services/RenderService.h"

#include "platform/core/runtime/Runtime.h"

namespace platform {

std::shared_ptr<RenderService> RenderService::ofRunningRuntime() {
    Runtime* rt = Runtime::current();
    return rt ? rt->services().renderer : nullptr;
}

} // namespace platform
