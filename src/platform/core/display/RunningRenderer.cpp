/*
 * Asks for the current runtime on each call, so the answer follows whichever runtime is running.
 */
#include "platform/core/display/RunningRenderer.h"

#include "platform/core/runtime/Runtime.h"

namespace platform {

RenderService& runningRenderer() {
    if (Runtime* rt = Runtime::current()) return rt->services().renderer();
    static NullRenderService none; // holds nothing
    return none;
}

} // namespace platform
