/*
 * Loads device profiles by name from the app's content and from a folder of broken samples, and
 * checks the fields or the error text. Loading comes first; fillFromSystem then overwrites the
 * screen and language of a profile that leaves them to the system. A profile for a named device
 * passes through that second step unchanged. Refusals are compared by a fragment of the message,
 * so each sample has to fail for its own reason.
 */
#include "platform/appdata/DeviceProfileFile.h"

#include "platform/movie/MovieDocument.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Returns the message of the refusal, or an empty string if the profile loads. No expected
// fragment is found in an empty string, so a bad profile that is accepted fails the test.
std::string errorOf(const ContentFiles& files, const std::string& name) {
    try {
        loadDeviceProfile(files, name);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(DeviceProfileFile, TheBundledProfilesRead) {
    ContentFiles content(CONTENT_DIR);
    struct Case {
        // The name serves both to find the file and as the value the loaded profile must report.
        const char* name;
        const char* word;
        int width, height, dpi;
    } cases[] = {{"ios-tablet", "IOS", 1024, 768, 132},
                 {"ios-phone", "IOS", 960, 640, 326},
                 {"android-tablet", "AND", 2048, 1536, 320},
                 {"android-phone", "AND", 1920, 1080, 440}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceProfile p = loadDeviceProfile(content, c.name);
        EXPECT_EQ(p.name, c.name);
        EXPECT_EQ(p.platformWord(), c.word);
        EXPECT_EQ(p.fullScreenWidth, c.width);
        EXPECT_EQ(p.fullScreenHeight, c.height);
        EXPECT_EQ(p.dpi, c.dpi);
        EXPECT_EQ(p.language, "fr");
        // This flag is what keeps fillFromSystem from replacing the sizes checked above.
        EXPECT_FALSE(p.screenFromSystem);
        EXPECT_FALSE(p.applicationId.empty());
    }
}

TEST(DeviceProfileFile, TheDesktopProfileLeavesScreenAndLanguageToTheSystem) {
    DeviceProfile p = loadDeviceProfile(ContentFiles(CONTENT_DIR), "desktop");
    EXPECT_TRUE(p.screenFromSystem);
    EXPECT_TRUE(p.languageFromSystem);
    // The screen is given as width, height and dpi. A dpi of 0 means unknown, so the profile's 96
    // stays, while the resolution follows the new size.
    fillFromSystem(p, ScreenInfo{1920, 1200, 0}, "de-DE");
    EXPECT_EQ(p.fullScreenWidth, 1920);
    EXPECT_EQ(p.resolutionY, 1200);
    EXPECT_EQ(p.dpi, 96) << "a system that knows no dpi keeps the profile's";
    EXPECT_EQ(p.language, "de-DE");

    DeviceProfile tablet = loadDeviceProfile(ContentFiles(CONTENT_DIR), "ios-tablet");
    // Here the system does know a dpi, 110, and still neither its screen nor its language reaches
    // the profile.
    fillFromSystem(tablet, ScreenInfo{1920, 1200, 110}, "de-DE");
    EXPECT_EQ(tablet.fullScreenWidth, 1024) << "a named device keeps its own screen";
    EXPECT_EQ(tablet.language, "fr");
}

TEST(DeviceProfileFile, BadProfilesAreRefusedNamingTheFile) {
    ContentFiles files(std::string(FIXTURES_DIR) + "/appdata");
    // Most fragments carry the path below the content folder and the line, as in
    // "devices/zero-dpi.xml:1:". Names with a path or capitals are refused with a message about
    // the name itself.
    struct Case {
        const char* name;
        const char* fragment;
    } cases[] = {
        {"zero-dpi", "devices/zero-dpi.xml:1: attribute dpi=\"0\" is not between 1 and 2000"},
        {"fraction", "devices/fraction.xml:1: attribute width=\"1024.5\" of <device> is not a whole number"},
        {"half-screen", "devices/half-screen.xml:1: the screen needs all of"},
        {"misspelt", "unknown attribute langauge"},
        {"broken", "devices/broken.xml"},
        {"missing", "devices/missing.xml"},
        {"../secret", "is not a device profile name"},
        {"IOS-TABLET", "is not a device profile name"},
        // Nothing after the root element, a NUL above all.
        {"second-root", "devices/second-root.xml:2: not well-formed XML: a second root element <device>"},
        {"nul-padded", "devices/nul-padded.xml:2: not well-formed XML: a NUL byte"},
        // No more pixels than the stage's canvas takes, refused as the file is read.
        {"too-wide", "devices/too-wide.xml:1: attribute width=\"16384\" is not between 1 and 8192"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fragment may stand anywhere in the message, so text before it, such as a folder,
        // does not matter.
        EXPECT_NE(errorOf(files, c.name).find(c.fragment), std::string::npos) << errorOf(files, c.name);
    }
}
