#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

namespace platform {

// One error reported to be shown.
struct Diagnostic {
    // What was running: an event's type ("click"), a step ("GameEngineError"),
    // a module ("module REC122_01 could not start").
    std::string where;
    // The error's own text, as the trace shows it.
    std::string what;
    // The file at fault, when one is (its path on disk), and what is wrong
    // with it in plain words ("line 3, column 5: end tag does not match").
    std::string file;
    std::string problem;

    // The line a user reads: "FILE: PROBLEM" when a file is at fault, else
    // "WHERE: WHAT".
    std::string userLine() const;
};

// Where one runtime's errors go to be shown: every failure that the code
// catches and gets over (a handler that throws, a file that cannot be read,
// a module that cannot start) is reported here once. A report is traced as
// "ERROR <where>: <what>" and handed to the handler the program installed
// (the driver's programs write its userLine on standard error); without a
// handler it is only traced.
class Diagnostics {
public:
    using Handler = std::function<void(const Diagnostic&)>;

    // Never throws: a handler that fails is traced.
    void report(const Diagnostic& diagnostic);
    void report(const std::string& where, const std::string& what) { report(Diagnostic{where, what, {}, {}}); }
    // The same for an error its code has traced in its own words already:
    // handed to the handler, not traced again.
    void show(const Diagnostic& diagnostic);
    // Replaces the handler and returns the previous one.
    Handler setHandler(Handler handler);
    // How many errors were reported so far.
    std::size_t count() const;

private:
    mutable std::mutex _mutex;
    Handler _handler;
    std::size_t _count = 0;
};

} // namespace platform
