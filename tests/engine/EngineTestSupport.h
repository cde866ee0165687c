#pragma once
// Application objects, contexts and a start-up driver for the engine tests,
// and for the engine benchmarks and fuzz targets: no gtest here
// (TextsEngineTest.h has the fixture on the texts fixture).
#include "engine/Context.h"
#include "engine/Engine.h"
#include "engine/HostContainer.h"
#include "engine/config/ApplicationObject.h"
#include "engine/config/HostConfig.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace enginetest {

inline const std::string kStartupRoot = std::string(FIXTURES_DIR) + "/engine/startup";

// A host or capsule with the optional members a test chooses.
class TestApp : public engine::ApplicationObject {
public:
    bool host = false;
    std::optional<std::string> xmlPath;
    bool wantsHostConfig = false;
    std::shared_ptr<engine::HostConfig> receivedHostConfig;
    bool acceptsChangeModule = false;
    std::vector<platform::Record> changeRequests;
    platform::ObjectPtr active;

    bool isHost() const override { return host; }
    std::optional<std::string> configXMLPath() const override { return xmlPath; }
    bool offersHostConfig() const override { return wantsHostConfig; }
    void setHostConfig(std::shared_ptr<engine::HostConfig> c) override { receivedHostConfig = std::move(c); }
    bool offersChangeModule() const override { return acceptsChangeModule; }
    void changeModule(const platform::Record& r) override { changeRequests.push_back(r); }
    platform::ObjectPtr activeCapsule() const override { return active; }
    std::vector<bool> musicWrites;
    void setMusicOn(bool on) override { musicWrites.push_back(on); }
};

// The in-app host's shape: on the stage, its own root context, reading
// "config.xml" directly, with a facade around itself.
inline std::shared_ptr<TestApp> makeHostApp() {
    auto app = std::make_shared<TestApp>();
    app->host = true;
    app->xmlPath = "config.xml";
    app->wantsHostConfig = true;
    app->setHost(std::make_shared<engine::HostContainer>(app));
    platform::Runtime::instance().stage()->addChild(app);
    return app;
}

inline engine::ContextPtr rootContext(const std::shared_ptr<TestApp>& app, std::string path = "") {
    auto c = std::make_shared<engine::Context>();
    c->makeRoot();
    c->setRuntime(platform::Runtime::instance());
    c->path = std::move(path);
    c->urlParameters = std::make_shared<platform::Record>();
    c->initParams = std::make_shared<platform::Record>();
    c->data = app;
    return c;
}

// A module capsule under a host: a copy of the host's root context, and a
// facade around the host object.
inline engine::ContextPtr moduleContext(const engine::ContextPtr& hostRoot, const std::shared_ptr<TestApp>& hostApp,
                                        const std::shared_ptr<TestApp>& capsule, std::string path) {
    auto copy = std::make_shared<engine::Context>();
    copy->fromObj(*hostRoot);
    auto c = std::make_shared<engine::Context>();
    c->setHostContext(copy);
    c->path = std::move(path);
    c->initParams = std::make_shared<platform::Record>();
    c->data = capsule;
    capsule->setHost(std::make_shared<engine::HostContainer>(hostApp));
    return c;
}

// A capsule running on its own: its own root, a facade around itself.
inline std::shared_ptr<TestApp> makeLoneCapsule() {
    auto app = std::make_shared<TestApp>();
    app->setHost(std::make_shared<engine::HostContainer>(app));
    platform::Runtime::instance().stage()->addChild(app);
    return app;
}

struct Started {
    engine::EnginePtr engine;
    int readyCalls = 0;
    std::vector<std::string> errors;
    int frames = 0;
};

// Starts an engine and plays frames until it is ready or has failed (at most
// `maxFrames`), then `trailingFrames` more to catch a second callback.
inline std::shared_ptr<Started> startEngine(const engine::ContextPtr& context, int maxFrames = 200,
                                            int trailingFrames = 3) {
    auto s = std::make_shared<Started>();
    std::weak_ptr<Started> weak = s;
    s->engine = engine::Engine::create([weak] { if (auto p = weak.lock()) ++p->readyCalls; }, context,
                                       [weak](const engine::GameEngineError& e) {
                                           if (auto p = weak.lock()) p->errors.push_back(e.what());
                                       });
    auto& rt = platform::Runtime::instance();
    while (s->readyCalls == 0 && s->errors.empty() && s->frames < maxFrames) {
        rt.runFrames(1);
        ++s->frames;
    }
    rt.runFrames(trailingFrames);
    return s;
}

// A module's engine started on the startup fixture's "DATA/REC122/REC122_04/", ready.
class ReadyModuleEngine : public ::testing::Test {
protected:
    TestRuntime rt{{kStartupRoot, 800, 600, 24}};
    platform::TraceCapture traces;
    void SetUp() override {
        app = makeLoneCapsule();
        started = startEngine(rootContext(app, "DATA/REC122/REC122_04/"));
        ASSERT_EQ(started->readyCalls, 1);
        engine = started->engine;
    }
    std::shared_ptr<TestApp> app;
    std::shared_ptr<Started> started;
    engine::EnginePtr engine;
};

} // namespace enginetest
