/*
 * Checks how font description files are parsed, how faults in them are reported, and how a
 * registry loads a folder of them. The parser tests pass text and a file name directly, the name
 * serving only for messages. The registry tests go through ContentFiles, once over the bundled
 * content and once over a scratch folder filled to break the limits.
 */
#include "platform/core/runtime/ContentFiles.h"
#include "platform/render/FontDescription.h"
#include "platform/render/FontRegistry.h"

#include "support/ScratchDir.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(FontDescription, ReadsNameFamilyAndPackage) {
    // Covers whole-line and trailing comments, a blank line, and spaces around keys and values.
    // Outer spaces are trimmed while those inside "Comic Sans MS" stay.
    auto d = parseFontDescription("# comment\n name = Comic Sans MS \nfamily=Comic Neue # trailing\n\n"
                                  "package = fonts-comic-neue\n",
                                  "fonts/ComicSansMS.font");
    EXPECT_EQ(d.name, "Comic Sans MS");
    EXPECT_EQ(d.family, "Comic Neue");
    EXPECT_EQ(d.package, "fonts-comic-neue");
}

TEST(FontDescription, BadFilesNameTheFileAndTheFault) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // Each text has one fault. A line without an equals sign is reported by its number, here the
    // second.
    const Case cases[] = {
        {"name = A\n", "no family"},
        {"family = B\n", "no name"},
        {"name = A\nfamily B\n", "line 2"},
        {"name = A\nfamily = B\ncolour = red\n", "unknown key \"colour\""},
        {"name =\nfamily = B\n", "empty value"},
    };
    for (const auto& c : cases) {
        try {
            parseFontDescription(c.text, "fonts/bad.font");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const FontDescriptionError& e) {
            std::string what = e.what();
            // Both the file and the fault must be in the message, since a folder can hold many
            // descriptions.
            EXPECT_NE(what.find("fonts/bad.font"), std::string::npos) << what;
            EXPECT_NE(what.find(c.fault), std::string::npos) << what;
        }
    }
}

TEST(FontDescription, TheBundledDescriptionsNameInstalledFamilies) {
    ContentFiles files(CONTENT_DIR);
    FontRegistry fonts;
    EXPECT_GE(fonts.loadDescriptions(files), 3);
    for (const char* name : {"Comic Sans MS", "Arial", "Verdana"}) {
        EXPECT_TRUE(fonts.hasDescription(name)) << name;
        // Having a description is not enough: registering the name must succeed as well.
        EXPECT_TRUE(fonts.registerFont(name)) << name;
    }
}

// Font descriptions are read through the capped reader, and a folder holds a
// bounded number of them.
TEST(FontDescription, AnOversizedDescriptionOrTooManyAreRefusedNamingThem) {
    testsupport::ScratchDir root;
    std::filesystem::create_directories(root.path() / "fonts");
    const ContentFiles files(root.path());
    // The leading text is a valid description, so only the size, 1 << 30 or 1073741824 bytes, can
    // cause the refusal.
    testsupport::writeNulPadded(root.path() / "fonts/Big.font", "name = Big\nfamily = DejaVu Sans\n", std::uintmax_t(1) << 30);
    try {
        FontRegistry().loadDescriptions(files);
        ADD_FAILURE() << "read";
    } catch (const ContentFileError& e) {
        EXPECT_STREQ(e.what(), "cannot read \"fonts/Big.font\": the file is 1073741824 bytes, more than 65536");
    }
    // Left in place, the big file could raise its own error before the count is reached.
    std::filesystem::remove(root.path() / "fonts/Big.font");
    // The inclusive bound writes one file more than allowed: with a limit of 256, F0 to F256 are
    // 257 files. Each is valid by itself.
    for (std::size_t i = 0; i <= kMaxFontDescriptions; ++i)
        testsupport::writeBytes(root.path() / ("fonts/F" + std::to_string(i) + ".font"),
                                "name = F" + std::to_string(i) + "\nfamily = DejaVu Sans\n");
    try {
        FontRegistry().loadDescriptions(files);
        ADD_FAILURE() << "read";
    } catch (const FontDescriptionError& e) {
        EXPECT_STREQ(e.what(), "font descriptions: the folder \"fonts\" holds more than 256");
    }
}
