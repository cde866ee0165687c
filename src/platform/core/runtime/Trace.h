#pragma once
#include "platform/core/values/Value.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// The developer trace: free-text lines made of values joined by spaces.
// A line goes to the running runtime's trace sink (on the frame loop's
// thread), which is the process's sink unless the runtime was given its own;
// tests swap the process's sink with TraceCapture.
class Trace {
public:
    using Sink = std::function<void(const std::string& line)>;

    static Trace& getInstance();

    void write(const std::string& line);
    // To the process's sink, whatever runtime runs.
    void writeToProcess(const std::string& line);
    // Replaces the sink and returns the previous one (the default prints to stderr).
    Sink setSink(Sink sink);

private:
    Trace();
    std::mutex _mutex;
    Sink _sink;
};

std::string joinTrace(const List& parts);

template <class... A>
void trace(const A&... parts) {
    Trace::getInstance().write(joinTrace(List{Value(parts)...}));
}

// Collects trace lines while alive; restores the previous sink afterwards.
class TraceCapture {
public:
    explicit TraceCapture(bool echo = false);
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& fragment) const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    Trace::Sink _previous;
    bool _echo;
};

} // namespace platform
