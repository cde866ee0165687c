/*
 * Checks how the engine finds and reads its XML data files. A module's URL or source gives its
 * folder, the folder gives the pointer file, and the pointer file, or a fallback name, gives the
 * data file. Reading reports failure in the result, with a message naming the file, instead of
 * throwing. A number that cannot be used is reported beside a successful read, so it does not stop
 * the module from loading.
 */
#include "engine/config/DataFiles.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Built on the first call and shared by the tests that read the module fixtures.
const platform::ContentFiles& moduleFiles() {
    static const platform::ContentFiles files(FIXTURES_DIR "/engine/modules");
    return files;
}
} // namespace

TEST(DataFiles, ResourceSourcesResolveAgainstTheReadingEngine) {
    struct Case { const char* src; const char* modulePath; bool isHost; const char* expected; };
    // "RUBRIQUE/" stands for the folder above the module: DATA/REC122/REC122_01 gives DATA/REC122.
    // For a module, "DATA/" stands for the folder two levels up, which is DATA for that same path
    // but nothing for a bare REC122_01, hence "a.mp3". For a host, "DATA/" stays below the host's
    // own folder. Other sources are simply appended to the module path.
    const Case cases[] = {
        {"RUBRIQUE/_COMMUN/x.mp3", "DATA/REC122/REC122_01", false, "DATA/REC122/_COMMUN/x.mp3"},
        {"DATA/_COMMUN/x.mp3", "DATA/REC122/REC122_01", false, "DATA/_COMMUN/x.mp3"},
        {"S_FR_REC122_01/REC122_01_00.mp3", "DATA/REC122/REC122_01", false, "DATA/REC122/REC122_01/S_FR_REC122_01/REC122_01_00.mp3"},
        // The host's folder is the content root itself.
        {"DATA/_COMMUN/x.mp3", "", true, "DATA/_COMMUN/x.mp3"},
        {"DATA/REC122/REC122_00/REC122_00.movie", "", true, "DATA/REC122/REC122_00/REC122_00.movie"},
        // A host in a folder of its own keeps "DATA/" inside that folder.
        {"DATA/x.movie", "launcher", true, "launcher/DATA/x.movie"},
        {"RUBRIQUE/y.mp3", "DATA/REC122/REC122_01", true, "DATA/REC122/y.mp3"},
        // Only the exact prefixes count.
        {"DATAX/a.mp3", "DATA/REC122/REC122_01", false, "DATA/REC122/REC122_01/DATAX/a.mp3"},
        {"rubrique/a.mp3", "DATA/REC122/REC122_01", false, "DATA/REC122/REC122_01/rubrique/a.mp3"},
        {"DATA/a.mp3", "REC122_01", false, "a.mp3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveResourceSrc(c.src, c.modulePath, c.isHost), c.expected) << c.src << " in " << c.modulePath;
}

TEST(DataFiles, LoadingAnimationPaths) {
    struct Case { std::optional<std::string> loadAnim; const char* resource; const char* id; const char* hostPath; const char* expected; };
    // MODULE looks beside the resource and RUBRIQUE in the _COMMUN folder one level up. Another
    // name is taken from the common animations, where ".movie" is added only if it is not there
    // yet, and no name means the default animation. The host path goes in front of the common
    // ones, and percent escapes in the resource are decoded.
    const Case cases[] = {
        {"MODULE", "DATA/REC122/REC122_03/REC122_03.movie", "REC122_03", "",
         "DATA/REC122/REC122_03/C_REC122_03/C_REC122_03.movie"},
        {"RUBRIQUE", "DATA/REC122/REC122_03/REC122_03.movie", "REC122_03", "", "DATA/REC122/_COMMUN/load_anim/C_REC122.movie"},
        {"stars", "DATA/REC122/REC122_03/REC122_03.movie", "REC122_03", "", "DATA/_COMMUN/load_anim_modules/stars.movie"},
        {std::nullopt, "DATA/REC122/REC122_03/REC122_03.movie", "REC122_03", "",
         "DATA/_COMMUN/load_anim_modules/default_load_anim.movie"},
        {std::nullopt, "x", "REC122_03", "host", "host/DATA/_COMMUN/load_anim_modules/default_load_anim.movie"},
        {"stars.movie", "x", "REC122_03", "", "DATA/_COMMUN/load_anim_modules/stars.movie"},
        {"MODULE", "DATA/REC%20122/REC122_03/REC122_03.movie", "REC122_03", "", "DATA/REC 122/REC122_03/C_REC122_03/C_REC122_03.movie"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(loadAnimPath(c.loadAnim, c.resource, c.id, c.hostPath), c.expected) << c.loadAnim.value_or("(none)");
    // An empty host path adds no leading slash.
    EXPECT_EQ(loadBarPath(""), "DATA/_COMMUN/load_bar/load_bar.movie");
}

TEST(DataFiles, ModuleFolders) {
    struct Case { const char* url; const char* path; const char* name; };
    // Backslashes count as slashes, escapes are decoded (%31%32%32 is 122), and a file name at the
    // end is dropped. The resulting path has no slash at its end.
    const Case cases[] = {
        {"DATA/REC122/REC122_03/", "DATA/REC122/REC122_03", "REC122_03"},
        {"DATA\\REC122\\REC122_03\\", "DATA/REC122/REC122_03", "REC122_03"},
        {"DATA/REC%31%32%32/REC122_03/", "DATA/REC122/REC122_03", "REC122_03"},
        {"DATA/REC122/REC122_03/REC122_03.movie", "DATA/REC122/REC122_03", "REC122_03"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        ModuleFolder f = moduleFolderOf(c.url);
        EXPECT_EQ(f.modulePath, c.path) << c.url;
        EXPECT_EQ(f.folderName, c.name) << c.url;
    }
    // The folder a capsule is handed: the source without its last segment.
    for (const char* src : {"DATA/REC122/REC122_00/REC122_00.movie", "DATA/REC122/REC122_00/REC122_00",
                            "DATA/REC122/REC122_00/other.movie"})
        EXPECT_EQ(moduleFolderOfSource(src), "DATA/REC122/REC122_00/") << src;
    // Without a folder part the result is empty, not "/". Otherwise it ends in a slash, unlike
    // modulePath.
    EXPECT_EQ(moduleFolderOfSource("REC122_00.movie"), "");
    // Takes the path without a final slash and puts in the separator itself.
    EXPECT_EQ(pointerFilePath("DATA/REC122/REC122_03"), "DATA/REC122/REC122_03/localConfig.xml");
}

TEST(DataFiles, PointerFileNamesTheDataFileElseTheFallbackName) {
    ModuleFolder folder = moduleFolderOf("REC122_01/");
    auto pointer = readDataFile(moduleFiles(), pointerFilePath(folder.modulePath));
    ASSERT_TRUE(pointer.ok()) << pointer.error;
    // The pointer result owns the XML document, so it must outlive the raw pointer passed here.
    EXPECT_EQ(dataFilePath(folder, pointer.xml.get()), "REC122_01/XML_REC122_01.xml");

    ModuleFolder other = moduleFolderOf("REC122_03/");
    // A module without a pointer file is still usable: the read fails with a message, and the
    // caller goes on with a null document.
    auto missing = readDataFile(moduleFiles(), pointerFilePath(other.modulePath));
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("REC122_03/localConfig.xml"), std::string::npos) << missing.error;
    // The fallback name is "XML_" plus the folder name, inside the module folder.
    EXPECT_EQ(dataFilePath(other, nullptr), "REC122_03/XML_REC122_03.xml");
    EXPECT_TRUE(readDataFile(moduleFiles(), dataFilePath(other, nullptr)).ok());

    // A readable pointer file without a src attribute leads to the same fallback as a missing one.
    auto noSrc = parseDataFile("<xml/>", "x/localConfig.xml");
    ASSERT_TRUE(noSrc.ok());
    EXPECT_EQ(dataFilePath(other, noSrc.xml.get()), "REC122_03/XML_REC122_03.xml");
}

TEST(DataFiles, DataFileParts) {
    auto read = readDataFile(moduleFiles(), "REC122_01/XML_REC122_01.xml");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(moduleIdOf(*read.xml), "REC122_01");

    // Neither the thumbnail, the own loading animation nor the commented line.
    std::vector<std::string> ids;
    for (const auto& r : mediaResources(*read.xml)) ids.push_back(r.attribute("id").value());
    // Comparing whole vectors also fixes the order, which is that of the file.
    EXPECT_EQ(ids, (std::vector<std::string>{"A_REC122_01_A_REC122_01", "B_REC122_01_MU", "S_FR_REC122_01_00"}));

    // The node is a handle into the document held by `read`, valid only as long as that result
    // lives.
    pugi::xml_node config = hostConfigElement(*read.xml);
    ASSERT_TRUE(config);
    EXPECT_STREQ(config.child("gNbREC").child_value(), "6");
    // White-space-only text is gone: the first child of Titres is the element.
    EXPECT_EQ(read.xml->select_node("/*/Module/FR/Titres").node().first_child().type(), pugi::node_element);

    // Parts that are absent are no error: the id is empty, the config node is null and the
    // resource list has no entries.
    auto bare = parseDataFile("<Root><Other/></Root>", "bare.xml");
    ASSERT_TRUE(bare.ok());
    EXPECT_EQ(moduleIdOf(*bare.xml), "");
    EXPECT_FALSE(hostConfigElement(*bare.xml));
    EXPECT_TRUE(mediaResources(*bare.xml).empty());
}

TEST(DataFiles, BadFilesGiveAnErrorNamingTheFileAndTheProblem) {
    auto broken = readDataFile(moduleFiles(), "BROKEN_01/XML_BROKEN_01.xml");
    EXPECT_FALSE(broken.ok());
    EXPECT_NE(broken.error.find("BROKEN_01/XML_BROKEN_01.xml"), std::string::npos) << broken.error;
    // A syntax error is given with its line as well as the file's name.
    EXPECT_NE(broken.error.find("line 5"), std::string::npos) << broken.error;

    // Empty text has no root element and is refused, unlike a root with nothing useful in it.
    auto empty = parseDataFile("", "empty.xml");
    EXPECT_FALSE(empty.ok());
    EXPECT_NE(empty.error.find("empty.xml"), std::string::npos);

    // Nothing after the root element: text, a second root, a NUL and what follows it.
    for (const auto& [text, problem] : {std::pair<std::string, std::string>{"<Module/>x", "text after the root element at line 1, column 10"},
                                        {"<Module/>\n<Module/>", "a second root element <Module> at line 2, column 1"},
                                        {std::string("<Module/>\0<a", 12), "a NUL byte at line 1, column 10"}}) {
        // Columns count from 1, so the first character after the nine of "<Module/>" is at column
        // 10. The NUL case passes its length, 12, because a string built from the bare literal
        // would end at the NUL and lose the rest.
        auto trailing = parseDataFile(text, "DATA/X/XML_X.xml");
        EXPECT_FALSE(trailing.ok());
        EXPECT_TRUE(trailing.notWellFormed);
        EXPECT_EQ(trailing.error, "cannot parse \"DATA/X/XML_X.xml\": " + problem);
    }

    // A path that climbs out of the content root gives an ordinary failed result, with the path as
    // it was asked for.
    auto outside = readDataFile(moduleFiles(), "../host/config.xml");
    EXPECT_FALSE(outside.ok());
    EXPECT_NE(outside.error.find("../host/config.xml"), std::string::npos) << outside.error;
}

// A number of a module data file that is none used to be read as not-a-number
// silently; the file is still read (the value stays not-a-number where it is
// used), and the first such number is given with its place, to be reported.
TEST(DataFiles, ANumberThatIsNoneIsGivenWithItsPlace) {
    // Surrounding spaces and an empty attribute are accepted. Refused are values beyond the range
    // of a double, such as 1e309, the words "nan" and "inf", and digits split by a line break. The
    // place given is the element's opening bracket: <VerbelWeb> and <BackOffice> take 23
    // characters, so <ModuleInfo> is at column 24. A line break in the value is written as \n,
    // which keeps the message on one line.
    const struct {
        const char* xml;
        const char* problem; // empty: none
    } cases[] = {
        {R"(<VerbelWeb><BackOffice><ModuleInfo id="M" width="800" height=" 600 "/></BackOffice></VerbelWeb>)", ""},
        {R"(<VerbelWeb><BackOffice><ModuleInfo id="M" width=""/></BackOffice></VerbelWeb>)", ""},
        {R"(<VerbelWeb><BackOffice><ModuleInfo id="M" width="-1e309"/></BackOffice></VerbelWeb>)",
         "line 1, column 24: <ModuleInfo> width \"-1e309\" is not a number"},
        {"<VerbelWeb>\n<BackOffice>\n  <ModuleInfo id=\"M\" height=\"1e309\"/></BackOffice></VerbelWeb>",
         "line 3, column 3: <ModuleInfo> height \"1e309\" is not a number"},
        {R"(<VerbelWeb><Resources><ResourcesZip><Resource id="A" src="a.movie" type="swf" asVersion="nan"/></ResourcesZip></Resources></VerbelWeb>)",
         "line 1, column 37: <Resource> asVersion \"nan\" is not a number"},
        {R"(<VerbelWeb><Module><StylesTextes><StylesLM><sLM id="LM"><corps>inf</corps></sLM></StylesLM></StylesTextes></Module></VerbelWeb>)",
         "line 1, column 57: <corps> of style \"LM\" \"inf\" is not a number"},
        {"<VerbelWeb><Module><StylesTextes><StylesLM><sLM id=\"LM\"><opaciteF>7\n0</opaciteF></sLM></StylesLM></StylesTextes></Module></VerbelWeb>",
         "line 1, column 57: <opaciteF> of style \"LM\" \"7\\n0\" is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        auto result = parseDataFile(c.xml, "DATA/X/XML_X.xml");
        // A bad number does not make the read fail, so callers have to look at badNumber
        // separately.
        EXPECT_TRUE(result.ok()) << result.error;
        if (!*c.problem) {
            // The message is only built when the check fails, which is just when badNumber has a
            // value to dereference.
            EXPECT_FALSE(result.badNumber) << *result.badNumber;
            continue;
        }
        // Must stop the test when empty, as the next line dereferences it.
        ASSERT_TRUE(result.badNumber);
        EXPECT_EQ(*result.badNumber, c.problem);
        // The problem text does not name the file, so a report has to take it from here.
        EXPECT_EQ(result.file, "DATA/X/XML_X.xml");
    }
}

// Every data file is read through the capped reader: a valid file padded with
// NULs to a gigabyte used to be read whole (2 GB, seconds) and accepted.
TEST(DataFiles, AnOversizedOrNulPaddedFileIsRefusedNamingIt) {
    testsupport::ScratchDir root;
    fs::create_directories(root.path() / "DATA/M");
    const platform::ContentFiles files(root.path());
    // One path for each kind of file: the host's config, a module's pointer file and its data
    // file.
    for (const char* path : {"config.xml", "DATA/M/localConfig.xml", "DATA/M/XML_M.xml"}) {
        SCOPED_TRACE(path);
        // 1 << 30 is 1073741824 bytes, the size quoted in the message. The refusal is a "cannot
        // read", made on the size, not a parse error.
        testsupport::writeNulPadded(root.path() / path, "<VerbelWeb/>", std::uintmax_t(1) << 30);
        auto huge = readDataFile(files, path);
        EXPECT_FALSE(huge.ok());
        // The limit comes from the constant, so the test holds for other limits too, as long as
        // they lie between the two sizes used here.
        EXPECT_EQ(huge.error, "cannot read \"" + std::string(path) + "\": the file is 1073741824 bytes, more than " +
                                  std::to_string(kMaxDataFileBytes));
        // 100000 bytes is within the limit, so this file does get read and is refused for its
        // content. "<VerbelWeb/>" has 12 characters, which puts the first NUL at column 13.
        testsupport::writeNulPadded(root.path() / path, "<VerbelWeb/>", 100000);
        auto padded = readDataFile(files, path);
        EXPECT_FALSE(padded.ok());
        EXPECT_EQ(padded.error, "cannot parse \"" + std::string(path) + "\": a NUL byte at line 1, column 13");
    }
}
