/*
 * Checks how a capsule gets its engine, reports that it is ready or has failed, and lets go on
 * destroy, together with the library loader it depends on. The hosted cases start a host, pass its
 * root context through the init options and play frames until the callback comes. Loads finish
 * only when the runtime is drained or played, so the cases look at the state right after a call
 * and again afterwards. A capsule run on its own, a menu capsule and a plain one that needs no
 * runtime complete the set.
 */
#include "hosting/HostingTestSupport.h"

#include "capsule/AbstractMenuCapsule.h"
#include "capsule/LoadLib.h"
#include "capsule/StandardCapsule.h"
#include "engine/HostContainer.h"
#include "engine/managers/MediasManager.h"
#include "engine/typeargument/ModuleCallerParameter.h"

using namespace hostingtest;
using capsule::LoadLib;

namespace {

// Serves both as the movie to load directly and as the path a hosted capsule is expected to work
// out for itself.
const std::string kLibrary = "DATA/HOTE/gameEngine_as3/bin/GameEngine/library.movie";

TEST_F(HostTest, LoadLibCallsBackAtOnceForAClassThatIsThereAndLoadsTheMovieOtherwise) {
    capsule::registerEngineClass(rt.classes());
    int calls = 0;
    auto present = LoadLib::create(rt, LoadLib::ENGINE_CLASS, kLibrary, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(present->loader(), nullptr);

    // A class not yet registered and no class name at all both lead to a load, with the callback
    // held back until the drain. The named case has to run first: loading the movie registers that
    // class, after which the same name would call back at once, as checked below.
    for (std::optional<std::string> name : {std::optional<std::string>("com.verbelhaus.test.Lib"),
                                            std::optional<std::string>()}) {
        calls = 0;
        auto loading = LoadLib::create(rt, name, kLibrary, [&] { ++calls; });
        EXPECT_EQ(calls, 0);
        ASSERT_NE(loading->loader(), nullptr);
        rt.drainCompletions();
        EXPECT_EQ(calls, 1);
    }
    // The library's class is registered now: a second loader needs no load.
    calls = 0;
    auto again = LoadLib::create(rt, "com.verbelhaus.test.Lib", kLibrary, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(again->loader(), nullptr);

    calls = 0;
    std::string failure;
    // A failed load goes to the last callback and never to the first. The rfind at position 0
    // below is a prefix test, so the message has to start with the library's path.
    auto missing = LoadLib::create(rt, "com.verbelhaus.test.Other", "DATA/nowhere.movie", [&] { ++calls; }, {},
                                   [&](const std::string& message) { failure = message; });
    rt.drainCompletions();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(traces.contains("ioErrorHandler: "));
    EXPECT_EQ(failure.rfind("the library \"DATA/nowhere.movie\" cannot be loaded", 0), 0u) << failure;
    LoadLib::create(rt, std::nullopt, kLibrary); // no callback: nothing to call
    rt.drainCompletions();
}

// A hosted capsule on the host fixtures' content, with the host's root context.
class HostedCapsule : public HostTest {
protected:
    // Starting the host also fills the fixture's host, which the cases compare with the capsule's
    // own.
    engine::ContextPtr hostContext() { return startHost()->config()->context; }
};

TEST_F(HostedCapsule, ItsEngineExistsWhenInitReturnsAndCallsBackOnceStarted) {
    auto context = hostContext();
    auto module = std::make_shared<capsule::GameEngineCapsule>();
    layer("content")->addChild(module);
    int ready = 0;
    capsule::CapsuleInitOptions options;
    options.context = context;
    options.modulePath = "DATA/FIX001/FIX001_00/";
    options.callback = [&] { ++ready; };
    module->init(options);
    ASSERT_NE(module->engine(), nullptr);
    ASSERT_NE(module->config(), nullptr);
    EXPECT_EQ(module->engineLibraryPath(), kLibrary);
    // No initParams given: an empty record, without callerParameters.
    EXPECT_TRUE(module->config()->context->initParams->get("callerParameters").isAbsent());
    // The module's facade wraps the host object.
    EXPECT_EQ(module->host()->config(), host->config());
    EXPECT_TRUE(playUntil([&] { return ready > 0; }));
    // Extra frames after the first callback, so that a second one would show up in the count.
    rt.runFrames(3);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(module->config()->moduleName, "FIX001_00");

    module->destroy();
    // The configuration can still be read after destroy; only its media are gone.
    EXPECT_TRUE(module->config()->mediasManager->medias().empty());
}

TEST_F(HostedCapsule, AnEmptyModulePathIsUsedAsItIs) {
    auto context = hostContext();
    auto module = std::make_shared<capsule::GameEngineCapsule>();
    capsule::CapsuleInitOptions options;
    options.context = context;
    options.modulePath = "";
    // The comparison below is between shared pointers: the context has to hold this very record,
    // not an equal copy.
    options.initParams = std::make_shared<platform::Record>(platform::Record{{"x", 1}});
    module->init(options);
    EXPECT_EQ(module->config()->context->path, "");
    EXPECT_EQ(module->config()->context->initParams, options.initParams);
    module->destroy();
}

TEST_F(HostTest, WithoutTheEngineClassTheLibraryMovieIsLoadedFirst) {
    // The root context of a host in the content root, no engine class registered.
    auto context = std::make_shared<engine::Context>();
    context->makeRoot();
    context->setRuntime(rt);
    auto module = std::make_shared<capsule::GameEngineCapsule>();
    capsule::CapsuleInitOptions options;
    options.context = context;
    module->init(options);
    // With no engine class registered, init returns while the library is still loading, so the
    // engine is null until the drain completes the load.
    EXPECT_EQ(module->engine(), nullptr);
    rt.drainCompletions();
    EXPECT_NE(module->engine(), nullptr);
    module->destroy();
}

TEST_F(HostTest, AnEngineLibraryThatCannotBeLoadedFailsTheCapsulesStart) {
    // A host whose folder holds no engine library, no engine class registered.
    auto context = std::make_shared<engine::Context>();
    context->makeRoot();
    context->setRuntime(rt);
    // The library is looked for beside the host's file: the folder "nowhere" of this path turns up
    // in the error as "nowhere/DATA/".
    context->path = "nowhere/config.xml";
    auto module = std::make_shared<capsule::GameEngineCapsule>();
    capsule::CapsuleInitOptions options;
    options.context = context;
    std::string failure;
    // Both callbacks are set to show that exactly one outcome is reported: the failure text is
    // filled and started stays false.
    options.failed = [&](const engine::GameEngineError& error) { failure = error.what(); };
    bool started = false;
    options.callback = [&] { started = true; };
    module->init(options);
    rt.drainCompletions();
    EXPECT_FALSE(started);
    EXPECT_EQ(module->engine(), nullptr);
    EXPECT_NE(failure.find("the library \"nowhere/DATA/"), std::string::npos) << failure;
    EXPECT_NE(failure.find("cannot be loaded"), std::string::npos) << failure;
    module->destroy();
}

TEST_F(HostTest, AStandaloneCapsuleIsItsOwnHostAndStartsItself) {
    capsule::registerEngineClass(rt.classes());
    // Its movie's address: the module folder of FIX001_00.
    class Lone : public capsule::GameEngineCapsule {
    public:
        int starts = 0;
        std::string movieUrl() const override { return "DATA/FIX001/FIX001_00/FIX001_00.movie"; }
        // Replaces the inherited start with a counter, which is what playUntil waits for below.
        void start(const platform::Value&) override { ++starts; }
    };
    auto lone = std::make_shared<Lone>();
    lone->runStandalone(rt, rt.stage());
    EXPECT_FALSE(lone->inHost());
    ASSERT_TRUE(playUntil([&] { return lone->starts > 0; }));
    auto caller = lone->config()->context->callerParameters();
    ASSERT_NE(caller, nullptr);
    // A capsule without a host still gets caller parameters, but their id is unset.
    EXPECT_FALSE(caller->id);
    // With no host to switch modules, the request only leaves a warning in the traces.
    lone->host()->changeModule(platform::Record{{"numMod", 1}});
    EXPECT_TRUE(traces.contains("WARNING: changeModule only available when module is launched via host."));
    lone->destroy();
}

// A display object and a mascot menu in one, counting the calls it receives.
class Menu : public platform::Sprite, public capsule::MascotMenu {
public:
    int talks = 0, silences = 0;
    void talk() override { ++talks; }
    void talkEnd() override { ++silences; }
};

TEST_F(HostedCapsule, AMenuCapsuleHandsTheMascotHooksToItsLatestMenu) {
    auto context = hostContext();
    auto module = std::make_shared<capsule::AbstractMenuCapsule>();
    EXPECT_EQ(module->layerModule(), nullptr);
    EXPECT_EQ(module->layerMenu(), nullptr);
    // A mascot comment before any menu is set moves nothing.
    module->talk();
    module->talkEnd();
    EXPECT_TRUE(traces.contains("no menu to show it"));
    auto first = std::make_shared<Menu>(), second = std::make_shared<Menu>();
    module->setMenu(first);
    // The second call replaces the first menu. The zero sum below shows that the replaced one
    // receives neither hook.
    module->setMenu(second);
    EXPECT_EQ(module->menu(), second);
    module->talk();
    module->talkEnd();
    EXPECT_EQ(first->talks + first->silences, 0);
    EXPECT_EQ(second->talks, 1);
    EXPECT_EQ(second->silences, 1);

    int ready = 0;
    capsule::CapsuleInitOptions options;
    options.context = context;
    options.modulePath = "DATA/FIX001/FIX001_00/";
    options.callback = [&] { ++ready; };
    module->init(options);
    ASSERT_TRUE(playUntil([&] { return ready > 0; }));
    // The layers come from the configuration, so this waits until the capsule is ready; before it,
    // both accessors return null.
    module->createLayers();
    EXPECT_EQ(module->layerModule(), module->config()->layers.at("content"));
    EXPECT_EQ(module->layerMenu(), module->config()->layers.at("top"));
    module->destroy();
}

} // namespace

TEST(StandardCapsuleTest, HoldsItsConfigurationAndHostAndRunsNothing) {
    auto standard = std::make_shared<capsule::StandardCapsule>();
    // The calls go through the interface, as a host would make them. None of them needs a runtime
    // or context, and destroy leaves the configuration in place.
    capsule::ICapsule& contract = *standard;
    EXPECT_EQ(contract.config(), nullptr);
    auto config = std::make_shared<engine::Config>();
    contract.setConfig(config);
    contract.init();
    contract.start();
    contract.sleep();
    contract.wake();
    contract.destroy();
    EXPECT_EQ(contract.config(), config);
    EXPECT_EQ(contract.host(), nullptr);
}
