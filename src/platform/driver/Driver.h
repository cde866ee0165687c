#pragma once
#include "platform/core/runtime/Runtime.h"
#include "platform/driver/Backend.h"
#include "platform/driver/CommandLine.h"
#include "platform/driver/InputScript.h"

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

// An error that ends the program with an exit status of its own (the
// driver's errors give 1): its message is the program's one line on stderr,
// and an empty one prints nothing (the error was reported already).
class ExitError : public std::runtime_error {
public:
    ExitError(const std::string& message, int status) : std::runtime_error(message), _status(status) {}
    int status() const { return _status; }

private:
    int _status;
};

// A program played by the driver. The driver reads the command line (the
// shared options and the program's own), makes the runtime, lets the
// program load what it plays, picks the backend and plays.
class Program {
public:
    virtual ~Program() = default;

    // The program's name, arguments and own options.
    virtual ProgramUsage usage() = 0;
    // The window's title: asked as the window opens and after each frame
    // (a title that comes with data read later is shown then).
    virtual std::string windowTitle() { return usage().name; }
    // Whether --trace prints the system's trace on standard output (a
    // program may print its own lines there instead).
    virtual bool traceOnStandardOutput() const { return true; }
    // Frames played headless when neither --frames nor --seconds is given.
    virtual long long defaultHeadlessFrames() const { return 120; }
    // Called once the command line is read: the runtime to make. Throws
    // UsageError for arguments that are missing or do not fit together.
    virtual RuntimeOptions runtimeOptions(const DriverOptions& options) = 0;
    // Loads what the program plays; an exception ends the program with its
    // message and exit code 1.
    virtual void load(Runtime& runtime, const DriverOptions& options) = 0;
    // Play begins, on `backend`.
    virtual void started(Runtime&, const Backend&) {}
    // After each frame.
    virtual void frameShown(Runtime&) {}
    // Play has ended; an ExitError gives the program's exit status.
    virtual void finished(Runtime&, bool /*headless*/) {}
};

// How long to play: until a number of frames have been played, until the
// clock reaches a time, or until the backend ends play (the window closes).
struct PlayLimit {
    long long frames = std::numeric_limits<long long>::max();
    double untilMs = std::numeric_limits<double>::infinity();
};

// Plays the runtime on `backend` within `limit`, handing the script's input
// to the stage as the clock reaches each time and calling `frameShown` after
// each frame. Returns the number of frames played.
long long play(Runtime& runtime, Backend& backend, InputScript& input, const PlayLimit& limit,
               const std::function<void()>& frameShown = {});

// The whole of a program's main(): command line, runtime, backend (a window
// unless --headless, headless when no window can be opened), play,
// screenshot. Usage on standard output for --help (exit 0); errors on one
// line of standard error, "NAME: problem" (exit 1, or an ExitError's own).
// The runtime's diagnostics write each error it reports on one line of
// standard error, "NAME: FILE: problem" (or "NAME: where: what"), and play
// goes on; the system's trace goes where TraceOutput says.
int runProgram(Program& program, int argc, char** argv);

} // namespace platform
