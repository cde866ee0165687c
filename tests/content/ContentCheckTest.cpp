// Walks the bundled story in content/: every medium a data file names is
// there, every movie parses, every comment has its subtitle (its lines cut
// to fit the band), and every clip, frame label and medium that the
// modules' logic looks for exists.
// A failure names the file and what is missing.
#include "support/TestRuntime.h"
#include "engine/EngineTestSupport.h"
#include "engine/config/Config.h"
#include "engine/config/DataFiles.h"
#include "engine/init/commands/LoadFonts.h"
#include "engine/managers/MediasManager.h"
#include "engine/medias/Media.h"
#include "engine/Context.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/movie/MovieParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace platform;

// A clip that the logic finds by name: where it must be (at the frame of
// `atLabel` of the main clip, or on frame 1 of the menu's content clip when
// empty), its path of instance names, and the frame labels it must carry
// ("idle@1": the label, on frame 1). A path of "" stands for the main clip.
struct ClipNeed {
    std::string atLabel;
    std::string path;
    std::vector<std::string> labels;
    // The default suits a clip that merely has to exist. Only the menu's WEMPO raises it, to 2: a
    // clip of one frame would have nothing to play or step through.
    int minFrames = 1;
};

// What one module must offer, filled by position, so the order of the fields matters to the braces
// in needs(). `media` is looked up in the module's data file; the three fields after it are looked
// up in the movie of the module's main clip.
struct ModuleNeeds {
    const char* module;
    std::vector<std::string> media;  // "A:", "B:" or "S:" + code: "A_", "B_" or "S_FR_" + module + "_" + code
    std::vector<std::string> labelsInOrder;  // labels of the main clip in frame order; "^": the clip's first label
    std::vector<std::pair<std::string, std::string>> followedBy;  // label, the label right after it
    std::vector<ClipNeed> clips;
};

// Both ends are included and numbers below 10 get a leading zero: numbered("JEU_", 1, 10) gives
// JEU_01 to JEU_10. With `from` above `to` the list is empty.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(prefix + (n < 10 ? "0" : "") + std::to_string(n));
    return out;
}

// The first list is taken by value, so kMenuMedia can be passed again and again without growing.
template <class T>
std::vector<T> concat(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Media required of every module that takes the whole list, 01 to 04. Module 02 then removes one
// entry, module 05 spells out its own list, and module 00 asks for none of the menu's movie or
// buttons.
const std::vector<std::string> kMenuMedia = {"A:MENU_REC", "B:MU", "B:B_BT_RW", "B:B_BT_FW", "B:B_BT_PAUSE",
                                             "S:JEU_R_BI"};

// What the logic of each module looks for, by module.
std::vector<ModuleNeeds> needs() {
    std::vector<ModuleNeeds> out;
    out.push_back({"REC122_00",
                   {"A:A_REC122_00", "A:A_REC00", "A:A_REC122_title", "S:00", "B:MU", "B:B_BT_LIVRE"},
                   {"^ATTENTE_INTRO", "_00", "ATTENTE"},
                   {},
                   {{"ATTENTE_INTRO", "INTRO", {"INIT_ANIM"}},
                    {"ATTENTE_INTRO", "INTRO/ANIM/ANIM/ANIM", {}},
                    {"_00", "ANIM/ANIM", {}},
                    {"ATTENTE", "ANIM/ANIM", {}},
                    {"ATTENTE", "FOND", {"E1", "E2"}},
                    {"ATTENTE", "WEMPO", {"E1", "E2"}}}});

    // ATTENTE_02 to ATTENTE_05 are tied to the JEU_PIECE label just before them through
    // `followedBy`, not through the ordered list. That pins them as direct neighbours, which the
    // ordered list cannot do because it lets other labels stand in between.
    ModuleNeeds c1{"REC122_01",
                   concat(kMenuMedia, {"A:A_REC122_01", "B:B_CAVALCADE_DOUX", "B:B_CAVALCADE_FORT", "B:B_OK",
                                       "B:B_BACK", "S:JEU_NO", "S:JEU_PIECE_A", "S:JEU_PIECE_B", "S:JEU_PIECE_C",
                                       "S:JEU_PIECE_D", "S:JEU_PIECE_E", "S:13", "S:26", "S:27"}),
                   {"PLAY_01", "PLAY_02", "_13", "_26", "ATTENTE_01"},
                   {{"JEU_PIECE_A", "ATTENTE_02"}, {"JEU_PIECE_B", "ATTENTE_03"}, {"JEU_PIECE_C", "ATTENTE_04"},
                    {"JEU_PIECE_D", "ATTENTE_05"}},
                   {}};
    // A timeline can hold different children on different frames, so the five pieces and the bag
    // zone are asked for again at each label. With eight labels and six clips this adds 48 needs.
    for (const char* at : {"_26", "ATTENTE_01", "ATTENTE_02", "ATTENTE_03", "ATTENTE_04", "ATTENTE_05",
                           "JEU_NO", "JEU_PIECE_E"}) {
        for (const auto& name : numbered("PIECE_", 1, 5)) c1.clips.push_back({at, name, {"E1", "E2", "E3"}});
        c1.clips.push_back({at, "ZONE_SAC", {}});
    }
    // Appended to the ordered list after ATTENTE_01, so the main clip must run PLAY_01, PLAY_02,
    // _13, _26, ATTENTE_01, JEU_NO, JEU_PIECE_E, _27 on rising frames.
    c1.labelsInOrder.push_back("JEU_NO");
    c1.labelsInOrder.push_back("JEU_PIECE_E");
    c1.labelsInOrder.push_back("_27");
    out.push_back(c1);

    ModuleNeeds c2{"REC122_02", concat(kMenuMedia, {"A:A_REC122_02"}), {}, {}, {}};
    // An empty prefix leaves bare two-digit codes, 00 to 16, so seventeen comments are required.
    for (const auto& code : numbered("", 0, 16)) c2.media.push_back("S:" + code);
    // This module is not asked for the comment S:JEU_R_BI that the shared menu list brings along.
    // The erase relies on find() succeeding: if the entry ever leaves kMenuMedia, this line must
    // go too, since erasing end() is undefined.
    c2.media.erase(std::find(c2.media.begin(), c2.media.end(), "S:JEU_R_BI"));
    out.push_back(c2);

    ModuleNeeds c3{"REC122_03",
                   concat(kMenuMedia, {"A:A_REC122_03", "B:B_SAC_ROLL", "B:B_SAC_CLIC", "B:B_SAC_WIN", "S:JEU_01",
                                       "S:JEU_02", "S:JEU_03", "S:JEU_04", "S:JEU_05", "S:JEU_NO", "S:18", "S:19"}),
                   {"_18", "ATTENTE", "_19"},
                   {},
                   {}};
    for (const char* at : {"_18", "ATTENTE"}) {
        // numbered() is called for a single number just to get the padded name. Bags 1 to 4 need
        // three labels and bags 5 to 10 a fourth: SAC_04 stops at E3, SAC_05 must also carry E4.
        for (int n = 1; n <= 10; ++n)
            c3.clips.push_back({at, numbered("SAC_", n, n)[0], n <= 4 ? std::vector<std::string>{"E1", "E2", "E3"}
                                                                      : std::vector<std::string>{"E1", "E2", "E3", "E4"}});
        c3.clips.push_back({at, "KZ", {"E1", "E2", "E3"}});
    }
    // The background is needed at ATTENTE alone, so it stays outside the loop over the two labels.
    c3.clips.push_back({"ATTENTE", "FOND", {}});
    out.push_back(c3);

    ModuleNeeds c4{"REC122_04",
                   concat(kMenuMedia, {"A:A_REC122_04", "B:B_AMBIANCE", "B:B_JARRE_ROLL", "B:B_JARRE_CLIC"}),
                   {"ATTENTE", "WAIT_DEPART"},
                   {},
                   {{"WAIT_DEPART", "DEPART", {}}}};
    for (const auto& code : numbered("JEU_", 1, 10)) c4.media.push_back("S:" + code);
    // The jars are asked for at ATTENTE and nowhere else. WAIT_DEPART has its own need above, the
    // clip DEPART.
    for (const auto& name : numbered("JARRE_", 1, 10)) c4.clips.push_back({"ATTENTE", name, {"E1", "E2", "E3"}});
    out.push_back(c4);

    // The menu media are written out here instead of taken from kMenuMedia, because that list
    // would also demand the comment S:JEU_R_BI. The caret makes PLAY the very first label of the
    // main clip, not just one that precedes _01.
    ModuleNeeds c5{"REC122_05",
                   {"A:MENU_REC", "B:MU", "B:B_BT_RW", "B:B_BT_FW", "B:B_BT_PAUSE", "A:A_REC122_05", "B:B_BALAI",
                    "B:B_PAS", "S:22"},
                   {"^PLAY", "_01", "_02", "_03", "_04", "_07", "_08", "_11", "_12", "_22"},
                   {},
                   {{"_22", "anim", {}}}};
    out.push_back(c5);

    return out;
}

// Checked against the menu movie of modules 01 to 05. With an empty label checkClip moves no
// playhead, so the clips are looked for on the frame where the content clip stands once
// instantiated.
const std::vector<ClipNeed> kMenuClips = {
    {"", "MENU", {}},
    {"", "MENU/WEMPO", {}, 2},
    {"", "MENU/BT_G", {}},
    {"", "MENU/BT_D", {}},
    {"", "MENU/BT_PAUSE", {"idle@1"}},
    {"", "MENU/BT_PLAY", {"idle@1"}},
};

// "INTRO/ANIM" gives two names. An empty path gives none, because getline fails at once on an
// empty stream, and checkClip then stays on the main clip itself.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');) out.push_back(part);
    return out;
}

// The part before the first underscore tells the kind of a label: PLAY_01 gives PLAY, and _13
// gives an empty string. Without an underscore find() returns npos and the whole label comes back,
// so plain ATTENTE works as well.
std::string prefixOf(const std::string& label) { return label.substr(0, label.find('_')); }

// The comment code of a comment label: without a leading "_", cut at the
// first space after the first character.
std::string commentCode(const std::string& label) {
    // "_13 bis" gives 13, and JEU_NO stays as it is. The search starts at position 1, which also
    // holds for an empty code: find() then reports nothing.
    std::string code = !label.empty() && label[0] == '_' ? label.substr(1) : label;
    const auto space = code.find(' ', 1);
    return space == std::string::npos ? code : code.substr(0, space);
}

// One module of the host configuration, read with its data file.
struct Module {
    std::string id;
    std::string folder;  // module path, without trailing slash
    // Kept mainly so that a failure can name the file to open.
    std::string dataFile;
    // Shared ownership keeps the document alive after modules() returns; the tests go on reading
    // fonts and subtitles from its nodes, which belong to the document.
    std::shared_ptr<pugi::xml_document> xml;
    std::map<std::string, std::string> media;  // id -> resolved path
    std::set<std::string> subtitles;
};

// Reads the story through the engine's own path and data file functions, so that a path is
// resolved here as those functions resolve it. The helpers record failures without ending the
// test, which lets one run list several problems.
class ContentCheck : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so playheads moved or engines started in one
    // test do not carry over to the next.
    TestRuntime rt{{CONTENT_DIR, 800, 600, 12}};

    // Goes from config.xml to each story module's folder, from there to its pointer file, and from
    // that to the data file whose media and subtitles are collected. Each test calls it anew. A
    // module whose data file cannot be read is left out of the result.
    std::vector<Module> modules() {
        std::vector<Module> out;
        auto host = engine::readDataFile(rt.files(), "config.xml");
        // ADD_FAILURE with a return stands in for ASSERT, which GoogleTest allows only in
        // functions that return void.
        if (!host.ok()) {
            ADD_FAILURE() << host.error;
            return out;
        }
        for (const auto& r : engine::mediaResources(*host.xml)) {
            const std::string id = r.attribute("id").value();
            // rfind with position 0 tests for a prefix: REC122_03 is kept, while other media of
            // the host are passed over.
            if (id.rfind("REC122_", 0) != 0) continue;
            Module m;
            m.id = id;
            const std::string src = engine::resolveResourceSrc(r.attribute("src").value(), "", true);
            EXPECT_TRUE(rt.files().exists(src)) << "config.xml: module " << id << ": no file " << src;
            m.folder = engine::moduleFolderOf(engine::moduleFolderOfSource(src)).modulePath;
            auto pointer = engine::readDataFile(rt.files(), engine::pointerFilePath(m.folder));
            // A failure here is recorded and the walk goes on; it is the read of the data file
            // below that decides whether the module is kept.
            EXPECT_TRUE(pointer.ok()) << pointer.error;
            engine::ModuleFolder folder{m.folder, id};
            m.dataFile = engine::dataFilePath(folder, pointer.xml.get());
            auto data = engine::readDataFile(rt.files(), m.dataFile);
            if (!data.ok()) {
                ADD_FAILURE() << data.error;
                continue;
            }
            m.xml = data.xml;
            // The tests build media ids from the host's id for the module, so the data file has to
            // call itself by the same one.
            EXPECT_EQ(engine::moduleIdOf(*m.xml), id) << m.dataFile << ": ModuleInfo id";
            for (const auto& res : engine::mediaResources(*m.xml)) {
                std::string path = engine::resolveResourceSrc(res.attribute("src").value(), m.folder, false);
                // A movie source may come without an extension. Only the part after the last slash
                // is searched for a dot, so a dot in a folder name does not count. Without a
                // slash, npos + 1 wraps to 0 and the whole path is examined.
                if (std::string(res.attribute("type").value()) == "swf" &&
                    path.substr(path.rfind('/') + 1).find('.') == std::string::npos)
                    path += engine::kMovieExtension;
                // Should two elements share an id, the later path replaces the earlier one, and
                // only that one is checked for existence.
                m.media[res.attribute("id").value()] = path;
                // A missing attribute reads as an empty string and fails too. The comparison is
                // exact, in lower case: the engine registers a medium marked "TRUE" without
                // preloading it.
                EXPECT_STREQ(res.attribute("preload").value(), "true")
                    << m.dataFile << ": " << res.attribute("id").value() << " is not preloaded";
            }
            for (const auto& st : engine::languageElement(*m.xml, "FR").select_nodes(".//st[@id]"))
                m.subtitles.insert(st.node().attribute("id").value());
            out.push_back(std::move(m));
        }
        // Counts the modules that were kept, so an unreadable data file shows up here as well as
        // in its own failure.
        EXPECT_EQ(out.size(), 6u) << "config.xml names six story modules";
        return out;
    }

    // Turns an exception from reading or parsing into a recorded failure, so the remaining movies
    // still get their turn. A caller that goes on to use the document must test for null first.
    MovieDocumentPtr parse(const std::string& path) {
        try {
            return parseMovie(rt.files().readText(path, platform::kMaxMovieFileBytes), path, rt.files(), rt.classes());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            return nullptr;
        }
    }

    // The movie's main timeline: the first child of its root.
    MovieClipPtr mainOf(const MovieDocumentPtr& doc, DisplayObjectPtr& keepRoot) {
        // The root is handed to the caller, who keeps it as long as the main clip is in use. Held
        // only locally, it would be let go on return while its child lived on.
        keepRoot = doc->root->instantiate();
        auto root = as<DisplayObjectContainer>(keepRoot);
        // Null covers three cases: the root is no container, it has no child, or its first child
        // is not a timeline clip.
        return root && root->numChildren() > 0 ? as<MovieClip>(root->getChildAt(0)) : nullptr;
    }

    // Moves the main clip to the label, walks the path name by name, then checks frames and labels
    // of the clip found there. It leaves the playhead where it moved it, so a need that depends on
    // a frame must name its label.
    void checkClip(const std::string& file, const MovieClipPtr& main, const ClipNeed& need) {
        const std::string where = need.atLabel.empty() ? "" : " at label " + need.atLabel;
        if (!need.atLabel.empty()) {
            // Stops here because a search on some other frame would only report clips that are
            // missing for the wrong reason.
            if (!main->frameOfLabel(need.atLabel)) {
                ADD_FAILURE() << file << ": no label " << need.atLabel;
                return;
            }
            // This has to come before the walk: the children found by name are those of the frame
            // the clip stands on.
            main->gotoAndStop(need.atLabel);
        }
        DisplayObjectPtr at = main;
        // Grows with each step, so the failure names the first missing clip: for INTRO/ANIM/ANIM
        // it may read INTRO/ANIM rather than the full path.
        std::string walked;
        for (const auto& name : split(need.path)) {
            walked += (walked.empty() ? "" : "/") + name;
            auto container = as<DisplayObjectContainer>(at);
            // A parent that cannot hold children is treated like a missing name, since both leave
            // nothing to find.
            at = container ? container->getChildByName(name) : nullptr;
            if (!at) {
                ADD_FAILURE() << file << ": no clip " << walked << where;
                return;
            }
        }
        auto clip = as<MovieClip>(at);
        if (!clip) {
            ADD_FAILURE() << file << ": " << need.path << where << " is not a timeline clip";
            return;
        }
        EXPECT_GE(clip->totalFrames(), need.minFrames) << file << ": " << need.path << " frames";
        for (const auto& wanted : need.labels) {
            // For "idle@1" the name is "idle" and the text after the sign becomes frame 1. Without
            // a sign find() gives npos, substr keeps the whole text, and the frame is left
            // unchecked.
            const auto atSign = wanted.find('@');
            const std::string name = wanted.substr(0, atSign);
            auto frame = clip->frameOfLabel(name);
            if (!frame) {
                ADD_FAILURE() << file << ": " << need.path << where << " has no label " << name;
            } else if (atSign != std::string::npos) {
                EXPECT_EQ(*frame, std::stoi(wanted.substr(atSign + 1))) << file << ": " << need.path << " label " << name;
            }
        }
    }
};

TEST_F(ContentCheck, EveryMediumNamedByADataFileExistsAndEveryMovieParses) {
    for (const auto& m : modules()) {
        EXPECT_FALSE(m.media.empty()) << m.dataFile << ": no media";
        for (const auto& [id, path] : m.media) {
            if (!rt.files().exists(path)) {
                ADD_FAILURE() << m.dataFile << ": " << id << ": no file " << path;
                // Parsing a file that is not there would only report the same problem twice.
                continue;
            }
            // The extension has six characters. The length is tested first because size() is
            // unsigned, and subtracting 6 from a shorter length would wrap around. The document
            // itself is dropped: parse() has already recorded any failure.
            if (path.size() > 6 && path.substr(path.size() - 6) == ".movie") parse(path);
        }
    }
}

TEST_F(ContentCheck, EveryCommentHasItsSubtitleAndEveryStyleFontItsDescription) {
    for (const auto& m : modules()) {
        const std::string commentPrefix = "S_FR_";
        // The subtitle id is the medium's id without its first five characters: S_FR_REC122_01_13
        // needs the subtitle REC122_01_13.
        for (const auto& [id, path] : m.media)
            if (id.rfind(commentPrefix, 0) == 0 && !m.subtitles.count(id.substr(commentPrefix.size())))
                ADD_FAILURE() << m.dataFile << ": comment " << id << " has no subtitle " << id.substr(5);
        for (const auto& font : engine::stylesTextesElement(*m.xml).select_nodes(".//police")) {
            const std::string path = engine::LoadFonts::fontFilePath(m.folder, font.node().text().get());
            EXPECT_TRUE(rt.files().exists(path)) << m.dataFile << ": font " << font.node().text().get()
                                                 << " has no description " << path;
        }
    }
}

// A subtitle's lines are cut by its author ("<br/>"), so that none wraps
// in the band by itself and none is left with a word or two.
TEST_F(ContentCheck, EverySubtitleLineFitsTheBandAndNoneHoldsAWordOrTwo) {
    constexpr size_t kMaxLineChars = 60;  // some 600 of the band's 700 pixels
    // In UTF-8 the continuation bytes have the form 10xxxxxx and are left out of the count. An
    // accented "é" takes two bytes but counts once; counting bytes would make French lines seem
    // longer than they are.
    const auto codePoints = [](const std::string& s) {
        return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    const auto words = [](const std::string& s) {
        // Words are whatever whitespace separates, so a punctuation mark set off by a space counts
        // too: "Oh non !" has three.
        std::istringstream in(s);
        return static_cast<size_t>(std::distance(std::istream_iterator<std::string>(in), {}));
    };
    for (const auto& m : modules()) {
        for (const auto& st : engine::languageElement(*m.xml, "FR").select_nodes(".//st[@id]")) {
            const std::string text = st.node().text().get();
            std::vector<std::string> lines;
            // "a<br/>b" gives "a" and then "b": the next search starts 5 characters on, the length
            // of the mark. The mark is looked for as plain characters in the node's text. Text
            // without one yields a single line, and a mark at the very end yields an empty last
            // line, which the word check then refuses.
            for (size_t from = 0;;) {
                const size_t at = text.find("<br/>", from);
                lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
                if (at == std::string::npos) break;
                from = at + 5;
            }
            for (const auto& line : lines) {
                EXPECT_LE(codePoints(line), kMaxLineChars)
                    << m.dataFile << ": subtitle " << st.node().attribute("id").value() << ": line too long: " << line;
                // A subtitle of one line may be as short as it likes; the minimum applies only
                // where the author has cut the text.
                if (lines.size() > 1) {
                    EXPECT_GE(words(line), 3u) << m.dataFile << ": subtitle " << st.node().attribute("id").value()
                                               << ": a line of a word or two: " << line;
                }
            }
        }
    }
}

// Compares needs() with the bundled story in three stages: declared media, then the labels and
// clips of the main movie, then the clips of the menu movie. A movie that cannot be opened skips
// the rest of its module, while the other modules are still checked.
TEST_F(ContentCheck, TheLogicFindsEveryClipLabelAndMediumItLooksFor) {
    auto all = modules();
    for (const auto& need : needs()) {
        auto m = std::find_if(all.begin(), all.end(), [&](const Module& x) { return x.id == need.module; });
        ASSERT_NE(m, all.end()) << need.module;
        for (const auto& medium : need.media) {
            // "S:13" in REC122_01 becomes S_FR_REC122_01_13 and "A:MENU_REC" becomes
            // A_REC122_01_MENU_REC; substr(2) drops the letter and the colon.
            const std::string kind = medium.substr(0, 1) == "S" ? "S_FR" : medium.substr(0, 1);
            const std::string id = kind + "_" + m->id + "_" + medium.substr(2);
            EXPECT_TRUE(m->media.count(id)) << m->dataFile << ": no medium " << id;
        }
        const std::string mainId = "A_" + m->id + "_A_" + m->id;
        // Skipping is not silent: the main movie is among the media required of every module
        // above, and a missing file fails the test on existing media.
        if (!m->media.count(mainId) || !rt.files().exists(m->media.at(mainId))) continue;
        const std::string file = m->media.at(mainId);
        auto doc = parse(file);
        if (!doc) continue;
        DisplayObjectPtr root;
        auto main = mainOf(doc, root);
        ASSERT_TRUE(main) << file << ": the root's first child is not a timeline clip";
        const auto& labels = main->currentLabels();
        ASSERT_FALSE(labels.empty()) << file << ": the main clip has no frame label";

        // Frames count from 1, so 0 lets the first label pass. A missing label leaves the value
        // alone, and the labels after it are still compared with the last one found.
        int last = 0;
        for (auto wanted : need.labelsInOrder) {
            const bool first = wanted[0] == '^';
            if (first) wanted = wanted.substr(1);
            auto frame = main->frameOfLabel(wanted);
            if (!frame) {
                ADD_FAILURE() << file << ": no label " << wanted;
                continue;
            }
            if (first) {
                // Rising order alone would accept another label ahead of this one; comparing with
                // the front of the list does not.
                EXPECT_EQ(labels.front().name, wanted) << file << ": first label";
            }
            // Strictly greater: two wanted labels on the same frame fail.
            EXPECT_GT(*frame, last) << file << ": label " << wanted << " out of order";
            last = *frame;
        }
        for (const auto& [label, next] : need.followedBy) {
            auto it = std::find_if(labels.begin(), labels.end(), [&](const FrameLabel& l) { return l.name == label; });
            // The tests run left to right, and the end must be ruled out before the next label is
            // read. A label that is absent, last, or followed by another one gives the same
            // message.
            if (it == labels.end() || it + 1 == labels.end() || (it + 1)->name != next)
                ADD_FAILURE() << file << ": label " << label << " is not followed by " << next;
        }
        // What the sequencer needs of every label: a declared comment for a
        // comment label, a child for a WAIT label, and no PLAY label last.
        EXPECT_NE(prefixOf(labels.back().name), "PLAY") << file << ": a PLAY label is last";
        for (const auto& l : labels) {
            const std::string kind = prefixOf(l.name);
            if (kind == "WAIT") {
                // WAIT_DEPART loses its first five characters, and DEPART must then be a clip
                // found on that label's frame. No labels are asked of it.
                checkClip(file, main, {l.name, commentCode(l.name.substr(5)), {}});
            } else if (kind != "PLAY" && kind != "ATTENTE") {
                // What is neither WAIT, PLAY nor ATTENTE plays a comment. In REC122_01, _13 needs
                // S_FR_REC122_01_13 and JEU_PIECE_A needs S_FR_REC122_01_JEU_PIECE_A.
                const std::string id = "S_FR_" + m->id + "_" + commentCode(l.name);
                EXPECT_TRUE(m->media.count(id)) << file << ": label " << l.name << " names no declared comment " << id;
            }
        }
        for (const auto& clip : need.clips) checkClip(file, main, clip);

        const std::string menuId = "A_" + m->id + "_MENU_REC";
        // REC122_00 has no menu to check. For the other modules a missing menu id has already been
        // reported by the loop over the media.
        if (m->id == "REC122_00" || !m->media.count(menuId)) continue;
        auto menuDoc = parse(m->media.at(menuId));
        if (!menuDoc) continue;
        DisplayObjectPtr menuRoot;
        auto content = mainOf(menuDoc, menuRoot);
        ASSERT_TRUE(content) << m->media.at(menuId) << ": the root's first child is not a timeline clip";
        for (const auto& clip : kMenuClips) checkClip(m->media.at(menuId), content, clip);
    }
}

// Each module's own engine starts on its data file as the host would start
// it: every font of its styles registered, every medium loaded.
TEST_F(ContentCheck, EveryModuleEngineStartsWithAllItsMediaReady) {
    for (const auto& m : modules()) {
        // Created anew for each module, so the lines searched below belong to this module's start.
        platform::TraceCapture traces;
        auto app = enginetest::makeLoneCapsule();
        // The slash goes back on because Module keeps its folder without one.
        auto started = enginetest::startEngine(enginetest::rootContext(app, m.folder + "/"), 2000);
        ASSERT_EQ(started->readyCalls, 1) << m.dataFile << ": the engine did not start";
        // front() is evaluated only when the check fails, since GoogleTest builds the message in
        // the failing branch; an empty list is therefore never read.
        EXPECT_TRUE(started->errors.empty()) << m.dataFile << ": " << started->errors.front();
        for (const auto& line : traces.lines())
            EXPECT_EQ(line.find("ioErrorHandler"), std::string::npos) << m.dataFile << ": " << line;
        for (const auto& medium : started->engine->config()->mediasManager->medias())
            EXPECT_TRUE(medium->isReady) << m.dataFile << ": " << medium->id << " did not load";
        for (const auto& font : engine::stylesTextesElement(*m.xml).select_nodes(".//police"))
            EXPECT_TRUE(started->engine->config()->context->runtime().services().fonts().isRegistered(font.node().text().get()))
                << m.dataFile << ": font " << font.node().text().get();
        // The engine is ended first and its application object then taken off its parent, so that
        // the next module does not start beside the remains of this one.
        started->engine->destroy();
        app->parent()->removeChild(app);
    }
}

} // namespace
