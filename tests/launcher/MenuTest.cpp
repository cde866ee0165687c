/*
 * Checks how a launcher::Menu comes by its pad. Given a media, it loads the movie, starts the
 * capsule at its root and wraps that capsule's widget in a PadExtern; given none, or when one of
 * those steps fails, it settles for a PadVirtual. The Menu's callback tells that the pad is
 * settled, so the tests play frames until it has run before they look at pad() or root(). The
 * engine and the media come from a bare host, while the pad classes are first tried alone, without
 * a runtime.
 */
#include "launcher/LauncherTestSupport.h"
#include "engine/managers/MediasManager.h"
#include "engine/medias/MediaSwf.h"
#include "launcher/Menu.h"
#include "launcher/PadExtern.h"
#include "launcher/PadVirtual.h"

namespace launchertest {
namespace {

class MenuTest : public LauncherTest {
protected:
    engine::MediaSwfPtr padMedia(const std::shared_ptr<BareHost>& bare) {
        // Null when "PAD" is missing from the medias or is not a MediaSwf.
        return std::dynamic_pointer_cast<engine::MediaSwf>(bare->config()->mediasManager->getMedias("PAD"));
    }
};

TEST(Pad, TheBaseAcceptsEverythingAndReadsInvisible) {
    launcher::Pad pad;
    pad.setVisible(true);
    pad.close();
    pad.refresh();
    pad.open();
    EXPECT_FALSE(pad.visible());
    launcher::PadVirtual stand_in;
    stand_in.setVisible(true);
    EXPECT_FALSE(stand_in.visible());
}

TEST(PadExternTest, ForwardsToItsWidgetAndRefreshesOnlyWhenOffered) {
    auto journal = std::make_shared<PadJournal>();
    auto widget = std::make_shared<FixturePadWidget>(journal);
    launcher::PadExtern pad(widget);
    pad.close();
    pad.open(); // never opens the pad
    pad.refresh();
    // The widget is asked again at each refresh: the first one above passes, the next is dropped,
    // which leaves a single "refresh" in the list below.
    journal->offersRefresh = false;
    pad.refresh();
    pad.setVisible(false);
    EXPECT_FALSE(widget->visible());
    pad.setVisible(true);
    EXPECT_TRUE(pad.visible());
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"close", "refresh"}));

    // A widget gone, or none at all: nothing happens.
    widget.reset();
    pad.close();
    // The widget was last set visible, so false here comes from its being gone: the PadExtern does
    // not keep it alive.
    EXPECT_FALSE(pad.visible());
    launcher::PadExtern none(nullptr);
    none.close();
    none.refresh();
}

TEST_F(MenuTest, WithoutAPadResourceTheCallbackRunsAtOnceOnAVirtualPad) {
    auto bare = startBareHost();
    bool called = false;
    auto menu = std::make_shared<launcher::Menu>(nullptr, bare->engine, [&] { called = true; });
    menu->init();
    // No frame has run since init(), so the callback came from inside that call.
    EXPECT_TRUE(called);
    ASSERT_NE(menu->pad(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<launcher::PadVirtual>(menu->pad()), nullptr);
    menu->pad()->refresh();
    menu->pad()->close();
    ASSERT_NE(menu->root(), nullptr);
    auto root = platform::as<platform::DisplayObjectContainer>(menu->root());
    ASSERT_NE(root, nullptr);
    // The root is there even without a pad, as an empty container.
    EXPECT_EQ(root->numChildren(), 0);
}

TEST_F(MenuTest, LoadsInitsAndStartsThePadModuleThenWrapsItsWidget) {
    auto bare = startBareHost();
    int called = 0;
    auto media = padMedia(bare);
    ASSERT_NE(media, nullptr);
    auto menu = std::make_shared<launcher::Menu>(media, bare->engine, [&] { ++called; });
    menu->init();
    EXPECT_EQ(called, 0); // the movie loads on the frame loop
    ASSERT_TRUE(playUntil([&] { return called > 0; }));
    EXPECT_EQ(called, 1);
    // The pad module's engine read its own folder's data file.
    EXPECT_EQ(padJournal->lines, (std::vector<std::string>{"start PAD122_00"}));
    auto pad = std::dynamic_pointer_cast<launcher::PadExtern>(menu->pad());
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(pad->widget(), nullptr);
    pad->close();
    // The call went from the menu's pad through to the widget the module made in start().
    EXPECT_EQ(padJournal->count("close"), 1);
    auto capsule = std::dynamic_pointer_cast<capsule::GameEngineCapsule>(menu->root());
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->config()->moduleUrl, "DATA/PAD/PAD/PAD.movie");
    // Its engine's context hangs under the launcher's root context.
    EXPECT_EQ(capsule->config()->context->hostContext()->data.lock(), bare);

    // The menu's visibility is the root clip's; the pad mask goes on and off.
    menu->addToParent(bare->config()->layers.at("menu"));
    menu->setVisible(false);
    EXPECT_FALSE(capsule->visible());
    menu->maskShow();
    // Showing the mask does two things, both undone by maskHide(): the mask is set on the root
    // clip and also becomes its child.
    EXPECT_EQ(capsule->mask(), menu->padMask());
    EXPECT_EQ(menu->padMask()->parent(), capsule);
    menu->maskHide();
    EXPECT_EQ(capsule->mask(), nullptr);
    EXPECT_EQ(menu->padMask()->parent(), nullptr);
    menu->maskHide(); // twice is harmless
    menu->removeFromParent();
    EXPECT_EQ(capsule->parent(), nullptr);
}

TEST_F(MenuTest, APadMovieLoadedAlreadyIsNotLoadedAgain) {
    auto bare = startBareHost();
    auto media = padMedia(bare);
    bool loaded = false;
    // Loads the movie through the media itself, before any Menu exists.
    media->init([&] { loaded = true; });
    ASSERT_TRUE(playUntil([&] { return loaded; }));
    auto root = media->swf;
    // Drops the trace of that first load, so that a "load PAD" found below could only come from
    // the Menu.
    traces.clear();
    bool called = false;
    auto menu = std::make_shared<launcher::Menu>(media, bare->engine, [&] { called = true; });
    menu->init();
    EXPECT_FALSE(traces.contains("load PAD"));
    ASSERT_TRUE(playUntil([&] { return called; }));
    // The same object as before: the Menu took over the clip already loaded.
    EXPECT_EQ(menu->root(), root);
}

// A pad that cannot be had is reported, and the launcher goes on with a
// virtual pad instead of waiting for it.
struct BrokenPad {
    const char* name;
    // Spoils either the media, by pointing it at another movie, or the pad's journal, by making
    // start() throw. It runs after the host is ready and before the Menu is made.
    std::function<void(engine::MediaSwf&, PadJournal&)> breakIt;
    // A piece of text the first report must contain, not the whole message.
    const char* reported;
};

TEST_F(MenuTest, APadThatCannotStartIsReportedAndReplacedByAVirtualPad) {
    const std::vector<BrokenPad> cases{
        {"missing movie", [](engine::MediaSwf& m, PadJournal&) { m.path = "DATA/PAD/NONE/PAD.movie"; },
         "DATA/PAD/NONE/PAD.movie"},
        {"root is no capsule",
         [](engine::MediaSwf& m, PadJournal&) { m.path = "DATA/_COMMUN/load_bar/load_bar.movie"; },
         "no module capsule"},
        {"start raises", [](engine::MediaSwf&, PadJournal& j) { j.failStart = true; }, "refuses to start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is shared by all the cases, so the switch is put back before each one.
        padJournal->failStart = false;
        auto bare = startBareHost();
        auto media = padMedia(bare);
        c.breakIt(*media, *padJournal);
        // The handler below writes into this local, so the previous handler is put back before the
        // case ends.
        std::vector<std::string> reports;
        auto previous = rt.diagnostics().setHandler(
            [&](const platform::Diagnostic& d) { reports.push_back(d.userLine()); });
        int called = 0;
        auto menu = std::make_shared<launcher::Menu>(media, bare->engine, [&] { ++called; });
        menu->init();
        ASSERT_TRUE(playUntil([&] { return called > 0; }));
        // Some frames more, so that a second, late callback would show in the count.
        rt.runFrames(3);
        EXPECT_EQ(called, 1);
        EXPECT_NE(std::dynamic_pointer_cast<launcher::PadVirtual>(menu->pad()), nullptr);
        ASSERT_FALSE(reports.empty());
        EXPECT_NE(reports.front().find(c.reported), std::string::npos) << reports.front();
        rt.diagnostics().setHandler(previous);
        // Each case makes its own host; this one's engine and its place on the stage are given up
        // before the next begins.
        bare->engine->destroy();
        rt.stage()->removeChild(bare);
    }
}

} // namespace
} // namespace launchertest
