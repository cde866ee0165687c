#pragma once
// What the engine benchmarks share: the engine tests' start-up driver on a
// host that reads a given configuration file, a generated content folder,
// and silenced trace output.
#include "BenchSupport.h"
#include "engine/EngineTestSupport.h"
#include "support/ScratchDir.h"

#include <filesystem>
#include <memory>
#include <string>

namespace enginebench {

using benchsupport::QuietTrace;

// The folder the benchmarks write their generated content in: one for the
// process, removed as it ends.
inline const std::filesystem::path& generatedContentRoot() {
    static const testsupport::ScratchDir dir;
    return dir.path();
}

// A host engine on `file` of the runtime's content root, started on the
// runtime's stage. It stops as soon as the engine is ready (or fails): no
// frame after that is timed. `frames` says how many it took; readyCalls is 0
// when it was not ready within `maxFrames`.
inline std::shared_ptr<enginetest::Started> startHostEngine(const std::string& file, int maxFrames) {
    auto app = enginetest::makeHostApp();
    app->xmlPath = file;
    return enginetest::startEngine(enginetest::rootContext(app), maxFrames, /*trailingFrames=*/0);
}

} // namespace enginebench
