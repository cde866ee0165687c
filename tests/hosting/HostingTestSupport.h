#pragma once
// A runtime on the host fixtures' content, the fixture capsule registered by
// name, and a host on the stage.
#include "support/TestRuntime.h"
#include "hosting/FixtureCapsule.h"
#include "hostforapp/HostForApp.h"
#include "engine/config/Config.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace hostingtest {

inline const std::string kHostingContent = std::string(FIXTURES_DIR) + "/hosting/content";

class HostTest : public ::testing::Test {
protected:
    explicit HostTest(const std::string& root = kHostingContent) : rt({root, 800, 600, 24}) {
        registerFixtureCapsule(rt.classes(), journal);
    }

    // Plays frames until `done` holds (at most `maxFrames`); true when it does.
    bool playUntil(const std::function<bool()>& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames && !done(); ++i) rt.runFrames(1);
        return done();
    }

    // A host on the stage whose engine is ready.
    hostforapp::HostForAppPtr startHost() {
        auto made = hostforapp::HostForApp::create(rt.stage());
        bool ready = false;
        made->init([&ready] { ready = true; });
        EXPECT_TRUE(playUntil([&] { return ready; }));
        host = made;
        return made;
    }

    // Asks for `id` and plays until that module has started.
    void open(const std::string& id) {
        host->changeModule(id);
        EXPECT_TRUE(playUntil([&] { return started(id); })) << id;
    }

    bool started(const std::string& id) const {
        return host->activeModule && host->activeModule->id() == id && !host->changing();
    }

    platform::ContainerPtr layer(const std::string& name) const { return host->config()->layers.at(name); }

    TestRuntime rt;
    platform::TraceCapture traces;
    std::shared_ptr<CapsuleJournal> journal = std::make_shared<CapsuleJournal>();
    hostforapp::HostForAppPtr host;
};

} // namespace hostingtest
