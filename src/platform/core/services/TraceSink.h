#pragma once
#include <functional>
#include <string>
#include <utility>

namespace platform {

// Where one runtime's trace lines go. The runtime holds one
// (RuntimeServices::trace): the process's sink (standard error, or a
// test's TraceCapture) until something sets its own.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual void write(const std::string& line) = 0;
};

// The process's sink (Trace::writeToProcess).
class ProcessTraceSink : public TraceSink {
public:
    void write(const std::string& line) override;
};

// Hands each line to a function (a test's list, a program's file).
class FunctionTraceSink : public TraceSink {
public:
    explicit FunctionTraceSink(std::function<void(const std::string&)> fn) : _fn(std::move(fn)) {}
    void write(const std::string& line) override { _fn(line); }

private:
    std::function<void(const std::string&)> _fn;
};

} // namespace platform
