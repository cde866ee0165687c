/*
 * Pins down what a Context shares, copies and owns. A root context is its own host context but
 * must not keep itself alive, while a module's context points to a copy of the host's root.
 * fromObj() makes such copies: parameter records stay shared, settings and host contexts are
 * duplicated, and the runtime is still reachable through the result.
 */
#include "engine/Context.h"
#include "engine/errors/GameEngineError.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

using engine::Context;

namespace {
class App : public engine::ApplicationObject {};

// A context refers to its data weakly, so the caller must keep `host` alive for as long as data is
// read.
std::shared_ptr<Context> hostRootContext(const std::shared_ptr<App>& host) {
    auto root = std::make_shared<Context>();
    root->makeRoot();
    root->urlParameters = std::make_shared<platform::Record>();
    root->initParams = std::make_shared<platform::Record>();
    root->data = host;
    root->externConfig = std::make_shared<engine::HostConfig>();
    root->externConfig->magSom = "KIV";
    root->externConfig->set("numMag", "153");
    return root;
}
} // namespace

TEST(Context, CopyOfARootContextHasNoHostContextAndItsOwnSettings) {
    auto host = std::make_shared<App>();
    auto root = hostRootContext(host);
    EXPECT_EQ(root->hostContext(), root);

    Context copy;
    copy.fromObj(*root);
    // Being a root is not copied: the copy points neither to itself nor to the source.
    EXPECT_EQ(copy.hostContext(), nullptr);
    EXPECT_EQ(copy.path, "");
    // Same pointers: the parameter records are shared between source and copy, unlike the settings
    // below.
    EXPECT_EQ(copy.urlParameters, root->urlParameters);
    EXPECT_EQ(copy.initParams, root->initParams);
    EXPECT_EQ(copy.data.lock(), host);
    ASSERT_NE(copy.externConfig, nullptr);
    EXPECT_NE(copy.externConfig, root->externConfig);
    EXPECT_EQ(copy.externConfig->magSom, "KIV");
    EXPECT_EQ(copy.externConfig->get("numMag"), platform::Value("153"));
    copy.externConfig->magSom = "GEN";
    EXPECT_EQ(root->externConfig->magSom, "KIV");
}

TEST(Context, ModuleContextCopiesItsHostContextDeeply) {
    auto host = std::make_shared<App>();
    auto root = hostRootContext(host);
    auto module = std::make_shared<Context>();
    auto hostCopy = std::make_shared<Context>();
    hostCopy->fromObj(*root);
    module->setHostContext(hostCopy);
    module->path = "DATA/REC122/REC122_01/";

    Context copy;
    copy.fromObj(*module);
    ASSERT_NE(copy.hostContext(), nullptr);
    EXPECT_NE(copy.hostContext(), hostCopy);
    // The chain ends here because hostCopy was itself made from a root and so has no host context.
    EXPECT_EQ(copy.hostContext()->hostContext(), nullptr);
    EXPECT_EQ(copy.hostContext()->data.lock(), host);
    EXPECT_EQ(copy.path, "DATA/REC122/REC122_01/");
    // No settings in the source: the copy's are left as they were.
    EXPECT_EQ(copy.externConfig, nullptr);
}

TEST(Context, CopyingALoopOfHostContextsEnds) {
    auto a = std::make_shared<Context>();
    auto b = std::make_shared<Context>();
    a->setHostContext(b);
    b->setHostContext(a);
    a->path = "a";
    b->path = "b";
    Context copy;
    // The source chain runs a, b, a and so on. The copy holds a's values, then one host context
    // with b's, and stops where b leads back to a.
    copy.fromObj(*a);
    ASSERT_NE(copy.hostContext(), nullptr);
    EXPECT_EQ(copy.hostContext()->path, "b");
    EXPECT_EQ(copy.hostContext()->hostContext(), nullptr);
    // Break the loop so both are freed.
    a->setHostContext(nullptr);
}

TEST(Context, ARootContextDoesNotOwnItself) {
    std::weak_ptr<Context> weak;
    {
        auto root = std::make_shared<Context>();
        root->makeRoot();
        weak = root;
    }
    // An owning pointer to itself would keep the count above zero, and the context would outlive
    // the block.
    EXPECT_TRUE(weak.expired());
}

TEST(ContextRuntime, AModuleContextReachesTheRuntimeItsHostWasHandedAndNoneIsAnError) {
    TestRuntime rt;
    auto root = std::make_shared<Context>();
    root->makeRoot();
    EXPECT_FALSE(root->hasRuntime());
    // Asking for a runtime that was never set throws; hasRuntime() is the way to find out without
    // an exception.
    EXPECT_THROW(root->runtime(), engine::GameEngineError);
    // Set before the copy is taken, since the module has no runtime of its own and gets this one
    // through hostCopy.
    root->setRuntime(rt);
    auto hostCopy = std::make_shared<Context>();
    hostCopy->fromObj(*root);
    auto module = std::make_shared<Context>();
    module->setHostContext(hostCopy);
    EXPECT_EQ(&module->runtime(), static_cast<platform::Runtime*>(&rt));
}
