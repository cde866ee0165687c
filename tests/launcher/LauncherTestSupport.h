/*
 * Sets up two ways to run code against the fixture content: a whole launcher through launch(),
 * launchTo() and change(), or a bare root host with its own engine through startBareHost(). The
 * fixture's constructor registers the module classes first, and what the modules do comes back
 * through shared journals that a test reads afterwards. Time moves only when frames are run, so
 * the helpers wait on playUntil() for anything that ends on a later frame. The pad's journal also
 * works the other way: a test sets its switches to change how the pad behaves.
 */
#pragma once
// The launcher tests' fixture tree (tests/fixtures/launcher), its pad module
// ("FIX_PAD": a capsule whose widget records what the launcher asks of it)
// and the host tests' fixture capsule for the modules.
#include "support/TestRuntime.h"
#include "capsule/GameEngineCapsule.h"
#include "capsule/LoadLib.h"
#include "engine/HostContainer.h"
#include "engine/config/Config.h"
#include "engine/typeargument/ModuleCallerParameter.h"
#include "hosting/FixtureCapsule.h"
#include "launcher/CapsuleAlgo.h"
#include "launcher/IPad.h"
#include "launcher/LauncherHost.h"
#include "launcher/LegacyHostStandIn.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace launchertest {

inline const std::string kLauncherContent = std::string(FIXTURES_DIR) + "/launcher/content";

// Shared by the test, the pad and its widget, so the lines can still be read after the pad is
// destroyed. The two switches are read at the moment of each call, so flipping one acts on a pad
// that already exists.
struct PadJournal {
    std::vector<std::string> lines;
    bool offersRefresh = true;
    bool failStart = false;
    // Counts whole lines only: "start" does not match "start PAD122_00".
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line;
        return n;
    }
};

class FixturePadWidget : public platform::Object, public launcher::IPad {
public:
    explicit FixturePadWidget(std::shared_ptr<PadJournal> journal) : _journal(std::move(journal)) {}
    void close() override { _journal->lines.push_back("close"); }
    void open() override { _journal->lines.push_back("open"); }
    bool visible() const override { return _visible; }
    // Visibility is stored and not journalled, so an expected list of lines need not mention it.
    void setVisible(bool v) override { _visible = v; }
    bool offersRefresh() const override { return _journal->offersRefresh; }
    void refresh() override { _journal->lines.push_back("refresh"); }

private:
    std::shared_ptr<PadJournal> _journal;
    bool _visible = true;
};

class FixturePad : public capsule::GameEngineCapsule, public engine::PadModule {
public:
    explicit FixturePad(std::shared_ptr<PadJournal> journal) : _journal(std::move(journal)) {}
    void start(const platform::Value& = platform::Value::null()) override {
        // Written before the refusal below, so a start that fails still leaves its line. A pad
        // without a config writes "start ?".
        _journal->lines.push_back("start " + (config() ? config()->moduleName : std::string("?")));
        // Thrown before the widget is made: after a refused start, pad() is still null.
        if (_journal->failStart) throw engine::GameEngineError("the fixture pad refuses to start");
        _widget = std::make_shared<FixturePadWidget>(_journal);
    }
    // Null until start() has succeeded, and again after destroy().
    platform::ObjectPtr pad() const override { return _widget; }
    void destroy() override {
        _journal->lines.push_back("destroy");
        _widget.reset();
        GameEngineCapsule::destroy();
    }

private:
    std::shared_ptr<PadJournal> _journal;
    std::shared_ptr<FixturePadWidget> _widget;
};

inline void registerFixturePad(platform::ClassRegistry& registry, const std::shared_ptr<PadJournal>& journal) {
    // The registry keeps this factory, and the registry outlives the journal in LauncherTest. A
    // weak pointer keeps the factory from prolonging the journal's life.
    std::weak_ptr<PadJournal> weak = journal;
    registry.define("FIX_PAD", [weak] {
        auto live = weak.lock();
        // With the test's journal gone, the pad gets a private one, so its methods can write
        // without checking for null.
        return std::make_shared<FixturePad>(live ? live : std::make_shared<PadJournal>());
    });
}

// The smallest root host: a display object owning an engine on config.xml.
class BareHost : public engine::ApplicationObject {
public:
    bool isHost() const override { return true; }
    std::optional<std::string> configXMLPath() const override { return std::string("config.xml"); }
    bool offersHostConfig() const override { return true; }
    void setHostConfig(std::shared_ptr<engine::HostConfig> c) override { hostConfig = std::move(c); }
    std::shared_ptr<engine::HostConfig> hostConfig;
    engine::EnginePtr engine;
};

class LauncherTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers at the end of the class, so the journals exist
    // by the time they are handed over here.
    explicit LauncherTest(const std::string& root = kLauncherContent) : rt({root, 800, 600, 24}) {
        hostingtest::registerFixtureCapsule(rt.classes(), journal);
        registerFixturePad(rt.classes(), padJournal);
        capsule::registerEngineClass(rt.classes());
        registerLegacyHostStandIn(rt, legacy);
    }

    // The launcher on the stage, its engine started and its controller made.
    launcher::LauncherHostPtr launch(platform::Record startParameters = {}) {
        host = launcher::LauncherHost::create(rt, rt.stage(), std::move(startParameters));
        host->init();
        // EXPECT and not ASSERT, because gtest's ASSERT macros need a function returning void. On
        // a timeout the failure is recorded and the host is returned with a null controller().
        EXPECT_TRUE(playUntil([&] { return host->controller() != nullptr; }));
        return host;
    }
    // Needs a launch() that succeeded: both pointers are followed unchecked.
    launcher::CapsuleAlgo& controller() { return *host->controller(); }

    // True once `id` is the active module, started, and no change runs.
    bool started(const std::string& id) {
        // False, and not a crash, before any launch, so it can be polled at any time. A legacy
        // module is taken as started once its slot is active, without a "start" line in the
        // journal; any other module must have written one.
        auto c = host ? host->controller() : nullptr;
        return c && c->activeSlot() && c->activeSlot()->id() == id && !c->changing() &&
               (c->activeSlot()->isLegacy() || journalHas("start " + id));
    }
    bool journalHas(const std::string& line) const { return journal->count(line) > 0; }
    // Launches and plays until `id` has started.
    void launchTo(const std::string& id, platform::Record startParameters = {}) {
        launch(std::move(startParameters));
        EXPECT_TRUE(playUntil([&] { return started(id); })) << id;
    }
    void change(const platform::Record& request, const std::string& expected) {
        host->host()->changeModule(request);
        EXPECT_TRUE(playUntil([&] { return started(expected) && controller().activeSlot()->id() == expected; }))
            << expected;
    }
    platform::ContainerPtr layer(const std::string& name) { return host->config()->layers.at(name); }
    std::shared_ptr<LegacyHostStandIn> legacyHost() const { return legacy->host.lock(); }

    // Asks `done` before each frame, so a condition that already holds costs no frame, and once
    // more after the last, so what frame 400 brought about still counts. `done` runs many times
    // and should change nothing.
    bool playUntil(const std::function<bool()>& done, int maxFrames = 400) {
        for (int i = 0; i < maxFrames && !done(); ++i) rt.runFrames(1);
        return done();
    }

    // A bare root host on the stage whose engine is ready.
    std::shared_ptr<BareHost> startBareHost() {
        auto bare = std::make_shared<BareHost>();
        rt.stage()->addChild(bare);
        auto context = std::make_shared<engine::Context>();
        context->makeRoot();
        context->urlParameters = std::make_shared<platform::Record>();
        context->setRuntime(rt);
        // The context refers to the host weakly; the stage and the returned pointer are what keep
        // it alive.
        context->data = std::static_pointer_cast<engine::ApplicationObject>(bare);
        context->initParams = std::make_shared<platform::Record>(platform::Record{
            {"callerParameters", platform::Value(std::make_shared<engine::ModuleCallerParameter>())}});
        bare->setHost(std::make_shared<engine::HostContainer>(bare));
        bool ready = false;
        // Whether the callback comes during create() or on a later frame, the wait below sees the
        // flag.
        bare->engine = engine::Engine::create([&ready] { ready = true; }, context);
        EXPECT_TRUE(playUntil([&] { return ready; }));
        return bare;
    }

    // Declared first and so destroyed last: the launcher, the journals and the trace capture all
    // go before the runtime they were used with.
    TestRuntime rt;
    platform::TraceCapture traces;
    std::shared_ptr<hostingtest::CapsuleJournal> journal = std::make_shared<hostingtest::CapsuleJournal>();
    std::shared_ptr<PadJournal> padJournal = std::make_shared<PadJournal>();
    std::shared_ptr<LegacyJournal> legacy = std::make_shared<LegacyJournal>();
    launcher::LauncherHostPtr host;
};

} // namespace launchertest
