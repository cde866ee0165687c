// Engine start-up on a fuzzed host configuration file, in a copy of the
// start-up fixture tree (so the media it names can exist): it ends ready or
// with an error, within a bounded number of frames.
#include "FuzzSupport.h"
#include "support/TestRuntime.h"

#include "engine/EngineTestSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testsupport::ScratchDir tree(FIXTURES_DIR "/engine/startup");
    testsupport::writeBytes(tree.path() / "config.xml", std::string(fuzz::text(data, size)));

    TestRuntime rt{{tree.path(), 800, 600, 24}};
    auto started = enginetest::startEngine(enginetest::rootContext(enginetest::makeHostApp()), 100,
                                           /*trailingFrames=*/0);
    // Start-up neither finished nor said why.
    if (started->readyCalls == 0 && started->errors.empty()) std::abort();
    started->engine->destroy();
    return 0;
}
