/*
 * Traces each reported error, counts it and passes it to the installed handler: report() writes
 * the trace line and leaves the rest to show(), and one mutex guards the handler and the count.
 */
#include "platform/core/runtime/Diagnostics.h"

#include "platform/core/runtime/Trace.h"

namespace platform {

std::string Diagnostic::userLine() const {
    if (file.empty()) return where + ": " + what;
    return file + ": " + (problem.empty() ? what : problem);
}

void Diagnostics::report(const Diagnostic& diagnostic) {
    trace("ERROR " + diagnostic.where + ":", diagnostic.what);
    show(diagnostic);
}

void Diagnostics::show(const Diagnostic& diagnostic) {
    Handler handler;
    {
        std::lock_guard lock(_mutex);
        ++_count;
        // Copied so that the handler runs with the mutex released and may itself call report() or
        // setHandler() without a deadlock.
        handler = _handler;
    }
    if (!handler) return;
    try {
        handler(diagnostic);
    } catch (...) {
        trace("ERROR error handler failed");
    }
}

Diagnostics::Handler Diagnostics::setHandler(Handler handler) {
    std::lock_guard lock(_mutex);
    std::swap(handler, _handler);
    return handler;
}

std::size_t Diagnostics::count() const {
    std::lock_guard lock(_mutex);
    return _count;
}

} // namespace platform
