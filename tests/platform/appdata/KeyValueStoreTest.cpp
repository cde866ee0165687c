/*
 * Checks that a small store of texts, kept as one XML file per area, returns what was written and
 * never loses data silently. Tests typically write through one store and then open another over
 * the same folder, so the values compared come from the file and not from memory. Damage is
 * simulated by writing the file directly: such an area reads as empty, a trace names the file, and
 * its bytes are kept under a .bad name. Writes that cannot be stored throw and leave the previous
 * contents in place.
 */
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

// The order of the members matters: dir is initialised from scratch, so scratch has to be declared
// first.
struct TempFolder : ::testing::Test {
    testsupport::ScratchDir scratch;
    const fs::path dir = scratch.path();
};

} // namespace

TEST_F(TempFolder, ValuesSurviveANewStoreOverTheSameFile) {
    {
        // The nested folder does not exist yet, so a write has to create it. The block ends this
        // store before the second one opens the file.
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
    // A finished write leaves no temporary file behind, as it has been renamed to the real one.
    EXPECT_FALSE(fs::exists(dir / "nested" / "area.xml.tmp"));
}

TEST_F(TempFolder, CorruptFilesReadAsEmptyAndSayWhich) {
    // Three kinds of damage: a root that is never closed, a root of another name, and a value
    // without its key.
    for (const char* text : {"<store><value key=\"k\">v</value>", "<other/>", "<store><value>v</value></store>"}) {
        writeBytes(dir / "area.xml", text);
        // Capturing starts before the store exists, so the message is caught whether the file is
        // read on construction or on the first get.
        TraceCapture traces;
        KeyValueStore store("area", dir);
        EXPECT_EQ(store.get("k"), std::nullopt) << text;
        EXPECT_TRUE(traces.contains((dir / "area.xml").string())) << text;
        // The next write makes a new file; the damaged one is kept beside it.
        store.set("k", "new");
        EXPECT_EQ(KeyValueStore("area", dir).get("k"), "new") << text;
        // Each round expects its own text here, so a newer damaged file has to replace the .bad
        // copy of the round before.
        EXPECT_EQ(readBytes(dir / "area.xml.bad"), text);
    }
}

TEST_F(TempFolder, AWriteCutBeforeItsRenameLeavesTheOldValue) {
    KeyValueStore("area", dir).set("k", "old");
    // What a crash between writing the temporary file and renaming it leaves.
    writeBytes(dir / "area.xml.tmp", "<store><value key=\"k\">new</value></st");
    // The leftover temporary file is not read: the real file still holds the last complete write.
    EXPECT_EQ(KeyValueStore("area", dir).get("k"), "old");
}

TEST_F(TempFolder, AFailedWriteIsAnErrorNamingTheFile) {
    // A plain file stands where the store wants its folder, so the folder cannot be made. The
    // constructor accepts this and the error comes from set.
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
    // Names are refused on construction, before any get or set. The rule is stricter than path
    // safety needs, as a space or an empty name fails too.
    for (const char* area : {"", "..", "a/b", "../x", "a b"}) EXPECT_THROW(KeyValueStore(area, dir), std::invalid_argument) << area;
}

TEST(KeyValueStoreFolder, FollowsXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // The text is copied because a later setenv may invalidate the pointer from getenv. After
    // that, saved is used just to tell whether the variable was set.
    std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/somewhere/data", 1);
    EXPECT_EQ(KeyValueStore::userDataFolder(), fs::path("/somewhere/data/verbel-recit"));
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_NE(KeyValueStore::userDataFolder(), fs::path("relative/verbel-recit")) << "a relative value is ignored";
    // Puts the environment back for later tests in this process, unsetting the variable if it was
    // not set before. The checks above do not end the test on failure, so this line is still
    // reached.
    if (saved) setenv("XDG_DATA_HOME", keep.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

TEST_F(TempFolder, ValuesAndKeysComeBackExactlyAsWritten) {
    // An XML parser turns "\r\n" and a lone "\r" into "\n", and turns tabs and line breaks in
    // attributes into spaces. These texts survive only if the store writes such characters in a
    // form that escapes this.
    const std::string values[] = {"", " ", "   ", "\t", "\n", "\r", "\r\n", "a\r\nb\rc\n", "  lead and trail  ",
                                  "<![CDATA[x]]>", "]]>", "&amp; &#65;", "\x01\x1f", "é ü \xF0\x9F\x90\xB4",
                                  "<!-- not a comment -->", std::string(1000, '\n')};
    const std::string keys[] = {"plain", " spaced key ", "tab\tkey", "line\r\nkey", "\"quoted\" <&>"};
    {
        KeyValueStore store("area", dir);
        int i = 0;
        for (const auto& v : values) store.set("v" + std::to_string(i++), v);
        for (const auto& k : keys) store.set(k, k);
    }
    TraceCapture traces;
    KeyValueStore again("area", dir);
    // Values are keyed by their position, v0, v1 and so on, so this loop has to walk the array in
    // the same order as the writing one.
    int i = 0;
    for (const auto& v : values) EXPECT_EQ(again.get("v" + std::to_string(i++)), v) << testing::PrintToString(v);
    for (const auto& k : keys) EXPECT_EQ(again.get(k), k) << testing::PrintToString(k);
    // Equal values are not enough: reading them back must not report damage either.
    EXPECT_TRUE(traces.lines().empty());
}

TEST_F(TempFolder, AKeyOrValueWithANulIsRefusedAndNothingChanges) {
    KeyValueStore store("area", dir);
    store.set("k", "kept");
    // The lengths are passed explicitly, since a string built from a plain literal would end at
    // the NUL: "a\0b" with length 3 keeps all three bytes.
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"k", std::string("a\0b", 3)},
                                     {std::string("k\0", 2), "v"}}) {
        try {
            store.set(key, value);
            // Records the failure without leaving the test, so the second pair is tried as well.
            ADD_FAILURE() << "stored";
        } catch (const KeyValueStoreError& e) {
            EXPECT_NE(std::string(e.what()).find((dir / "area.xml").string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("NUL"), std::string::npos) << e.what();
        }
    }
    // Checked first in the live store and then through a new one, as a refused write must change
    // neither memory nor file.
    EXPECT_EQ(store.get("k"), "kept");
    EXPECT_EQ(KeyValueStore("area", dir).get("k"), "kept");
}

// A value past the file's bound used to be written, and the next start moved
// the whole file aside and read the area as empty.
TEST_F(TempFolder, AWritePastTheFileBoundIsRefusedAndTheAreaKept) {
    KeyValueStore store("area", dir);
    store.set("small", "kept");
    // One value of 614400 bytes fits below the bound of 1048576, but two make 1228800. The second
    // is refused for the size of the whole file, not for its own.
    const std::string big(600 * 1024, 'x');
    store.set("first", big);
    try {
        store.set("second", big);
        FAIL() << "stored";
    } catch (const KeyValueStoreError& e) {
        EXPECT_NE(std::string(e.what()).find((dir / "area.xml").string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("more than the 1048576"), std::string::npos) << e.what();
    }
    EXPECT_EQ(store.get("second"), std::nullopt) << "nothing changed in memory";
    // Escapes count: 300 KB of "<" take 1.2 MB in the file.
    EXPECT_THROW(store.set("first", std::string(300 * 1024, '<')), KeyValueStoreError);
    // A refused replacement keeps the earlier value of the same key, rather than dropping it.
    EXPECT_EQ(store.get("first"), big);

    TraceCapture traces;
    KeyValueStore again("area", dir);
    EXPECT_EQ(again.get("small"), "kept");
    EXPECT_EQ(again.get("first"), big);
    // A .bad copy would mean that the store had written a file it could not read back.
    EXPECT_FALSE(fs::exists(dir / "area.xml.bad"));
    EXPECT_TRUE(traces.lines().empty());
}

TEST_F(TempFolder, AFileWithBytesAfterItsRootOrOverItsBoundIsKeptAside) {
    // In each text the value itself could be read, and the whole file is still rejected for what
    // follows the root or for an element inside the value.
    const std::string cases[] = {
        "<store><value key=\"k\">v</value></store>trailing",
        "<store><value key=\"k\">v</value></store><store/>",
        std::string("<store><value key=\"k\">v</value></store>\0\0\0", 44),
        "<store><value key=\"k\">v<b/></value></store>",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        // Clears the copy from the round before, so the one compared below was made in this round.
        fs::remove(dir / "area.xml.bad");
        writeBytes(dir / "area.xml", text);
        TraceCapture traces;
        EXPECT_EQ(KeyValueStore("area", dir).get("k"), std::nullopt);
        EXPECT_TRUE(traces.contains((dir / "area.xml").string()));
        EXPECT_EQ(readBytes(dir / "area.xml.bad"), text);
    }
    // A NUL-padded valid file over the bound: refused from its size, unread.
    fs::remove(dir / "area.xml.bad");
    writeBytes(dir / "area.xml", "<store><value key=\"k\">v</value></store>");
    // Growing a file this way fills the added part with zero bytes, and 2097152 bytes is twice the
    // bound.
    fs::resize_file(dir / "area.xml", 2 * 1024 * 1024);
    TraceCapture traces;
    EXPECT_EQ(KeyValueStore("area", dir).get("k"), std::nullopt);
    EXPECT_TRUE(traces.contains("more than 1048576")) << testing::PrintToString(traces.lines());
}
