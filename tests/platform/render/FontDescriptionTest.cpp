#include "platform/core/runtime/ContentFiles.h"
#include "platform/render/FontDescription.h"
#include "platform/render/FontRegistry.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(FontDescription, ReadsNameFamilyAndPackage) {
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
        EXPECT_TRUE(fonts.registerFont(name)) << name;
    }
}
