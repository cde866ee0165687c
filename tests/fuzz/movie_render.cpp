// A built movie on the stage, played and drawn for a few frames.
#include "FuzzSupport.h"
#include "support/TestRuntime.h"

#include "platform/render/StageCanvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TestRuntime rt{{FIXTURES_DIR "/movies", 800, 600, 24}};
    auto root = fuzz::buildMovie(rt, fuzz::text(data, size));
    if (!root) return 0;
    rt.stage()->addChild(root);
    // A small canvas: what is drawn outside it still goes through cairo.
    platform::StageCanvas canvas{rt, 200, 150};
    for (int frame = 0; frame < 3; ++frame) {
        rt.runFrames(1);
        canvas.render(*rt.stage());
    }
    return 0;
}
