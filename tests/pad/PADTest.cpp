/*
 * Makes the pad module by class name, without init or start, then places it in a host's medium and
 * checks that the facade returns the module itself but a null pad widget.
 */
#include "support/TestRuntime.h"
#include "engine/HostContainer.h"
#include "engine/config/Config.h"
#include "engine/managers/MediasManager.h"
#include "engine/medias/MediaSwf.h"
#include "pad/PAD.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

namespace {

TEST(PadStub, IsMadeByNameAndStaysIdleUnderAHost) {
    TestRuntime rt;
    platform::TraceCapture quiet;
    // Must precede createAs, which looks up the name "PAD" in this runtime's own registry.
    pad::registerClasses(rt.classes());
    auto made = rt.classes().createAs<pad::PAD>("PAD");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->pad(), nullptr);
    EXPECT_EQ(made->numChildren(), 0);

    // Placed in a host's "PAD" medium, the facade finds it and gives no widget.
    auto host = std::make_shared<engine::ApplicationObject>();
    host->setConfig(std::make_shared<engine::Config>());
    host->config()->mediasManager = std::make_shared<engine::MediasManager>(rt);
    host->config()->mediasManager->addMedias(platform::Record{{"id", "PAD"}, {"type", "swf"}, {"path", "PAD.movie"}});
    auto medium = std::dynamic_pointer_cast<engine::MediaSwf>(host->config()->mediasManager->getMedias("PAD"));
    // Set by hand, with no load requested here, so menu() can be compared with this very instance.
    medium->swf = made;
    engine::HostContainer facade(host);
    EXPECT_EQ(facade.menu(), made);
    EXPECT_EQ(facade.pad(), nullptr);

    // Destroying the medium ends the module placed in it.
    medium->destroy();
    // `made` still refers to the module, so null here shows only that the medium let go of it.
    EXPECT_EQ(medium->swf, nullptr);
}

} // namespace
