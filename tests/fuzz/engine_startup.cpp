// Engine start-up on a fuzzed host configuration file, in a copy of the
// start-up fixture tree (so the media it names can exist): it ends ready or
// with an error, within a bounded number of frames.
#include "FuzzSupport.h"

#include "engine/Context.h"
#include "engine/Engine.h"
#include "engine/HostContainer.h"
#include "engine/config/ApplicationObject.h"

namespace {

class FuzzHost : public engine::ApplicationObject {
public:
    bool isHost() const override { return true; }
    std::optional<std::string> configXMLPath() const override { return "config.xml"; }
    bool offersHostConfig() const override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testsupport::ScratchDir tree(FIXTURES_DIR "/engine/startup");
    testsupport::writeBytes(tree.path() / "config.xml", std::string(fuzz::text(data, size)));

    platform::Runtime rt{{tree.path(), 800, 600, 24}};
    auto app = std::make_shared<FuzzHost>();
    app->setHost(std::make_shared<engine::HostContainer>(app));
    rt.stage()->addChild(app);
    auto context = std::make_shared<engine::Context>();
    context->makeRoot();
    context->urlParameters = std::make_shared<platform::Record>();
    context->initParams = std::make_shared<platform::Record>();
    context->data = app;

    bool done = false;
    auto engine = engine::Engine::create([&] { done = true; }, context, [&](const engine::GameEngineError&) { done = true; });
    for (int frame = 0; frame < 100 && !done; ++frame) rt.runFrames(1);
    if (!done) std::abort(); // start-up neither finished nor said why
    engine->destroy();
    return 0;
}
