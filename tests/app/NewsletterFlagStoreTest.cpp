/*
 * Checks that the newsletter flag is read from an XML file when a store is made, is written at
 * each change, and reads as false when the file is missing or malformed. Most checks make a new
 * store on the same folder, because an existing one keeps the value it has already read.
 */
#include "app/configuration/NewsletterFlagStore.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using app::NewsletterFlagStore;
namespace fs = std::filesystem;

namespace {

using testsupport::writeBytes;

struct FlagStoreTest : ::testing::Test {
    testsupport::ScratchDir scratch;
    // Initialised from scratch, which must therefore stay declared above it.
    const fs::path dir = scratch.path();
    fs::path file() const { return dir / (std::string(NewsletterFlagStore::STORAGE_AREA) + ".xml"); }
};

} // namespace

TEST_F(FlagStoreTest, FirstRunIsNotSubscribed) { EXPECT_FALSE(NewsletterFlagStore(dir).isSubscribed()); }

TEST_F(FlagStoreTest, TheFlagSurvivesARestartOfTheProcess) {
    // A child process subscribes and ends at once, as an app killed after the tap.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        NewsletterFlagStore(dir).subscribe();
        // Ends the child without running destructors or the remaining tests, so the flag must
        // already be on disk when subscribe returns.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(NewsletterFlagStore(dir).isSubscribed());

    NewsletterFlagStore(dir).unsubscribe();
    EXPECT_FALSE(NewsletterFlagStore(dir).isSubscribed());
}

TEST_F(FlagStoreTest, TheValueIsReadOnceAndChangesAreWrittenAtOnce) {
    NewsletterFlagStore store(dir);
    NewsletterFlagStore other(dir);
    other.subscribe();
    EXPECT_FALSE(store.isSubscribed()) << "read when the store was made";
    // This store already holds false, yet it must still write, since the file holds true from the
    // other store.
    store.unsubscribe();
    EXPECT_FALSE(NewsletterFlagStore(dir).isSubscribed());
}

TEST_F(FlagStoreTest, AMissingOrCorruptFileReadsAsFalse) {
    // The third text is well formed but its value is not "true"; the last says "true" but lacks
    // the closing store tag.
    for (const char* text : {"", "garbage", "<store><value key=\"isSubscribed\">yes</value></store>",
                             "<store><value key=\"isSubscribed\">true</value>"}) {
        writeBytes(file(), text);
        EXPECT_FALSE(NewsletterFlagStore(dir).isSubscribed()) << text;
    }
}

TEST_F(FlagStoreTest, AWriteCutBeforeItsRenameLeavesTheOldValue) {
    NewsletterFlagStore(dir).subscribe();
    fs::path temporary = file();
    // Imitates a write stopped halfway: the leftover file says false, and the reader must ignore
    // it.
    temporary += ".tmp";
    writeBytes(temporary, "<store><value key=\"isSubscribed\">false</value></store>");
    EXPECT_TRUE(NewsletterFlagStore(dir).isSubscribed());
}

TEST_F(FlagStoreTest, AFailedWriteKeepsTheFlagInMemory) {
    // An ordinary file takes the folder's place, so nothing can be stored beneath it.
    writeBytes(dir / "file", "");
    NewsletterFlagStore store(dir / "file"); // a folder that cannot be made
    store.subscribe();
    EXPECT_TRUE(store.isSubscribed());
}
