#include "platform/appdata/KeyValueStore.h"

#include "platform/core/runtime/Trace.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;
namespace fs = std::filesystem;

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

struct TempFolder : ::testing::Test {
    testsupport::ScratchDir scratch;
    const fs::path dir = scratch.path();
};

} // namespace

TEST_F(TempFolder, ValuesSurviveANewStoreOverTheSameFile) {
    {
        KeyValueStore store("area", dir / "nested");
        EXPECT_EQ(store.get("k"), std::nullopt);
        store.set("k", "v <&> \"quoted\"");
        store.set("other", "1");
        store.remove("other");
    }
    KeyValueStore again("area", dir / "nested");
    EXPECT_EQ(again.get("k"), "v <&> \"quoted\"");
    EXPECT_EQ(again.get("other"), std::nullopt);
    EXPECT_EQ(again.file(), dir / "nested" / "area.xml");
    EXPECT_FALSE(fs::exists(dir / "nested" / "area.xml.tmp"));
}

TEST_F(TempFolder, CorruptFilesReadAsEmptyAndSayWhich) {
    for (const char* text : {"<store><value key=\"k\">v</value>", "<other/>", "<store><value>v</value></store>"}) {
        writeBytes(dir / "area.xml", text);
        TraceCapture traces;
        KeyValueStore store("area", dir);
        EXPECT_EQ(store.get("k"), std::nullopt) << text;
        EXPECT_TRUE(traces.contains((dir / "area.xml").string())) << text;
        // The next write makes a new file; the damaged one is kept beside it.
        store.set("k", "new");
        EXPECT_EQ(KeyValueStore("area", dir).get("k"), "new") << text;
        EXPECT_EQ(readBytes(dir / "area.xml.bad"), text);
    }
}

TEST_F(TempFolder, AWriteCutBeforeItsRenameLeavesTheOldValue) {
    KeyValueStore("area", dir).set("k", "old");
    // What a crash between writing the temporary file and renaming it leaves.
    writeBytes(dir / "area.xml.tmp", "<store><value key=\"k\">new</value></st");
    EXPECT_EQ(KeyValueStore("area", dir).get("k"), "old");
}

TEST_F(TempFolder, AFailedWriteIsAnErrorNamingTheFile) {
    writeBytes(dir / "blocker", "");
    KeyValueStore store("area", dir / "blocker");
    try {
        store.set("k", "v");
        FAIL() << "no error";
    } catch (const KeyValueStoreError& e) {
        EXPECT_NE(std::string(e.what()).find("blocker"), std::string::npos) << e.what();
    }
}

TEST_F(TempFolder, AreaNamesCannotLeaveTheFolder) {
    for (const char* area : {"", "..", "a/b", "../x", "a b"}) EXPECT_THROW(KeyValueStore(area, dir), std::invalid_argument) << area;
}

TEST(KeyValueStoreFolder, FollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(KeyValueStore::userDataFolder(), fs::path("/somewhere/data/verbel-recit"));
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_NE(KeyValueStore::userDataFolder(), fs::path("relative/verbel-recit")) << "a relative value is ignored";
    if (saved) setenv("XDG_DATA_HOME", keep.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}
