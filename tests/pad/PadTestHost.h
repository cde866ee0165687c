/*
 * Each fixture brings up a complete launcher before the test body runs: the constructor puts the
 * host on the stage, starts its engine and steps frames until the engine's callback sets ready.
 * startPad does the same for the pad module, which shares the host's context, and waits for its
 * init callback before starting it. Tests then step time with frame or frames, send pointer input
 * through moveTo and clickAt, and read what happened from host->requests, host->active and traces.
 */
#pragma once
// A launcher-like host for the pad's tests: a root host object whose engine
// reads the bundled content's config.xml, records the module changes asked
// of it, and offers a fixture module that counts its sleeps and wakes; and
// the pad module inited and started on it as the launcher's menu does.
#include "support/TestRuntime.h"
#include "capsule/LoadLib.h"
#include "capsule/StandardCapsule.h"
#include "engine/Context.h"
#include "engine/Engine.h"
#include "engine/HostContainer.h"
#include "engine/config/Config.h"
#include "engine/config/HostConfig.h"
#include "engine/typeargument/ModuleCallerParameter.h"
#include "pad/PAD.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace padtest {

// The module the pad puts to sleep.
class FakeModule : public platform::Object, public capsule::StandardCapsule {
public:
    explicit FakeModule(const std::string& id) {
        auto c = std::make_shared<engine::Config>();
        c->applyModuleId(id);
        setConfig(c);
    }
    void sleep() override { ++sleeps; }
    void wake() override { ++wakes; }
    int sleeps = 0, wakes = 0;
};

class FakeLauncherHost : public engine::ApplicationObject {
public:
    bool isHost() const override { return true; }
    std::optional<std::string> configXMLPath() const override { return std::string("config.xml"); }
    bool offersHostConfig() const override { return true; }
    void setHostConfig(std::shared_ptr<engine::HostConfig> c) override { hostConfig = std::move(c); }
    bool offersChangeModule() const override { return true; }
    // Requests are kept as text in the order they arrive, so a test can compare them with plain
    // strings.
    void changeModule(const platform::Record& request) override { requests.push_back(request.toText()); }
    platform::ObjectPtr activeCapsule() const override { return active; }
    void setMusicOn(bool on) override {
        // Before the engine has given the host a config, the call is ignored.
        if (config()) config()->musicOn = on;
    }

    void start(platform::Runtime& runtime) {
        // shared_from_this needs an owner, so the host must already be held by a shared_ptr when
        // start is called.
        auto self = std::static_pointer_cast<engine::ApplicationObject>(shared_from_this());
        context = std::make_shared<engine::Context>();
        context->makeRoot();
        context->urlParameters = std::make_shared<platform::Record>();
        context->path = "";
        context->setRuntime(runtime);
        context->data = self;
        context->initParams = std::make_shared<platform::Record>(platform::Record{
            {"callerParameters", platform::Value(std::make_shared<engine::ModuleCallerParameter>())}});
        setHost(std::make_shared<engine::HostContainer>(self));
        // The context is filled before the engine gets it. The callback captures a bare this, so
        // the host has to stay alive until the engine reports, and callers must step frames until
        // ready is true.
        engine = engine::Engine::create([this] { ready = true; }, context);
    }

    std::shared_ptr<engine::HostConfig> hostConfig;
    std::shared_ptr<FakeModule> active;
    std::vector<std::string> requests;
    engine::ContextPtr context;
    engine::EnginePtr engine;
    bool ready = false;
};

class PadFixture : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the host and pad module members go before the runtime
    // they were used with.
    TestRuntime rt{{CONTENT_DIR, 800, 600, 12}};
    platform::TraceCapture traces;
    std::shared_ptr<FakeLauncherHost> host = std::make_shared<FakeLauncherHost>();
    std::shared_ptr<pad::PAD> padModule = std::make_shared<pad::PAD>();

    PadFixture() {
        capsule::registerEngineClass(rt.classes());
        pad::registerClasses(rt.classes());
        rt.stage()->addChild(host);
        host->setSubtitlesOn(false);
        host->start(rt);
        runUntil([this] { return host->ready; });
        host->active = std::make_shared<FakeModule>("REC122_02");
    }

    // Inits the pad module with the launcher's context and starts it.
    void startPad() {
        host->engine->layer("menu")->addChild(padModule);
        bool inited = false;
        capsule::CapsuleInitOptions options;
        options.context = host->context;
        options.callback = [&inited] { inited = true; };
        padModule->init(options);
        runUntil([&inited] { return inited; });
        padModule->start();
    }

    template <class F>
    void runUntil(F done, int frames = 600) {
        // The condition is tested before each frame, so one that already holds costs no time. It
        // is called again after the loop and must therefore be free of side effects. A failed
        // ASSERT_TRUE returns from this function only; its caller goes on.
        for (int i = 0; i < frames && !done(); ++i) frame();
        ASSERT_TRUE(done());
    }
    void frame() { rt.advanceTo(rt.now() + 1000.0 / 12); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void moveTo(double x, double y) { rt.stage()->pointerMove(x, y); }
    void clickAt(double x, double y) {
        rt.stage()->pointerMove(x, y);
        rt.stage()->pointerPress(x, y);
        rt.stage()->pointerRelease(x, y);
    }
};

} // namespace padtest
