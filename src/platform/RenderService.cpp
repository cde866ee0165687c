#include "platform/RenderService.h"

#include "platform/Runtime.h"

namespace platform {

std::shared_ptr<RenderService> RenderService::ofRunningRuntime() {
    Runtime* rt = Runtime::current();
    return rt ? rt->services().renderer : nullptr;
}

} // namespace platform
