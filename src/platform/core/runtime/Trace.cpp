/*
 * Carries trace lines to a sink and lets a capture stand in for the process's sink for a while. On
 * the loop thread a line passes through the running runtime's sink; elsewhere it goes straight to
 * the process's. The mutex guards the stored sink, not the calls made to it.
 */
#include "platform/core/runtime/Trace.h"

#include "platform/core/runtime/Runtime.h"

#include <cstdio>

namespace platform {

Trace& Trace::getInstance() {
    static Trace instance;
    return instance;
}

Trace::Trace() {
    _sink = [](const std::string& line) {
        std::fputs(line.c_str(), stderr);
        std::fputc('\n', stderr);
    };
}

void Trace::write(const std::string& line) {
    // The running runtime's sink. Only the frame loop's
    // thread may ask for the runtime; other threads use the process's sink.
    if (Runtime* rt = Runtime::current(); rt && rt->isLoopThread()) {
        rt->services().trace().write(line);
        return;
    }
    writeToProcess(line);
}

// Calling write() here could come straight back through the runtime's sink and recurse without
// end.
void ProcessTraceSink::write(const std::string& line) { Trace::getInstance().writeToProcess(line); }

void Trace::writeToProcess(const std::string& line) {
    Sink sink;
    {
        // The sink is copied under the lock and called after it, so a sink may itself trace or
        // call setSink() without deadlocking.
        std::lock_guard lock(_mutex);
        sink = _sink;
    }
    if (sink) sink(line);
}

Trace::Sink Trace::setSink(Sink sink) {
    std::lock_guard lock(_mutex);
    std::swap(sink, _sink);
    return sink;
}

std::string joinTrace(const List& parts) {
    std::string out;
    for (const auto& p : parts) {
        // Empty leading parts add no blank: "", "b" gives "b", while "a", "", "b" gives two blanks
        // between.
        if (!out.empty()) out += ' ';
        out += p.toText();
    }
    return out;
}

TraceCapture::TraceCapture(bool echo) : _echo(echo) {
    _previous = Trace::getInstance().setSink([this](const std::string& line) {
        {
            std::lock_guard lock(_mutex);
            _lines.push_back(line);
        }
        if (_echo && _previous) _previous(line);
    });
}

TraceCapture::~TraceCapture() { Trace::getInstance().setSink(_previous); }

std::vector<std::string> TraceCapture::lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

bool TraceCapture::contains(const std::string& fragment) const {
    std::lock_guard lock(_mutex);
    for (const auto& l : _lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void TraceCapture::clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

} // namespace platform
