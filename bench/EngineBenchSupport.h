#pragma once
// What the engine benchmarks share: a host application object that reads a
// given configuration file, and silenced trace output.
#include "engine/config/ApplicationObject.h"
#include "platform/Trace.h"

#include <optional>
#include <string>

namespace enginebench {

class BenchHost : public engine::ApplicationObject {
public:
    std::string file;
    bool isHost() const override { return true; }
    std::optional<std::string> configXMLPath() const override { return file; }
    bool offersHostConfig() const override { return true; }
};

struct QuietTrace {
    QuietTrace() { previous = platform::Trace::getInstance().setSink([](const std::string&) {}); }
    ~QuietTrace() { platform::Trace::getInstance().setSink(previous); }
    platform::Trace::Sink previous;
};

} // namespace enginebench
