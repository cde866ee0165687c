/*
 * Feeds small libraries to the movie parser and checks that bitmaps naming one file share one
 * decoded image within a document, and that an image too large is refused with an error giving
 * movie and line.
 */
#include "MovieTestSupport.h"

#include "platform/movie/MovieParser.h"

using namespace movietest;

namespace {

class MovieBitmapTest : public MovieTest {
protected:
    MovieDocumentPtr parse(const std::string& library) {
        return parseMovie("<movie>\n<library>\n" + library + "\n</library>\n<root/>\n</movie>\n", "case.movie",
                          rt.files(), rt.classes());
    }
};

TEST_F(MovieBitmapTest, SymbolsShowingOneFileShareItsPixelsDecodedOnce) {
    // B spells the same path with a leading dot and a doubled slash, so sharing must go by the
    // resolved file, not by the attribute text.
    auto doc = parse("<bitmap id=\"A\" src=\"images/red3x2.png\"/>"
                     "<bitmap id=\"B\" src=\"./images//red3x2.png\" smoothing=\"true\"/>"
                     "<bitmap id=\"C\" src=\"images/red3x2.png\"/>");
    const auto& a = doc->library.at("A")->bitmap;
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width(), 3);
    EXPECT_EQ(doc->library.at("B")->bitmap, a);
    EXPECT_EQ(doc->library.at("C")->bitmap, a);
    EXPECT_TRUE(doc->library.at("B")->smoothing);

    // Another movie decodes for itself.
    EXPECT_NE(parse("<bitmap id=\"A\" src=\"images/red3x2.png\"/>")->library.at("A")->bitmap, a);
}

// 32 KB of PNG whose header says 16384 x 16384: it used to be decoded (a
// gigabyte) before its size was looked at.
TEST_F(MovieBitmapTest, AnOversizedImageFailsTheMovieFromItsHeader) {
    try {
        parse("<bitmap id=\"A\" src=\"images/huge-16384.png\"/>");
        ADD_FAILURE() << "accepted";
    } catch (const MovieFormatError& e) {
        const std::string message = e.what();
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        EXPECT_EQ(message.rfind("case.movie:3: ", 0), 0u) << message;
        EXPECT_NE(message.find("\"images/huge-16384.png\": it is 16384 x 16384 pixels"), std::string::npos)
            << message;
    }
}

} // namespace
