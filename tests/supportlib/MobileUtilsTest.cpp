/*
 * Checks what MobileUtils concludes from a device profile: system, tablet or phone, device kind
 * and simulator. Most tests walk a table, writing each row into the profile with editProfile(),
 * putting it in force with applyProfile() and then asking with rt.deviceProfile(). MobileUtils
 * keeps its stage, threshold and tablet answer outside any object, so the tests that need the
 * screen's size set the stage first.
 */
#include "SupportTestSupport.h"

#include "supportlib/utils/MobileUtils.h"

using namespace supportlib;
using supporttest::DeviceTest;

namespace {
class MobileUtilsTest : public DeviceTest {};
} // namespace

// The first word must match whole: "IOSX 1" begins with "IOS" and still counts as DESKTOP, as does
// an empty version text.
TEST_F(MobileUtilsTest, OsAndMobileFromTheVersionTextsFirstWord) {
    struct Case {
        const char* version;
        const char* os;
        bool mobile;
    } cases[] = {{"IOS 17,0,0,0", "IOS", true},      {"AND 33,0,0,0", "ANDROID", true},
                 {"QNX 3,1,0,0", "BLACKBERRY", true}, {"LNX 32,0,0,0", "DESKTOP", false},
                 {"WIN 32,0", "DESKTOP", false},      {"IOSX 1", "DESKTOP", false},
                 {"", "DESKTOP", false}};
    for (const auto& c : cases) {
        editProfile().version = c.version;
        applyProfile();
        EXPECT_EQ(MobileUtils::os(rt.deviceProfile()), c.os) << c.version;
        EXPECT_EQ(MobileUtils::isMobile(rt.deviceProfile()), c.mobile) << c.version;
        EXPECT_EQ(MobileUtils::isIOS(rt.deviceProfile()), std::string(c.os) == "IOS") << c.version;
    }
}

// The diagonal in inches is the pixel diagonal divided by the dpi: 1024x768 gives 1280 / 132 =
// 9.697, and 12x5 gives 13 / 2 = 6.5. The answer must change from row to row, so a held answer may
// not outlast applyProfile().
TEST_F(MobileUtilsTest, TabletAboveTheDiagonalThreshold) {
    MobileUtils::setStage(stage());
    struct Case {
        int w, h;
        double dpi, inches;
        bool tablet;
    } cases[] = {{1024, 768, 132, 9.697, true}, {960, 640, 326, 3.539, false},
                 {12, 5, 2, 6.5, false} /* exactly 6.5: a phone */, {2048, 1536, 320, 8.0, true}};
    for (const auto& c : cases) {
        auto& p = editProfile();
        p.fullScreenWidth = c.w;
        p.fullScreenHeight = c.h;
        p.dpi = c.dpi;
        applyProfile();
        EXPECT_NEAR(MobileUtils::getScreenDiagonal(rt.deviceProfile()), c.inches, 0.001) << c.w << "x" << c.h;
        EXPECT_EQ(MobileUtils::isTablet(rt.deviceProfile()), c.tablet) << c.w << "x" << c.h;
    }
}

TEST_F(MobileUtilsTest, TheTabletAnswerIsHeldOnceKnown) {
    useProfile("ios-tablet");
    try {
        MobileUtils::isTablet(rt.deviceProfile());
        ADD_FAILURE() << "no error without a stage";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "You need to set the stage first");
    }
    MobileUtils::setStage(stage());
    EXPECT_TRUE(MobileUtils::isTablet(rt.deviceProfile())) << "a failed read leaves the answer to be worked out again";
    double saved = MobileUtils::TABLET_DIAGONAL_THRESHOLD;
    // No diagonal of a tablet comes near 100 inches, so a true answer now can only be the held
    // one. The threshold is shared by all tests and must be put back; EXPECT lets a mismatch run
    // on to that line.
    MobileUtils::TABLET_DIAGONAL_THRESHOLD = 100;
    EXPECT_TRUE(MobileUtils::isTablet(rt.deviceProfile()));
    MobileUtils::TABLET_DIAGONAL_THRESHOLD = saved;
}

// Dividing by a dpi of 0 would give an infinite diagonal, above any threshold, so both calls must
// throw instead of answering "tablet".
TEST_F(MobileUtilsTest, AZeroDpiIsRefusedNotTakenAsAnInfiniteScreen) {
    MobileUtils::setStage(stage());
    editProfile().dpi = 0;
    applyProfile();
    EXPECT_THROW(MobileUtils::getScreenDiagonal(rt.deviceProfile()), std::runtime_error);
    EXPECT_THROW(MobileUtils::isTablet(rt.deviceProfile()), std::runtime_error);
}

// The resolution decides the iOS kinds, and the second row shows that a turned iPad (768x1024) is
// still an IPAD. On Android the diagonal decides: 2560 / 320 = 8 inches is a tablet, about 2203 /
// 440 = 5 inches a phone. The same 2048x1536 under IOS falls to DEVICE_OTHER.
TEST_F(MobileUtilsTest, DeviceKinds) {
    MobileUtils::setStage(stage());
    struct Case {
        const char* version;
        int resX, resY;
        int w, h;
        double dpi;
        const char* kind;
    } cases[] = {
        {"IOS 17", 1024, 768, 1024, 768, 132, "IPAD"},       {"IOS 17", 768, 1024, 1024, 768, 132, "IPAD"},
        {"IOS 17", 320, 480, 480, 320, 163, "IPHONE"},       {"IOS 17", 960, 640, 960, 640, 326, "IPHONE 4"},
        {"IOS 17", 2048, 1536, 2048, 1536, 264, "DEVICE_OTHER"}, {"AND 33", 2048, 1536, 2048, 1536, 320, "DEVICE_ANDROID_TABlET"},
        {"AND 33", 1920, 1080, 1920, 1080, 440, "DEVICE_ANDROID_PHONE"}, {"LNX 1", 1024, 768, 1024, 768, 132, "DEVICE_OTHER"},
    };
    for (const auto& c : cases) {
        auto& p = editProfile();
        p.version = c.version;
        p.resolutionX = c.resX;
        p.resolutionY = c.resY;
        p.fullScreenWidth = c.w;
        p.fullScreenHeight = c.h;
        p.dpi = c.dpi;
        applyProfile();
        EXPECT_EQ(MobileUtils::getDeviceType(rt.deviceProfile()), c.kind) << c.version << " " << c.resX << "x" << c.resY;
    }
}

// A mention of Windows or Mac OS anywhere in the description is enough, even after "iPhone", and
// "WINDOWS" shows that case does not matter. Linux does not count as a simulator.
TEST_F(MobileUtilsTest, SimulatorFromTheOsDescription) {
    struct Case {
        const char* description;
        bool simulator;
    } cases[] = {{"iPhone OS 17.0 iPad2,1", false}, {"Windows 10", true},       {"Mac OS 14.1", true},
                 {"iPhone on Mac OS X", true},       {"Linux 6.1", false},       {"WINDOWS", true}};
    for (const auto& c : cases) {
        editProfile().osDescription = c.description;
        applyProfile();
        EXPECT_EQ(MobileUtils::isSimulator(rt.deviceProfile()), c.simulator) << c.description;
    }
}
