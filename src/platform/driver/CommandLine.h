#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A command line that cannot be followed; the driver prints it with the usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The options every program shares (see usageText()).
struct DriverOptions {
    bool help = false;
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> screenshot;
    bool trace = false;
    // Where the system's trace is written instead of standard output.
    std::optional<std::filesystem::path> traceFile;
    std::optional<std::filesystem::path> input;
    // A device profile of the content's devices/ folder.
    std::optional<std::string> device;
    // What the network services use in place of the build's settings (tests).
    std::optional<std::string> probeUrl;
    std::optional<std::filesystem::path> caFile;
    // The system's opener is not called (tests): the window's device only traces.
    bool noOpen = false;
};

// An option a program adds to the shared ones. With an empty `value` it is a
// switch and `set` receives "".
struct ProgramOption {
    std::string flag;  // "--root"
    std::string value; // "DIR", or empty for a switch
    std::string help;
    std::function<void(const std::string& value)> set;
};

// What a program tells the command line about itself.
struct ProgramUsage {
    std::string name;      // "movie-view"
    std::string arguments; // the positional part of the usage, "FILE"
    std::string about;     // a few lines on what it does
    std::vector<ProgramOption> options;
    // Receives each positional argument in turn; throws UsageError for one too many.
    std::function<void(const std::string& argument)> argument;
};

// Reads the shared options and the program's own. Throws UsageError for an
// unknown option, a missing or malformed value, or --frames with --seconds.
DriverOptions parseCommandLine(const ProgramUsage& program, const std::vector<std::string>& args);
// The text --help prints.
std::string usageText(const ProgramUsage& program);

// A whole number of at least 0 or a finite number of at least 0, for option
// values; UsageError names the option and the value.
long long wholeNumberOption(const std::string& flag, const std::string& value);
double numberOption(const std::string& flag, const std::string& value);

} // namespace platform
