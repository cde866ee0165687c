/*
 * Opens credit boxes on a hand-built window and checks what they show, report and leave behind
 * when closed. A test picks a fixture folder through open, which points the engine's module path
 * at it, then steps a few frames so that the file can be read and the opening can play.
 * Diagnostics collect in errors and the callback given to show counts in closed, while model and
 * content let a test compare the box with the clips it was built over. Pressing the close button
 * goes through real stage coordinates, so layering and hit areas are tested as well.
 */
#include "pad/padkivoluna/CreditBox.h"

#include "pad/PadTestHost.h"
#include "platform/core/CoreTestSupport.h"
#include "platform/core/display/TextField.h"

namespace {

using pad::padkivoluna::CreditBox;
using pad::padkivoluna::PadVariant;

// A credits window built by hand over a host engine whose folder is one of
// tests/fixtures/pad/: a content clip of two frames holding FEN, with the
// model field (300 by 60, size 20), the two buttons and two skins.
class CreditWindow : public ::testing::Test {
protected:
    TestRuntime rt{{FIXTURES_DIR "/pad", 800, 600, 12}};
    platform::TraceCapture traces;
    std::shared_ptr<padtest::FakeLauncherHost> host = std::make_shared<padtest::FakeLauncherHost>();
    std::vector<std::string> errors;
    platform::MovieClipPtr content;
    std::shared_ptr<platform::TextField> model;

    CreditWindow() {
        capsule::registerEngineClass(rt.classes());
        // Installed before the host starts, so an error during startup would also land in errors
        // and fail the tests that expect none.
        rt.diagnostics().setHandler([this](const platform::Diagnostic& d) { errors.push_back(d.userLine()); });
        rt.stage()->addChild(host);
        host->start(rt);
        // The bound of 100 frames makes a host that never gets ready a failed expectation instead
        // of an endless loop.
        for (int i = 0; i < 100 && !host->ready; ++i) frame();
        EXPECT_TRUE(host->ready);
        content = window();
        rt.stage()->addChild(content);
    }
    static platform::MovieClipPtr button() {
        coretest::Timeline t(3);
        t.label("E1", 1).label("E2", 2).label("E3", 3);
        auto c = t.clip();
        // The filled square is what the pointer can hit; pressClose aims at (5, 5) inside it.
        c->graphics().beginFill(0xCC0000);
        c->graphics().drawRect(0, 0, 20, 20);
        c->graphics().endFill();
        return c;
    }
    platform::MovieClipPtr window() {
        coretest::Timeline fen(1);
        fen.place("CreditsTexte", 1, 1, [this] {
            // model is set as a side effect of building this child, so it stays null until the FEN
            // clip has been made.
            model = std::make_shared<platform::TextField>();
            model->setBoxSize(300, 60);
            model->setX(50);
            model->setY(40);
            platform::TextFormat f;
            f.font = "Arial";
            f.size = 20;
            model->setDefaultTextFormat(f);
            return model;
        });
        // Two skins are needed to see the choice: a box opened for KIVOLUNA must keep this one and
        // drop the other.
        fen.place("TEMPLATE_KIVOLUNA", 1, 1, [] { return coretest::Timeline(2).clip(); });
        fen.place("TEMPLATE_AUTRE", 1, 1, [] { return coretest::Timeline(2).clip(); });
        fen.place("BT_FERMER", 1, 1, [] {
            auto b = button();
            b->setX(370);
            return b;
        });
        fen.place("BT_RETOUR", 1, 1, [] {
            auto b = button();
            b->setY(150);
            return b;
        });
        coretest::Timeline root(2);
        // FEN spans both frames, so fen() finds it before, during and after the opening.
        root.place("FEN", 1, 2, [&fen] { return fen.clip(); });
        auto c = root.clip();
        // Held on frame 1, so reaching frame 2 in a test shows that the box played the opening.
        c->stop();
        return c;
    }
    void frame() { rt.advanceTo(rt.now() + 1000.0 / 12); }
    std::shared_ptr<CreditBox> open(const std::string& folder, PadVariant variant = PadVariant::Default) {
        // The path is set before the box is created and shown, since it decides which folder's
        // credits.xml is read.
        host->engine->config()->modulePath = folder;
        auto box = CreditBox::create(variant, content, host->engine, std::make_shared<engine::TimelineManager>(),
                                     "KIVOLUNA", variant == PadVariant::CdAlways ? std::optional<std::string>("double")
                                                                                 : std::nullopt);
        box->show([this] { ++closed; });
        return box;
    }
    platform::MovieClipPtr fen() { return std::dynamic_pointer_cast<platform::MovieClip>(content->getChildByName("FEN")); }
    void pressClose() {
        // With the parent clips at their origin this is (375, 5): the button's x of 370 plus 5.
        // Converting through localToGlobal keeps the press on the button if a clip is moved.
        const auto at = fen()->getChildByName("BT_FERMER")->localToGlobal({5, 5});
        rt.stage()->pointerMove(at.x, at.y);
        rt.stage()->pointerPress(at.x, at.y);
        rt.stage()->pointerRelease(at.x, at.y);
    }
    int closed = 0;
};

TEST_F(CreditWindow, IsBuiltOverItsContentClipKeepingOnlyItsTemplatesSkins) {
    auto box = open("empty");
    EXPECT_EQ(fen()->getChildByName("TEMPLATE_AUTRE"), nullptr);
    EXPECT_NE(fen()->getChildByName("TEMPLATE_KIVOLUNA"), nullptr);
    EXPECT_FALSE(model->visible());
    EXPECT_FALSE(box->detail()->visible());
    EXPECT_FALSE(box->backButton()->mc()->visible());
    // The close button lies above everything, the back button included.
    EXPECT_EQ(fen()->getChildAt(fen()->numChildren() - 1)->name(), "BT_FERMER");
    // The 50 and 20 are the x and font size given to the model in window(): the list takes its
    // place and starting size from the model, which is itself hidden.
    EXPECT_DOUBLE_EQ(box->sommaire()->x(), 50);
    EXPECT_DOUBLE_EQ(box->fontSizeOriginal(), 20);
}

TEST_F(CreditWindow, AFileWithoutModulesGivesAnEmptyListTheOpeningStillPlaysAndCloseWorks) {
    auto box = open("empty");
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_TRUE(box->sommaireTextBlocs().empty());
    EXPECT_EQ(content->currentFrame(), 2); // the opening played to the last frame
    EXPECT_TRUE(errors.empty());
    pressClose();
    EXPECT_EQ(closed, 1);
    // Closing also rewinds the content clip, leaving it as it was before the opening.
    EXPECT_EQ(content->currentFrame(), 1);
}

TEST_F(CreditWindow, AMalformedFileIsToldOnOneLineNamingItAndTheWindowStillCloses) {
    auto box = open("broken");
    for (int i = 0; i < 3; ++i) frame();
    // An ASSERT, because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken/credits.xml"), std::string::npos) << errors[0];
    EXPECT_TRUE(box->sommaireTextBlocs().empty());
    pressClose();
    EXPECT_EQ(closed, 1);
}

TEST_F(CreditWindow, AMissingFileIsToldTooAndTheCloseButtonArmedBeforeTheReadCloses) {
    auto box = open("nowhere");
    pressClose(); // before the file is read
    EXPECT_EQ(closed, 1);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(errors.empty()); // the late answer is dropped, not told
    EXPECT_TRUE(box->sommaireTextBlocs().empty());
}

TEST_F(CreditWindow, ALongPageShrinksToTheFloorAndIsClippedTheNextStartsAgainFromTheStartingSize) {
    auto box = open("long");
    for (int i = 0; i < 3; ++i) frame();
    // Two entries are needed: the first drives the font size to the floor, the second shows that
    // this size is not carried over.
    ASSERT_EQ(box->sommaireTextBlocs().size(), 2u);
    EXPECT_TRUE(box->voirIds()); // the fixture host says "true"
    // Entries are opened by section key, here the first six characters of the module ids.
    box->openEntry("REC122");
    const double floor = box->detail()->style().get("fontSize").toNumber();
    EXPECT_DOUBLE_EQ(floor, CreditBox::MIN_FONT_SIZE);
    EXPECT_TRUE(box->detailClipped());
    const std::string page = box->detail()->textField()->text();
    // rfind with position 0 can match only at the start, so this is a prefix test. The id line is
    // there because voirIds is true.
    EXPECT_EQ(page.rfind("REC122\n", 0), 0u) << page; // the id line first
    EXPECT_NE(page.find("Anne <b>et</b> Paul"), std::string::npos); // shown as written, not as markup
    EXPECT_NE(page.find("Personne 199, Marc"), std::string::npos); // merged, the first module's first

    box->backToList();
    box->openEntry("ABC001");
    const double size = box->detail()->style().get("fontSize").toNumber();
    EXPECT_LT(size, 20);
    // Had the page started from the size REC122 ended with, it would already be at the floor and
    // this would fail. A value strictly between the floor and 20 means that it shrank from 20 and
    // stopped as soon as it fitted.
    EXPECT_GT(size, CreditBox::MIN_FONT_SIZE);
    EXPECT_LE(box->detail()->textField()->height(), model->height());
    EXPECT_FALSE(box->detailClipped());
    // One point more would not have fitted: it shrank one point at a time.
    box->detail()->style().set("fontSize", size + 1);
    box->detail()->styleRefresh();
    // The same html is set again after the refresh, so that the height compared next is measured
    // at the larger size.
    box->detail()->setHtmlText(box->detail()->textField()->htmlText());
    EXPECT_GT(box->detail()->textField()->height(), model->height());
}

} // namespace
