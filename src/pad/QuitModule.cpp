/*
 * Traces the quit and asks the runtime's device to end the program.
 */
#include "pad/QuitModule.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace pad {

void QuitModule::start(const platform::Value&) {
    platform::trace("QUIT");
    runtime().device().requestExit();
}

} // namespace pad
