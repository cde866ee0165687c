#pragma once
// What the engine benchmarks share: a host application object that reads a
// given configuration file, a generated content folder, and silenced trace
// output.
#include "BenchSupport.h"
#include "engine/Context.h"
#include "engine/Engine.h"
#include "engine/HostContainer.h"
#include "engine/config/ApplicationObject.h"
#include "platform/Runtime.h"
#include "platform/Trace.h"
#include "support/ScratchDir.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace enginebench {

using benchsupport::QuietTrace;

// The folder the benchmarks write their generated content in: one for the
// process, removed as it ends.
inline const std::filesystem::path& generatedContentRoot() {
    static const testsupport::ScratchDir dir;
    return dir.path();
}

class BenchHost : public engine::ApplicationObject {
public:
    std::string file;
    bool isHost() const override { return true; }
    std::optional<std::string> configXMLPath() const override { return file; }
    bool offersHostConfig() const override { return true; }
};

// A host engine on `file` of the runtime's content root, started on the
// runtime's stage. `frames` is how many frames it took to be ready (-1: never,
// within `maxFrames`).
struct StartedEngine {
    std::shared_ptr<BenchHost> app;
    engine::EnginePtr engine;
    int frames = -1;
};

inline StartedEngine startHostEngine(platform::Runtime& rt, const std::string& file, int maxFrames) {
    StartedEngine started;
    started.app = std::make_shared<BenchHost>();
    started.app->file = file;
    started.app->setHost(std::make_shared<engine::HostContainer>(started.app));
    rt.stage()->addChild(started.app);
    auto context = std::make_shared<engine::Context>();
    context->makeRoot();
    context->initParams = std::make_shared<platform::Record>();
    context->data = started.app;
    bool ready = false;
    started.engine = engine::Engine::create([&] { ready = true; }, context);
    for (int n = 0; n < maxFrames; ++n) {
        if (ready) {
            started.frames = n;
            break;
        }
        rt.runFrames(1);
    }
    if (ready && started.frames < 0) started.frames = maxFrames;
    return started;
}

} // namespace enginebench
