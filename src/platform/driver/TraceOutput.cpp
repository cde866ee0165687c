#include "platform/driver/TraceOutput.h"

#include "platform/core/runtime/Runtime.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <stdexcept>

namespace platform {

// One line at a time, from any thread, flushed at once so that a reader of
// the pipe or the file sees each line as it comes.
struct TraceOutput::Writer {
    std::mutex mutex;
    std::ofstream file;
    std::ostream* out = nullptr;
    void write(const std::string& line) {
        std::lock_guard lock(mutex);
        if (!out) return;
        *out << line << '\n';
        out->flush();
    }
};

TraceOutput::TraceOutput(const DriverOptions& options, bool traceOnStandardOutput)
    : _writer(std::make_shared<Writer>()) {
    if (options.traceFile) {
        _writer->file.open(*options.traceFile, std::ios::out | std::ios::trunc | std::ios::binary);
        if (!_writer->file)
            throw std::runtime_error("cannot write the trace into " + options.traceFile->string() + ": " +
                                     std::strerror(errno));
        _writer->out = &_writer->file;
    } else if (options.trace && traceOnStandardOutput) {
        _writer->out = &std::cout;
    }
    _sink = [writer = _writer](const std::string& line) { writer->write(line); };
    _previous = Trace::getInstance().setSink(_sink);
}

TraceOutput::~TraceOutput() { Trace::getInstance().setSink(_previous); }

void TraceOutput::install(Runtime& runtime) const {
    runtime.services().setTrace(std::make_shared<FunctionTraceSink>(_sink));
}

} // namespace platform
