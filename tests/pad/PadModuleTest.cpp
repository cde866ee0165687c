#include "pad/PadTestHost.h"

#include "pad/padkivoluna/PadVariant.h"
#include "platform/core/display/TextField.h"

namespace {

using padtest::PadFixture;
using pad::padkivoluna::PadVariant;

// The bundled pad's geometry (authoring/pad/menu.py): the handle on the left
// edge, the panel's buttons in a column.
constexpr double HANDLE_X = 15, HANDLE_Y = 300, COLUMN_X = 88;
constexpr double SOM_Y = 132, MUS_Y = 188, ECR_Y = 244, CRD_Y = 300, AFF_Y = 356, OUT_Y = 412, TXT_Y = 468;

class PadModule : public PadFixture {
protected:
    pad::padkivoluna::PadKivoluna& widget() { return *padModule->controller()->pad(); }
    pad::padkivoluna::PadController& algo() { return *padModule->controller(); }
    // Rolls over the handle and waits for the open panel.
    // A pad module of the variant `modePad` names, inited and started.
    std::shared_ptr<pad::PAD> padOf(const std::optional<std::string>& modePad) {
        auto module = std::make_shared<pad::PAD>();
        host->engine->layer("menu")->addChild(module);
        bool inited = false;
        capsule::CapsuleInitOptions options;
        options.context = host->context;
        options.callback = [&inited] { inited = true; };
        module->init(options);
        runUntil([&inited] { return inited; });
        module->engine()->config()->context->externConfig->set(
            "modePad", modePad ? platform::Value(*modePad) : platform::Value::null());
        module->start();
        return module;
    }
    void openPad() {
        moveTo(HANDLE_X, HANDLE_Y);
        runUntil([this] { return widget().btnSommaire != nullptr; });
    }
    std::string frameOf(const pad::padkivoluna::PadButtonPtr& b) { return b ? b->mc()->currentFrameLabel() : "none"; }
    // Presses the close button of the window movie shown last, wherever its
    // opening has brought it.
    void closeTopWindow() {
        auto root = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            padModule->getChildAt(padModule->numChildren() - 1));
        ASSERT_NE(root, nullptr);
        auto content = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(root->getChildAt(0));
        auto fen = content->getChildByName("FEN");
        auto panel = fen ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(fen) : content;
        const auto at = panel->getChildByName("BT_FERMER")->localToGlobal({0, 0});
        clickAt(at.x, at.y);
    }
};

TEST_F(PadModule, ModePadChoosesTheVariantExactly) {
    EXPECT_EQ(pad::padkivoluna::variantOfModePad(std::string("web")), PadVariant::Web);
    EXPECT_EQ(pad::padkivoluna::variantOfModePad(std::string("cdalways")), PadVariant::CdAlways);
    for (const char* other : {"Web", "", "CDALWAYS", "pad"})
        EXPECT_EQ(pad::padkivoluna::variantOfModePad(std::string(other)), PadVariant::Default) << other;
    EXPECT_EQ(pad::padkivoluna::variantOfModePad(std::nullopt), PadVariant::Default);
}

TEST_F(PadModule, StartsTheVariantItsOwnDataFileNamesAndItsMenuCoversNothingYet) {
    startPad();
    // The bundled pad is the disc pad: the launcher is a desktop and disc program.
    EXPECT_EQ(algo().variant(), PadVariant::CdAlways);
    ASSERT_NE(padModule->pad(), nullptr);
    EXPECT_FALSE(widget().isOpen());
    EXPECT_EQ(frameOf(widget().btnPad), "E1");
    EXPECT_EQ(widget().padMC()->currentFrame(), 1);
    EXPECT_FALSE(padModule->engine()->config()->subtitlesOn);
    EXPECT_FALSE(widget().infobulle()->visible());
}

TEST_F(PadModule, OtherModePadValuesReachStartThroughThePadsHostSettings) {
    struct Case {
        std::optional<std::string> modePad;
        PadVariant variant;
    };
    const Case cases[] = {{"web", PadVariant::Web}, {"cdalways", PadVariant::CdAlways}, {"Web", PadVariant::Default},
                          {"", PadVariant::Default}, {std::nullopt, PadVariant::Default}};
    for (const auto& k : cases) {
        auto module = padOf(k.modePad);
        EXPECT_EQ(module->controller()->variant(), k.variant) << k.modePad.value_or("none");
        module->destroy();
        host->engine->layer("menu")->removeChild(module);
    }
}

TEST_F(PadModule, TheVariantsDifferAsTheirTableSays) {
    struct Case {
        const char* modePad;
        bool zoneShown;       // "ZoneHit" while open
        bool creditsShown;    // "BT_CREDITS" at an opening, off the summary
        bool fullPanel;       // full screen, settings and quit
        bool summaryEnabled;  // off the summary
    };
    const Case cases[] = {{"", true, false, true, true}, {"cdalways", true, true, true, true},
                          {"web", false, true, false, false}};
    for (const auto& k : cases) {
        auto module = padOf(k.modePad);
        auto& w = *module->controller()->pad();
        auto zone = w.padMC()->getChildByName("ZoneHit");
        auto credits = std::dynamic_pointer_cast<platform::MovieClip>(w.padMC()->getChildByName("BT_CREDITS"));
        EXPECT_FALSE(zone->visible()) << k.modePad;
        moveTo(HANDLE_X, HANDLE_Y);
        EXPECT_EQ(zone->visible(), k.zoneShown) << k.modePad;
        runUntil([&w] { return w.btnSommaire != nullptr; });
        EXPECT_EQ(credits->visible(), k.creditsShown) << k.modePad;
        EXPECT_EQ(w.btnFullscreen != nullptr, k.fullPanel) << k.modePad;
        EXPECT_EQ(w.btnQuality != nullptr, k.fullPanel) << k.modePad;
        EXPECT_EQ(w.btnQuit != nullptr, k.fullPanel) << k.modePad;
        EXPECT_NE(w.btnCredits, nullptr);
        EXPECT_NE(w.btnSousTitres, nullptr);
        EXPECT_EQ(w.btnSommaire->enabled(), k.summaryEnabled) << k.modePad;
        if (std::string(k.modePad) == "cdalways") {
            EXPECT_EQ(credits->currentFrame(), credits->totalFrames()); // stopped on its last frame
            EXPECT_FALSE(credits->isPlaying());
        }
        moveTo(600, 300);
        frames(2);
        EXPECT_FALSE(w.isOpen());
        EXPECT_EQ(credits->currentFrame(), 1);
        module->destroy();
        host->engine->layer("menu")->removeChild(module);
    }
}

TEST_F(PadModule, TheWebPadsCreditsWindowIsOnePageWithoutBackButton) {
    auto module = padOf("web");
    auto& controller = *module->controller();
    controller.creditShow();
    auto box = controller.creditBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->backButton(), nullptr);
    EXPECT_TRUE(box->detail()->visible());
    EXPECT_FALSE(box->sommaire()->visible());
    // The fixture module has no engine of its own: an empty page, said in the trace.
    EXPECT_EQ(box->detail()->textField()->text(), "");
    EXPECT_TRUE(traces.contains("CreditBox: no active module with a data file of its own"));
}

TEST_F(PadModule, OpeningPutsTheModuleToSleepOnceAndLeavingTheHitZoneWakesIt) {
    startPad();
    moveTo(HANDLE_X, HANDLE_Y);
    EXPECT_TRUE(widget().isOpen());
    EXPECT_EQ(host->active->sleeps, 1);
    EXPECT_TRUE(traces.contains("SLEEP OK"));
    // During the opening the panel's buttons react to nothing.
    EXPECT_EQ(widget().btnSommaire, nullptr);
    moveTo(HANDLE_X + 2, HANDLE_Y); // rolling the handle again: no second sleep
    runUntil([this] { return widget().btnSommaire != nullptr; });
    EXPECT_EQ(widget().padMC()->currentFrameLabel(), "END");
    EXPECT_EQ(host->active->sleeps, 1);
    // Not the summary: the summary button shows "E2" and its tooltip.
    EXPECT_EQ(frameOf(widget().btnSommaire), "E2");
    EXPECT_TRUE(widget().infobulle()->visible());
    EXPECT_EQ(widget().infobulle()->textField()->text(), "Sommaire de Kivoluna");
    // The toggles from the host: full screen on "E1", music on "E1", subtitles off "E1".
    EXPECT_EQ(frameOf(widget().btnFullscreen), "E1");
    EXPECT_EQ(frameOf(widget().btnMusicOnOff), "E1");
    EXPECT_EQ(frameOf(widget().btnSousTitres), "E1");

    moveTo(400, 300); // out of the zone: closed at the next frame
    frame();
    EXPECT_FALSE(widget().isOpen());
    EXPECT_EQ(host->active->wakes, 1);
    EXPECT_EQ(widget().btnSommaire, nullptr); // the panel's wrappers are released
    EXPECT_FALSE(widget().infobulle()->visible());
    frames(2);
    EXPECT_EQ(widget().padMC()->currentFrame(), 1);
}

TEST_F(PadModule, LeavingDuringTheOpeningClosesAtOnceAndArmsNothing) {
    startPad();
    moveTo(HANDLE_X, HANDLE_Y);
    frames(2);
    moveTo(600, 300);
    frame();
    EXPECT_FALSE(widget().isOpen());
    EXPECT_EQ(host->active->wakes, 1);
    frames(12);
    EXPECT_EQ(widget().btnSommaire, nullptr);
    EXPECT_EQ(widget().padMC()->currentFrame(), 1);
    openPad(); // the next roll-over opens again
    EXPECT_EQ(host->active->sleeps, 2);
}

TEST_F(PadModule, ThePointerLeavingTheWindowClosesThePadAndWakesTheModule) {
    startPad();
    openPad();
    platform::Event leave(platform::Event::MOUSE_LEAVE);
    rt.stage()->dispatchEvent(leave);
    EXPECT_FALSE(widget().isOpen());
    EXPECT_EQ(host->active->wakes, 1);
}

TEST_F(PadModule, TogglesFlipTheHostValueShowTheNewTooltipAndRestOnTheNewState) {
    startPad();
    openPad();
    struct Case {
        double y;
        const char* after;
        const char* tooltip;
    };
    const Case cases[] = {{MUS_Y, "E3", "Relancer la musique"},
                          {ECR_Y, "E3", "Voir en grand"},
                          {TXT_Y, "E3", "D\xC3\xA9" "sactiver les sous-titres"}};
    for (const auto& k : cases) {
        clickAt(COLUMN_X, k.y);
        EXPECT_EQ(widget().infobulle()->textField()->text(), k.tooltip);
        EXPECT_DOUBLE_EQ(widget().infobulle()->alpha(), 0); // fading in again
    }
    EXPECT_FALSE(host->engine->host()->musicOn());
    EXPECT_FALSE(host->engine->config()->fullscreen);
    EXPECT_TRUE(host->engine->host()->subtitlesOn());
    EXPECT_EQ(frameOf(widget().btnMusicOnOff), "E3");
    EXPECT_EQ(frameOf(widget().btnFullscreen), "E3");
    EXPECT_EQ(frameOf(widget().btnSousTitres), "E3");
    moveTo(COLUMN_X, MUS_Y); // hovered second state
    EXPECT_EQ(frameOf(widget().btnMusicOnOff), "E4");
}

TEST_F(PadModule, SummaryAndQuitAskTheHostForTheirModules) {
    startPad();
    openPad();
    clickAt(COLUMN_X, SOM_Y);
    clickAt(COLUMN_X, OUT_Y);
    ASSERT_EQ(host->requests.size(), 2u);
    EXPECT_EQ(host->requests[0], platform::Record({{"codeRub", "KIV"}, {"numMod", 0}}).toText());
    EXPECT_EQ(host->requests[1], platform::Record({{"codeRub", "GEN"}, {"numMod", 0}}).toText());
}

TEST_F(PadModule, TheSummaryTestComparesTheActiveSectionWithMagSom) {
    startPad();
    host->active = std::make_shared<padtest::FakeModule>("KIV122_00");
    widget().refresh();
    EXPECT_EQ(frameOf(widget().btnPad), "E0");
    openPad();
    EXPECT_EQ(frameOf(widget().btnSommaire), "E0");
    EXPECT_FALSE(widget().btnSommaire->enabled());
    moveTo(400, 300);
    frame();
    host->active.reset(); // no active module: not the summary, nothing to put to sleep
    widget().refresh();
    EXPECT_EQ(frameOf(widget().btnPad), "E1");
    frames(2);
    openPad();
    EXPECT_TRUE(widget().btnSommaire->enabled());
}

TEST_F(PadModule, WindowsKeepTheModuleAsleepUntilTheLastOneCloses) {
    startPad();
    openPad();
    clickAt(COLUMN_X, CRD_Y);
    ASSERT_NE(algo().creditBox(), nullptr);
    EXPECT_FALSE(widget().isOpen()); // folded back without waking
    EXPECT_EQ(host->active->wakes, 0);
    algo().creditShow(); // a second time: nothing changes
    frames(3);
    // The pad opens over the credits window without a second sleep, and the
    // settings window opens above it.
    openPad();
    EXPECT_EQ(host->active->sleeps, 1);
    clickAt(COLUMN_X, AFF_Y);
    ASSERT_NE(algo().reglagesBox(), nullptr);
    EXPECT_EQ(host->active->wakes, 0);
    frames(8);
    // Closing the credits window while the settings window is open wakes nothing.
    closeTopWindow(); // the settings window, above the credits window
    EXPECT_EQ(algo().reglagesBox(), nullptr);
    EXPECT_NE(algo().creditBox(), nullptr);
    EXPECT_EQ(host->active->wakes, 0);
    // The pad closing over the open credits window wakes nothing either.
    openPad();
    moveTo(400, 560);
    frame();
    EXPECT_EQ(host->active->wakes, 0);
    closeTopWindow();
    EXPECT_EQ(algo().creditBox(), nullptr);
    EXPECT_EQ(host->active->wakes, 1);
    EXPECT_EQ(host->active->sleeps, 1);
    EXPECT_TRUE(traces.contains("WAKE"));
}

TEST_F(PadModule, AModuleThatArrivesUnderAnOpenWindowSleepsUntilItCloses) {
    startPad();
    algo().reglagesShow();
    EXPECT_EQ(host->active->sleeps, 1);
    auto next = std::make_shared<padtest::FakeModule>("REC122_03");
    host->active = next; // the launcher changed module meanwhile and refreshes the pad
    widget().refresh();
    EXPECT_EQ(next->sleeps, 1);
    widget().refresh(); // once
    EXPECT_EQ(next->sleeps, 1);
    closeTopWindow();
    EXPECT_EQ(next->wakes, 1);
}

TEST_F(PadModule, ClosingAWindowWithoutAnActiveModuleWakesNothingAndRaisesNothing) {
    startPad();
    host->active.reset();
    algo().reglagesShow();
    ASSERT_NE(algo().reglagesBox(), nullptr);
    closeTopWindow();
    EXPECT_EQ(algo().reglagesBox(), nullptr);
}

TEST_F(PadModule, TheSettingsWindowMarksTheHostQualityAndSetsANewOne) {
    startPad();
    rt.stage()->setQuality("HIGH");
    algo().reglagesShow();
    auto box = algo().reglagesBox();
    ASSERT_NE(box, nullptr);
    auto label = [&box](int n) { return box->levelButton(n)->mc()->currentFrameLabel(); };
    EXPECT_EQ(label(3), "E3");
    EXPECT_FALSE(box->levelButton(3)->mc()->enabled());
    for (int n : {1, 2, 4}) EXPECT_EQ(label(n), "E1");
    // Button 1: the quality goes down at once; button 3 rests again.
    const auto at = box->levelButton(1)->mc()->localToGlobal({0, 0});
    clickAt(at.x, at.y);
    EXPECT_EQ(rt.stage()->quality(), "low");
    EXPECT_EQ(label(1), "E3");
    EXPECT_EQ(label(3), "E1");
    EXPECT_TRUE(box->levelButton(3)->mc()->enabled());
    // The case does not count.
    rt.stage()->setQuality("BEST");
    box->btsReglagesRefresh();
    EXPECT_EQ(label(4), "E3");
}

TEST_F(PadModule, TheCreditsListShowsTheBundledSectionsAndADetailPageAndBack) {
    startPad();
    algo().creditShow();
    auto box = algo().creditBox();
    ASSERT_NE(box, nullptr);
    runUntil([&box] { return !box->sommaireTextBlocs().empty(); });
    std::vector<std::string> entries;
    for (const auto& bloc : box->sommaireTextBlocs()) entries.push_back(bloc->text());
    const std::vector<std::string> wanted = {"Lila\xC2\xA0" "et\xC2\xA0" "Caramel", "Polices libres",
                                             "Biblioth\xC3\xA8ques libres", "Le pupitre de commande"};
    EXPECT_EQ(entries, wanted);
    // The outside modules stand on the row under their section, from x 20.
    EXPECT_DOUBLE_EQ(box->sommaireTextBlocs()[1]->x(), 20);
    EXPECT_GT(box->sommaireTextBlocs()[1]->y(), box->sommaireTextBlocs()[0]->y());
    EXPECT_DOUBLE_EQ(box->sommaireTextBlocs()[2]->y(), box->sommaireTextBlocs()[1]->y());

    const auto& first = box->sommaireTextBlocs()[0];
    const auto at = first->localToGlobal({5, 5});
    clickAt(at.x, at.y);
    ASSERT_TRUE(box->detail()->visible());
    EXPECT_FALSE(box->sommaire()->visible());
    EXPECT_TRUE(box->backButton()->mc()->visible());
    const std::string page = box->detail()->textField()->text();
    EXPECT_NE(page.find("Voix: Le narrateur, Wempo, Lila, Kazou, Mamie Rose"), std::string::npos) << page; // merged, each once
    EXPECT_FALSE(box->detailClipped());
    EXPECT_EQ(page.rfind("Titre: ", 0), 0u); // VoirIdentifiantsCredits "false": no id line
    box->backToList();
    EXPECT_TRUE(box->sommaire()->visible());
    EXPECT_FALSE(box->detail()->visible());
}

TEST_F(PadModule, ACreditsFileArrivingAfterTheWindowClosedIsDropped) {
    startPad();
    algo().creditShow();
    auto box = algo().creditBox();
    ASSERT_NE(box, nullptr);
    closeTopWindow(); // before the file is read
    EXPECT_EQ(algo().creditBox(), nullptr);
    frames(3);
    EXPECT_TRUE(box->sommaireTextBlocs().empty());
}

} // namespace
