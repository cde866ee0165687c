/*
 * Turns the argument list into DriverOptions and writes the matching usage text.
 * parseCommandLine() goes through the arguments once from left to right, trying the shared
 * options, then the program's own, then its positional handler. Shared options land in the
 * returned struct, whereas the program's own are passed to its functions as they are met. Whatever
 * cannot be followed leaves as a UsageError, so the caller gets either complete options or none.
 */
#include "platform/driver/CommandLine.h"

#include <charconv>
#include <cmath>

namespace platform {

namespace {
struct SharedOption {
    const char* flag;
    const char* value;
    const char* help;
};

// This table feeds the usage text alone. A new shared option needs a row here and a branch in
// parseCommandLine(), or it is either undocumented or unknown.
constexpr SharedOption kShared[] = {
    {"--headless", "", "play on the virtual clock, as fast as it can, without a window or sound device"},
    {"--frames", "N", "stop after N frames (headless, without --seconds: the program's default)"},
    {"--seconds", "S", "stop after S seconds of the runtime's clock"},
    {"--screenshot", "FILE", "write the last frame shown as a PNG"},
    {"--trace", "", "print the program's trace on standard output"},
    {"--trace-file", "FILE", "write the system's trace into FILE (errors still go to standard error)"},
    {"--input", "FILE", "play the timed pointer and key input of FILE (docs/input-scripts.md)"},
    {"--device", "NAME", "play as on the device NAME (content/devices/NAME.xml: ios-tablet, ios-phone, android-tablet, android-phone, desktop)"},
    {"--probe-url", "URL", "check the network by fetching URL (https) instead of the build's host (tests)"},
    {"--ca-file", "FILE", "trust only the certificate authority in FILE for https (tests)"},
    {"--no-open", "", "hand no address to the system's browser or store; the trace names its scheme (tests)"},
    {"--help", "", "print this help and exit"},
};
} // namespace

// Reads the text with std::from_chars, which skips no spaces and takes no plus sign. The end check
// refuses leftovers, so "12x" fails after its 12; an empty text or a number too large for long
// long fails through `ec`.
long long wholeNumberOption(const std::string& flag, const std::string& value) {
    long long n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n < 0)
        throw UsageError(flag + " needs a whole number, not \"" + value + "\"");
    return n;
}

// Works as wholeNumberOption() does, but takes fractions and exponents: "1e3" gives 1000.
// from_chars also reads "inf" and "nan", and a NaN is not below 0, so the finite check is needed.
double numberOption(const std::string& flag, const std::string& value) {
    double n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(n) || n < 0)
        throw UsageError(flag + " needs a number of at least 0, not \"" + value + "\"");
    return n;
}

DriverOptions parseCommandLine(const ProgramUsage& program, const std::vector<std::string>& args) {
    DriverOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves `i` past it, so the loop does not read it again: for
        // "--frames 30 FILE" it returns "30" and the loop goes on at FILE. The value is taken as
        // it stands, even when it starts with two dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            // Arguments before this one have already been handled: the program's setters may have
            // run, and a mistake among them has already thrown.
            o.help = true;
            return o; // the rest is not read: the usage is all that is asked
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--trace-file") {
            o.traceFile = value();
        } else if (a == "--frames") {
            o.frames = wholeNumberOption(a, value());
        } else if (a == "--seconds") {
            o.seconds = numberOption(a, value());
        } else if (a == "--screenshot") {
            o.screenshot = value();
        } else if (a == "--input") {
            o.input = value();
        } else if (a == "--device") {
            o.device = value();
        } else if (a == "--probe-url") {
            o.probeUrl = value();
        } else if (a == "--ca-file") {
            o.caFile = value();
        } else if (a == "--no-open") {
            o.noOpen = true;
        } else if (a.starts_with("--")) {
            // Shared names are matched earlier, so a program's option of the same name is never
            // reached. Among the program's own duplicates the last one wins.
            const ProgramOption* own = nullptr;
            for (const auto& p : program.options)
                if (p.flag == a) own = &p;
            if (!own) throw UsageError("unknown option " + a);
            // A switch must not call value(), which would swallow the argument after it.
            own->set(own->value.empty() ? std::string() : value());
        } else if (program.argument) {
            // A word with a single dash, such as "-x", also arrives here as a positional argument;
            // -h is the exception.
            program.argument(a);
        } else {
            throw UsageError("unexpected argument " + a);
        }
    }
    // Tested after the loop so that the order of the two does not matter. Presence counts, not the
    // number: --frames 0 still clashes with --seconds.
    if (o.frames && o.seconds) throw UsageError("give --frames or --seconds, not both");
    return o;
}

// The first line must make sense alone, because the driver prints just that line after a usage
// error.
std::string usageText(const ProgramUsage& program) {
    std::string out = "usage: " + program.name + (program.arguments.empty() ? "" : " " + program.arguments) +
                      " [options]\n";
    if (!program.about.empty()) out += "\n" + program.about + "\n";
    auto line = [&](const std::string& flag, const std::string& value, const std::string& help) {
        std::string left = "  " + flag + (value.empty() ? "" : " " + value);
        // Help texts start at column 22: "  --trace" has 9 characters and gets 13 spaces. A left
        // part of 22 or more gets two spaces instead, so it never runs into its help.
        if (left.size() < 22) left.resize(22, ' ');
        else left += "  ";
        out += left + help + "\n";
    };
    if (!program.options.empty()) {
        out += "\noptions of " + program.name + ":\n";
        for (const auto& p : program.options) line(p.flag, p.value, p.help);
    }
    out += "\noptions of every program:\n";
    for (const auto& s : kShared) line(s.flag, s.value, s.help);
    return out;
}

} // namespace platform
