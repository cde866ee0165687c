#pragma once
// What any benchmark may share, on the platform layer alone.
#include "platform/core/runtime/Trace.h"

namespace benchsupport {

// Silences the trace while it lives. Unlike TraceCapture it keeps no line,
// so a timed loop does not also gather every line of every iteration.
struct QuietTrace {
    QuietTrace() { previous = platform::Trace::getInstance().setSink([](const std::string&) {}); }
    ~QuietTrace() { platform::Trace::getInstance().setSink(previous); }
    platform::Trace::Sink previous;
};

} // namespace benchsupport
