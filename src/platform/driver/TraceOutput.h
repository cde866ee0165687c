#pragma once
#include "platform/core/runtime/Trace.h"
#include "platform/driver/CommandLine.h"

#include <memory>

namespace platform {

class Runtime;

// Where a program's system trace goes: into the file of --trace-file, else
// on standard output with --trace (when the program prints it there), else
// nowhere. Errors do not depend on it: they reach standard error through the
// runtime's diagnostics. While alive it is also the process's trace sink
// (for the lines of other threads); the previous sink comes back after.
class TraceOutput {
public:
    // Throws naming the file when --trace-file's file cannot be opened.
    TraceOutput(const DriverOptions& options, bool traceOnStandardOutput);
    ~TraceOutput();
    TraceOutput(const TraceOutput&) = delete;
    TraceOutput& operator=(const TraceOutput&) = delete;

    // Makes it the runtime's trace sink.
    void install(Runtime& runtime) const;

private:
    struct Writer;
    std::shared_ptr<Writer> _writer;
    Trace::Sink _sink;
    Trace::Sink _previous;
};

} // namespace platform
