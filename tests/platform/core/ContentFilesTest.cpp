/*
 * Exercises file access confined to one root folder, against a temporary tree that is built before
 * each fixture test and deleted after it. A requested path is decoded, its links are followed and
 * the result must lie under the root before anything is read; a refused read ends in a
 * ContentFileError quoting the path. The remaining tests need no tree and cover percent-decoding
 * and the splitting of a movie address into path and query.
 */
#include "platform/core/runtime/ContentFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A content root with a few files, links that stay inside, a link that
// leads out, one that leads nowhere (yet), one that loops, and a neighbour
// folder whose name starts with the root's.
class ContentFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern must be a writable string, and base
        // may be taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "contentfiles-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base = pattern;
        root = base / "root";
        fs::create_directories(root / "sub" / "dir");
        fs::create_directories(base / "root2");
        write(root / "a.txt", "alpha");
        write(root / "sub" / "b.txt", "beta");
        write(root / "with space.txt", "spaced");
        write(base / "outside.txt", "secret");
        // The text of this path begins with the root's own path, so a check by plain string prefix
        // would let it through; the comparison has to work on whole path components.
        write(base / "root2" / "c.txt", "neighbour");
        // A relative link target counts from the folder holding the link, so this one lands on
        // base/outside.txt.
        fs::create_symlink("../outside.txt", root / "out");
        fs::create_symlink("sub/b.txt", root / "inlink");
        fs::create_symlink("sub", root / "alias");
        // base/later is not created, so the link dangles; it still has to be refused, because its
        // target would lie outside the root.
        fs::create_symlink("../later", root / "nowhere");
        fs::create_symlink("loop", root / "loop");
    }
    // remove_all deletes links themselves and does not follow them, so the loop and the outward
    // link do no harm here.
    void TearDown() override { fs::remove_all(base); }
    static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

    fs::path base, root;
};

} // namespace

TEST_F(ContentFilesTest, PathsInsideTheRootAreReadAndOthersRefusedNamingThePath) {
    ContentFiles files(root);
    struct Case {
        std::string path;
        const char* content; // null: refused
    };
    // A ".." step is refused even where it would stay inside, as in "sub/../a.txt", while a "."
    // step passes. The escaped rows show that decoding comes before the check. The row with a raw
    // NUL gives its length, 10, because a string built from the bare literal would end at "a.txt".
    const Case cases[] = {
        {"a.txt", "alpha"},
        {"sub/b.txt", "beta"},
        {"./sub/b.txt", "beta"},
        {"sub\\b.txt", "beta"},
        {"sub%2Fb.txt", "beta"},
        {"with%20space.txt", "spaced"},
        {"inlink", "beta"},
        {"alias/./b.txt", "beta"},
        {(root / "a.txt").string(), "alpha"},
        {"../outside.txt", nullptr},
        {"sub/../../outside.txt", nullptr},
        {"sub/../a.txt", nullptr},
        {"%2e%2e/outside.txt", nullptr},
        {"%2E%2E%2Foutside.txt", nullptr},
        {"a.txt%00.png", nullptr},
        {std::string("a.txt\0.png", 10), nullptr},
        {"out", nullptr},
        {"nowhere/x.txt", nullptr},
        {"loop/x.txt", nullptr},
        {(base / "outside.txt").string(), nullptr},
        {(base / "root2" / "c.txt").string(), nullptr},
        {"/etc/passwd", nullptr},
        {"", nullptr},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.path);
        if (tc.content) {
            EXPECT_EQ(files.readText(tc.path, 100), tc.content);
            EXPECT_TRUE(files.exists(tc.path));
            EXPECT_EQ(files.size(tc.path), std::string(tc.content).size());
            continue;
        }
        // The two queries answer a refused path with false or an empty result; the read below
        // throws for the same path.
        EXPECT_FALSE(files.exists(tc.path));
        EXPECT_FALSE(files.tryResolve(tc.path));
        try {
            files.readBytes(tc.path, 100);
            ADD_FAILURE() << "read";
        } catch (const ContentFileError& e) {
            // The path is named, with control characters made visible.
            std::string shown = tc.path;
            // A raw NUL is expected as %00, since what() is a C string and would end there. The
            // row that already spells out "%00" holds no NUL and is expected as written, so both
            // rows look for the same text.
            if (auto nul = shown.find('\0'); nul != std::string::npos) shown.replace(nul, 1, "%00");
            EXPECT_NE(std::string(e.what()).find("\"" + shown + "\""), std::string::npos) << e.what();
        }
    }
}

// The path opened is the one checked: every link resolved, not the path
// as written (a link could be changed between the two).
TEST_F(ContentFilesTest, TheResolvedPathIsTheCheckedOneWithItsLinksFollowed) {
    ContentFiles files(root);
    // The temporary folder may itself be reached through a link, so the expected path is made
    // canonical as well.
    fs::path real = fs::canonical(root / "sub" / "b.txt");
    EXPECT_EQ(files.resolve("alias/./b.txt"), real);
    EXPECT_EQ(files.resolve("inlink"), real);
    // The file does not exist yet and still resolves. fs::canonical fails on a missing path, so
    // only the parent goes through it.
    EXPECT_EQ(files.resolve("sub/new.txt"), fs::canonical(root / "sub") / "new.txt");
}

TEST_F(ContentFilesTest, MissingFilesAndFoldersAreErrorsNamingThePath) {
    ContentFiles files(root);
    // The two folders do exist on disk, but exists() answers for readable files and so says false.
    for (const char* path : {"nothing.txt", "sub", "sub/dir"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(files.exists(path));
        try {
            files.readBytes(path, 100);
            ADD_FAILURE() << "read";
        } catch (const ContentFileError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + path + "\""), std::string::npos) << e.what();
        }
        // Unlike exists(), asking for the size of a missing file or a folder throws.
        EXPECT_THROW(files.size(path), ContentFileError);
    }
}

TEST_F(ContentFilesTest, ACappedReadRefusesALargerFileNamingItAndItsSize) {
    ContentFiles files(root);
    write(root / "long.txt", std::string(200000, 'x')); // several reads' worth
    struct Case {
        const char* path;
        std::uintmax_t cap;
        const char* error; // null: read whole
    } cases[] = {
        {"a.txt", 5, nullptr},
        {"a.txt", 4, "cannot read \"a.txt\": the file is 5 bytes, more than 4"},
        {"long.txt", 200000, nullptr},
        {"long.txt", 199999, "cannot read \"long.txt\": the file is 200000 bytes, more than 199999"},
    };
    // The cap is inclusive: the 5 bytes of a.txt pass with a cap of 5 and fail with 4.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.cap));
        try {
            auto bytes = files.readBytes(c.path, c.cap);
            EXPECT_EQ(c.error, nullptr) << "read";
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), files.readText(c.path, c.cap));
        } catch (const ContentFileError& e) {
            // Must be an ASSERT: it leaves the test before a null expected text reaches the string
            // comparison.
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST_F(ContentFilesTest, TheRootMayBeGivenRelativeOrWithATrailingSeparator) {
    fs::path cwd = fs::current_path();
    fs::current_path(base);
    ContentFiles relative("root");
    ContentFiles trailing(root.string() + "/");
    // The working folder is put back before any read, so a relative root works only if it was made
    // absolute at construction.
    fs::current_path(cwd);
    EXPECT_EQ(relative.readText("a.txt", 100), "alpha");
    EXPECT_EQ(trailing.readText((root / "a.txt").string(), 100), "alpha");
    EXPECT_EQ(relative.root(), trailing.root());
}

TEST(PercentDecode, DecodesEscapesAndKeepsMalformedOnes) {
    EXPECT_EQ(percentDecode("a%20b%2fc"), "a b/c");
    EXPECT_EQ(percentDecode("100%"), "100%");
    // "zz" is not hexadecimal and "%4" is one digit short, so both stay as they are.
    EXPECT_EQ(percentDecode("%zz%4"), "%zz%4");
    EXPECT_EQ(percentDecode("%41%42"), "AB");
}

namespace {

TEST(ContentAddress, AMoviesQueryIsSplitFromItsPathDecodedAndBounded) {
    auto a = platform::splitContentAddress("DATA/HOTE/host_as2/bin/host_as2.movie?lc=AB-12&x=a%20b&lc=second&flag");
    EXPECT_EQ(a.path, "DATA/HOTE/host_as2/bin/host_as2.movie");
    EXPECT_EQ(a.parameter("lc").value_or("?"), "AB-12") << "the first value of a key";
    EXPECT_EQ(a.parameter("x").value_or("?"), "a b");
    // A key without "=" is present with an empty value, which differs from the absent key checked
    // next.
    EXPECT_EQ(a.parameter("flag").value_or("?"), "");
    EXPECT_FALSE(a.parameter("none"));
    EXPECT_TRUE(platform::splitContentAddress("plain.movie").query.empty());
    EXPECT_EQ(platform::splitContentAddress("plain.movie?").path, "plain.movie");

    std::string many = "m.movie?";
    // Runs from k0 to k64, which makes 65 parameters, and that many are refused.
    for (int i = 0; i <= 64; ++i) many += "k" + std::to_string(i) + "=v&";
    EXPECT_THROW(platform::splitContentAddress(many), platform::ContentFileError);
    // Length is bounded too: here a single parameter is enough to be refused.
    EXPECT_THROW(platform::splitContentAddress("m.movie?k=" + std::string(3000, 'x')), platform::ContentFileError);
}

} // namespace
