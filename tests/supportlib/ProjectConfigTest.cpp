/*
 * Checks how the library's configuration follows from the device profile: the application id is
 * cleaned and searched for a language, and initCorvaneLib then fills the url library and the
 * parental gate. The fixture owns the runtime and the context belongs to that runtime, so what
 * initCorvaneLib sets up is read back through _corvane(rt). Changing a profile through
 * applyProfile or useProfile also drops the values the configuration holds, which lets the next
 * call see the new device.
 */
#include "SupportTestSupport.h"

#include "platform/core/runtime/Trace.h"
#include "supportlib/context/CorvaneContext.h"
#include "supportlib/parentalgate/ParentalGate.h"
#include "supportlib/utils/urllib/CorvaneUrlLib.h"

using namespace supportlib;
using supporttest::DeviceTest;

namespace {
class ProjectConfigTest : public DeviceTest {
protected:
    void withAppId(const std::string& id) {
        // editProfile copies the runtime's current profile on each call, so an edit lasts only if
        // applyProfile sets it before editProfile is called again.
        editProfile().applicationId = id;
        applyProfile();
    }
};
} // namespace

TEST_F(ProjectConfigTest, CleanIdAndEditionLanguage) {
    // Cleaning cuts the id at the first ".debug", with all that follows: the second case keeps
    // just "fr.verbel". It still yields "fr", so the language is searched in the uncut id. A match
    // needs "recit", exactly three digits, two small letters, then ".light" or ".complete". The
    // last case shows that a failed first "recit" does not end the search.
    struct Case {
        const char* id;
        const char* clean;
        std::optional<std::string> language;
    } cases[] = {
        {"fr.verbel.recit001fr.complete.debug", "fr.verbel.recit001fr.complete", "fr"},
        {"fr.verbel.debug.recit001fr.complete", "fr.verbel", "fr"},
        {"fr.verbel.recit001de.light", "fr.verbel.recit001de.light", "de"},
        {"fr.verbel.recit01de.light", "fr.verbel.recit01de.light", std::nullopt},
        {"fr.verbel.recit0012de.light", "fr.verbel.recit0012de.light", std::nullopt},
        {"fr.verbel.recit001DE.light", "fr.verbel.recit001DE.light", std::nullopt},
        {"fr.verbel.recit001de.full", "fr.verbel.recit001de.full", std::nullopt},
        {"recit9recit002es.complete", "recit9recit002es.complete", "es"},
    };
    for (const auto& c : cases) {
        withAppId(c.id);
        EXPECT_EQ(CorvaneLibProjectConfig::cleanAppID(rt), c.clean) << c.id;
        EXPECT_EQ(CorvaneLibProjectConfig::appLocale(rt), c.language) << c.id;
    }
}

TEST_F(ProjectConfigTest, TheIdIsHeldAndTheLanguageOnceFound) {
    withAppId("no.edition");
    EXPECT_EQ(CorvaneLibProjectConfig::appLocale(rt), std::nullopt);
    editProfile().applicationId = "fr.verbel.recit001en.light";
    rt.setDeviceProfile(editProfile());
    EXPECT_EQ(CorvaneLibProjectConfig::appID(rt), "no.edition") << "read once for the run";
}

TEST_F(ProjectConfigTest, OneContextWhoseServicesComeBackFreshAfterDispose) {
    const ICorvaneContextPtr& first = _corvane(rt);
    EXPECT_EQ(first.get(), _corvane(rt).get());
    auto lib = first->urlLib();
    // Holding the old gate keeps it alive past dispose, so a new gate cannot be given the same
    // address and spoil the comparison below.
    auto gate = first->parentalGate();
    EXPECT_EQ(lib, first->urlLib());
    first->dispose();
    EXPECT_NE(lib, first->urlLib());
    EXPECT_NE(gate, first->parentalGate());
    EXPECT_EQ(first->urlLib()->params(), nullptr);
}

TEST_F(ProjectConfigTest, InitFillsTheAddressesFromTheDevice) {
    // The tail is the product code, OS, device type, device language, app language and purchase
    // version: IOS, TABLET, FR, EN, FULL in the first case.
    struct Case {
        const char* profile;
        const char* tail;
    } cases[] = {{"ios-tablet", "APPZIRVELKIOSTABLETFRENFULL.json"},
                 {"ios-phone", "APPZIRVELKIOSPHONEFRENFULL.json"},
                 {"android-tablet", "APPZIRVELKANDTABLETFRENFULL.json"},
                 {"android-phone", "APPZIRVELKANDPHONEFRENFULL.json"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        // Disposing the context makes each profile start from a fresh url library instead of the
        // previous profile's set.
        supporttest::clearSupportState(rt);
        useProfile(c.profile);
        ASSERT_TRUE(CorvaneLibProjectConfig::initCorvaneLib(rt, stage()));
        auto& lib = _corvane(rt)->urlLib();
        // 12 is the length of "nos-apps/en/", so the check holds whatever base precedes it.
        EXPECT_EQ(lib->otherAppsUrl()->substr(lib->otherAppsUrl()->size() - 12), "nos-apps/en/");
        lib->params()->setUserEmail("a@b.c");
        std::string url = *lib->registerEmailUrl();
        EXPECT_EQ(url.substr(url.find("A@B.C/") + 6), c.tail);
        EXPECT_EQ(lib->params()->market()->value(), std::string(c.profile).rfind("ios", 0) == 0 ? "apple" : "google");
    }
}

TEST_F(ProjectConfigTest, TheOsSentIsTheDevicesNeverAFixedOne) {
    useProfile("desktop");
    ASSERT_TRUE(CorvaneLibProjectConfig::initCorvaneLib(rt, stage()));
    auto& lib = _corvane(rt)->urlLib();
    lib->params()->setUserEmail("a@b.c");
    // DESKTOP stands right after the product code, where the other profiles have IOS or AND; the
    // slash ties the match to the start of the segment.
    EXPECT_NE(lib->registerEmailUrl()->find("/APPZIRVELKDESKTOP"), std::string::npos) << *lib->registerEmailUrl();
}

TEST_F(ProjectConfigTest, ARefusedParameterSetStillSetsTheGateUp) {
    useProfile("ios-tablet");
    editProfile().dpi = 0; // the tablet test cannot be made
    applyProfile();
    std::vector<std::string> reported;
    rt.diagnostics().setHandler([&](const platform::Diagnostic& d) {
        reported.push_back(d.userLine());
    });
    EXPECT_FALSE(CorvaneLibProjectConfig::initCorvaneLib(rt, stage()));
    // The handler refers to the local vector, while the runtime outlives this test body, so it has
    // to be taken off here.
    rt.diagnostics().setHandler(nullptr);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("initCorvaneLib"), std::string::npos);
    EXPECT_EQ(_corvane(rt)->urlLib()->otherAppsUrl(), std::nullopt) << "the outside stays closed";

    auto gate = std::dynamic_pointer_cast<ParentalGate>(_corvane(rt)->parentalGate());
    ASSERT_TRUE(gate && gate->params());
    EXPECT_EQ(gate->params()->duration(), 2);
    EXPECT_EQ(gate->params()->stage(), stage());
    EXPECT_NE(gate->params()->text()->find("${duration}"), std::string::npos) << "the bundle's message";
    EXPECT_TRUE(gate->params()->enabledOnAndroid());
    bool succeeded = false;
    // show returns with the gate open; the callback is not run during the call.
    gate->show([&] { succeeded = true; });
    EXPECT_TRUE(gate->shown());
    EXPECT_FALSE(succeeded) << "shown, not yet passed";
}
