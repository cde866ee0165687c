/*
 * Follows a parameter set from its fields to the addresses built from it. isValid checks the set
 * and rewrites its languages, init accepts the set or throws, and the library gives addresses only
 * for an accepted set. The two helpers build the newsletter and other-apps addresses under a base
 * and can be called directly, but then isValid must have run first. Data put in a path is
 * percent-encoded, and the e-mail address is masked in traces.
 */
#include "SupportTestSupport.h"

#include "platform/core/runtime/Trace.h"
#include "supportlib/utils/UrlEncoding.h"
#include "supportlib/utils/urllib/CorvaneUrlLib.h"
#include "supportlib/utils/urllib/ProjectsAppIDs.h"
#include "supportlib/utils/urllib/UrlLibParams.h"
#include "supportlib/utils/urllib/UrlSettings.h"

#include <algorithm>

using namespace supportlib;
using supporttest::DeviceTest;

namespace {

class UrlLibTest : public DeviceTest {
protected:
    // An iPad's set, as the app fills it.
    std::shared_ptr<UrlLibParams> ipadSet(const std::string& deviceLang = "fr") {
        // The set is complete but for the e-mail address, which a test must add before
        // registerEmailUrl returns anything. The id passed to the constructor serves only when
        // appId is left empty.
        auto p = std::make_shared<UrlLibParams>(rt.deviceProfile().applicationId);
        p->setAppId(ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_IOS_FR_COMPLETE);
        p->setEditeur(std::make_shared<EditeurType>(EditeurType::VERBEL));
        p->setOs(std::make_shared<OsType>(OsType::IOS));
        p->setOsVersion(std::string("IOS 17,0,0,0"));
        p->setDeviceType(std::make_shared<DeviceType>(DeviceType::TABLET));
        p->setPurchaseVersion(std::make_shared<PurchaseVersionType>(PurchaseVersionType::FULL));
        p->setMarket(std::make_shared<MarketType>(MarketType::APPLE_APP_STORE));
        p->setDeviceLang(deviceLang);
        p->setAppLang(std::string("en_US"));
        return p;
    }
    const std::string base = UrlSettings::NEWSLETTER_BASE_URL;
};

} // namespace

TEST_F(UrlLibTest, ValidationNormalisesTheLanguages) {
    // Both languages are cut to two characters and put in capitals: "pt_BR" gives "PT". A device
    // language that does not start with two letters, such as "C", "" or "1x", takes the app
    // language. An unusual device language only warns, while an app language outside the accepted
    // ones, such as "nl", makes the set invalid, though both languages are rewritten by then.
    struct Case {
        const char* appLang;
        const char* deviceLang;
        bool valid;
        const char* appAfter;
        const char* deviceAfter;
        bool warns;
    } cases[] = {
        {"en_US", "fr", true, "EN", "FR", false}, {"en_US", "zh-CN", true, "EN", "ZH", true},
        {"it", "fr", true, "IT", "FR", false},    {"nl", "fr", false, "NL", "FR", false},
        {"e", "fr", false, "E", "FR", false},     {"en_US", "C", true, "EN", "EN", false},
        {"en_US", "", true, "EN", "EN", false},   {"en_US", "1x", true, "EN", "EN", false},
        {"ko", "pt_BR", true, "KO", "PT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.appLang) + " / " + c.deviceLang);
        auto p = ipadSet(c.deviceLang);
        p->setAppLang(std::string(c.appLang));
        platform::TraceCapture traces;
        EXPECT_EQ(p->isValid(), c.valid);
        EXPECT_EQ(p->appLang(), c.appAfter);
        EXPECT_EQ(p->deviceLang(), c.deviceAfter);
        // The warning names the shortened code, "ZH", and not the "zh-CN" that was given.
        EXPECT_EQ(traces.contains("*** WARNING *** Provided device language is unusual : " + std::string(c.deviceAfter)),
                  c.warns);
    }
}

TEST_F(UrlLibTest, MissingFieldsMakeTheSetInvalidAndLeaveItAlone) {
    auto p = ipadSet();
    p->setOsVersion(std::nullopt);
    EXPECT_FALSE(p->isValid());
    // Missing fields are found before any language is touched, unlike a refused language, which is
    // left rewritten.
    EXPECT_EQ(p->appLang(), "en_US") << "nothing normalised";
    EXPECT_THROW(CorvaneUrlLib().init(p), std::invalid_argument);
    EXPECT_THROW(CorvaneUrlLib().init(nullptr), std::invalid_argument);

    // The profile has to change before ipadSet runs, because the set takes the platform's id when
    // it is constructed.
    editProfile().applicationId = "from.the.platform";
    applyProfile();
    auto noId = ipadSet();
    noId->setAppId(std::nullopt);
    EXPECT_TRUE(noId->isValid());
    EXPECT_EQ(noId->appId(), "from.the.platform");
}

TEST_F(UrlLibTest, TheSubscriptionAddress) {
    CorvaneUrlLib lib(ipadSet());
    lib.params()->setUserEmail("Jo.Doe+news@example.org");
    // Only the plus sign is encoded, to %2B; the @ and the points stay readable.
    EXPECT_EQ(lib.registerEmailUrl(), base + "JO.DOE%2BNEWS@EXAMPLE.ORG/APPZIRVELKIOSTABLETFRENFULL.json");

    // An id outside the known ones gets the default product code. The slash, question mark and
    // hash in the e-mail address must be encoded, or they would split the path or start a query or
    // fragment.
    auto stranger = ipadSet();
    stranger->setAppId(std::string("com.other.app"));
    stranger->setUserEmail("a/b?c#d@x.y");
    EXPECT_EQ(CorvaneUrlLib(stranger).registerEmailUrl(),
              base + "A%2FB%3FC%23D@X.Y/" + UrlSettings::DEFAULT_PRODUCT_CODE + "IOSTABLETFRENFULL.json");

    for (const auto& id : ProjectsAppIDs::zirvelk()) EXPECT_EQ(CorvaneEmailSubHelper::productCode(id), "APPZIRVELK") << id;
    // The size is checked too, since the loop above would pass on an empty list.
    EXPECT_EQ(ProjectsAppIDs::zirvelk().size(), 16u);
}

TEST_F(UrlLibTest, TheCLocaleDoesNotShiftTheFields) {
    // "C" becomes the app language, giving TABLET, EN, EN, FULL; a one-letter code would move all
    // later fields by a character.
    CorvaneUrlLib lib(ipadSet("C"));
    lib.params()->setUserEmail("a@b.c");
    EXPECT_EQ(lib.registerEmailUrl(), base + "A@B.C/APPZIRVELKIOSTABLETENENFULL.json");
}

TEST_F(UrlLibTest, FieldsFromDataArePercentEncoded) {
    auto p = ipadSet();
    p->setUserEmail("a@b.c");
    // A set is accepted with values outside the known kinds, so encoding is what keeps "I/OS"
    // within one segment: it becomes "I%2FOS".
    p->setOs(std::make_shared<OsType>("I/OS"));
    p->setPurchaseVersion(std::make_shared<PurchaseVersionType>("FULL?x=1"));
    EXPECT_EQ(CorvaneUrlLib(p).registerEmailUrl(), base + "A@B.C/APPZIRVELKI%2FOSTABLETFRENFULL%3FX%3D1.json");
}

TEST_F(UrlLibTest, TheEmailAddressNeverReachesATrace) {
    CorvaneUrlLib lib(ipadSet());
    lib.params()->setUserEmail("secret.person@example.org");
    platform::TraceCapture traces;
    ASSERT_TRUE(lib.registerEmailUrl());
    EXPECT_TRUE(traces.contains(base + "***/APPZIRVELKIOSTABLETFRENFULL.json"));
    // Both spellings are searched, because the address is capitalised while the url is built.
    for (const auto& line : traces.lines()) {
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

TEST_F(UrlLibTest, AnHttpBaseIsRefused) {
    auto p = ipadSet();
    p->setUserEmail("a@b.c");
    // The helpers are called without init here, so this call also does the rewriting of the
    // languages they read.
    ASSERT_TRUE(p->isValid());
    for (const char* bad : {"http://newsletter.example/", "https://no-slash.example", "ftp://x/", "https://", ""}) {
        platform::TraceCapture traces;
        EXPECT_EQ(CorvaneEmailSubHelper(bad).getStringFor(*p), std::nullopt) << bad;
        EXPECT_EQ(CorvaneOtherAppsHelper(bad).getStringFor(*p), std::nullopt) << bad;
        const auto lines = traces.lines();
        // Two lines are expected, one refusal from each helper.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("is not an https address") != l.npos; }),
                  2)
            << bad;
        EXPECT_FALSE(traces.contains("A@B.C")) << "the e-mail address stays out of the trace";
    }
    EXPECT_TRUE(CorvaneEmailSubHelper("https://ok.example/").getStringFor(*p));
    EXPECT_TRUE(CorvaneOtherAppsHelper("https://ok.example/").getStringFor(*p));
}

TEST_F(UrlLibTest, TheLibraryBuildsUnderTheBasesItIsGiven) {
    auto p = ipadSet();
    p->setUserEmail("a@b.c");
    CorvaneUrlLib lib(p, UrlBases{"https://127.0.0.1:4443/newsletter/success/", "https://127.0.0.1:4443/"});
    EXPECT_EQ(lib.registerEmailUrl(), "https://127.0.0.1:4443/newsletter/success/A@B.C/APPZIRVELKIOSTABLETFRENFULL.json");
    EXPECT_EQ(lib.otherAppsUrl(), "https://127.0.0.1:4443/nos-apps/en/");
    // The support page does not follow the given bases.
    EXPECT_EQ(lib.supportPage(), UrlSettings::SUPPORT_PAGE_URL);

    UrlBases plain;
    EXPECT_EQ(plain.newsletter, UrlSettings::NEWSLETTER_BASE_URL) << "the build's settings by default";
    EXPECT_EQ(plain.otherApps, UrlSettings::OTHER_APPS_BASE_URL);

    platform::TraceCapture traces;
    // Refused bases do not make the constructor throw, as an invalid set makes init do; the
    // addresses just stay empty.
    CorvaneUrlLib refused(p, UrlBases{"http://127.0.0.1:4443/newsletter/success/", "http://127.0.0.1:4443/"});
    EXPECT_EQ(refused.registerEmailUrl(), std::nullopt);
    EXPECT_EQ(refused.otherAppsUrl(), std::nullopt);
    EXPECT_FALSE(traces.contains("A@B.C"));
}

TEST_F(UrlLibTest, OtherAppsFoldersAndSupportPage) {
    struct Case {
        const char* appLang;
        const char* folder;
    } cases[] = {{"fr", "fr/"}, {"en_US", "en/"}, {"de", "all/"}, {"es", "es/"},
                 {"pt", "pt/"}, {"ko", "ko/"},    {"it", "en/"}};
    for (const auto& c : cases) {
        auto p = ipadSet();
        p->setAppLang(std::string(c.appLang));
        CorvaneUrlLib lib(p);
        EXPECT_EQ(lib.otherAppsUrl(), std::string(UrlSettings::OTHER_APPS_BASE_URL) + "nos-apps/" + c.folder) << c.appLang;
        EXPECT_EQ(lib.supportPage(), UrlSettings::SUPPORT_PAGE_URL);
    }
}

TEST_F(UrlLibTest, AddressesStayClosedWithoutAValidSet) {
    CorvaneUrlLib lib;
    EXPECT_EQ(lib.otherAppsUrl(), std::nullopt);
    auto bad = ipadSet();
    bad->setAppLang(std::string("nl"));
    bad->setUserEmail("a@b.c");
    // init stores the set before it throws, so params shows the refused one while all three
    // addresses, the support page included, stay empty.
    EXPECT_THROW(lib.init(bad), std::invalid_argument);
    EXPECT_EQ(lib.params(), bad) << "the refused set is still the current one";
    EXPECT_EQ(lib.otherAppsUrl(), std::nullopt);
    EXPECT_EQ(lib.registerEmailUrl(), std::nullopt);
    EXPECT_EQ(lib.supportPage(), std::nullopt);

    lib.init(ipadSet());
    EXPECT_TRUE(lib.otherAppsUrl());
    EXPECT_EQ(lib.registerEmailUrl(), std::nullopt) << "no e-mail address yet";
    // dispose keeps the accepted set, so no new init is needed. setParams is different: it closes
    // the addresses even for a set that would pass.
    lib.dispose();
    EXPECT_TRUE(lib.otherAppsUrl()) << "a new builder after dispose";
    lib.setParams(ipadSet());
    EXPECT_EQ(lib.otherAppsUrl(), std::nullopt) << "a new set must pass init first";
}

TEST(UrlEncoding, PathSegments) {
    // Encoding works byte by byte, so the é, two bytes in UTF-8, gives two escapes. The second
    // argument lists further characters to leave as they are.
    EXPECT_EQ(percentEncodeSegment("aZ09-._~ /%é"), "aZ09-._~%20%2F%25%C3%A9");
    EXPECT_EQ(percentEncodeSegment("a@b", "@"), "a@b");
    EXPECT_EQ(percentEncodeSegment("a@b"), "a%40b");
}

TEST(TypedValues, EachKindKnowsItsValues) {
    EXPECT_TRUE(OsType(OsType::ANDROID).isValid());
    // The constant's value is "AND", so the word "ANDROID" is not a known OS; the plain BaseType
    // accepts any text.
    EXPECT_FALSE(OsType("ANDROID").isValid());
    EXPECT_TRUE(MarketType(MarketType::AMAZON).isValid());
    EXPECT_FALSE(DeviceType("tablet").isValid());
    EXPECT_TRUE(BaseType("anything").isValid());
    EXPECT_EQ(std::string(OsType::ANDROID), "AND");
}
