/*
 * Spoils one detail of a module's content and checks that start() refuses it with an error telling
 * what is missing. The callback given to startModule() edits the files before the capsule is
 * started; startError() then starts it and returns the error's text for the test to search.
 */
#include "ModuleTestSupport.h"

#include "modules/REC_00.h"
#include "modules/REC_02.h"

namespace {

namespace fs = std::filesystem;

// The error of `start`, or "" when it starts.
template <class Capsule>
std::string startError(Capsule& capsule) {
    // Any other exception passes through and fails the test in gtest. An empty result fails it
    // too, as none of the searched texts is found in "".
    try {
        capsule.start();
    } catch (const engine::GameEngineError& e) {
        return e.what();
    }
    return "";
}

using BrokenTitle = moduletest::ModuleTest<modules::REC_00>;
using BrokenChapter = moduletest::ModuleTest<modules::REC_02>;

TEST_F(BrokenTitle, AMovieWithoutTheIntroHolderIsRefusedByName) {
    startModule("REC122_00", {}, [](const fs::path& module) {
        // The clip stays in the movie under another name, so only the lookup by name can fail.
        rewrite(module / "A_REC122_00/A_REC122_00.movie", R"(<place name="INTRO")", R"(<place name="OTHER")");
    });
    const auto error = startError(*capsule);
    EXPECT_NE(error.find("A_REC122_00/A_REC122_00.movie"), std::string::npos) << error;
    EXPECT_NE(error.find("main.INTRO"), std::string::npos) << error;
}

TEST_F(BrokenChapter, AMenuWithoutItsPauseButtonIsRefusedByName) {
    startModule("REC122_02", {}, [](const fs::path& module) {
        rewrite(module / "A_REC122_02/MENU_REC.movie", R"(name="BT_PAUSE")", R"(name="BT_OTHER")");
    });
    const auto error = startError(*capsule);
    EXPECT_NE(error.find("MENU.BT_PAUSE"), std::string::npos) << error;
}

TEST_F(BrokenChapter, AMainClipWithoutLabelsIsRefusedByName) {
    startModule("REC122_02", {}, [](const fs::path& module) {
        // Name and frame must both match the movie's text, since each label is removed by
        // replacing its exact element with nothing.
        const std::pair<const char*, int> labels[] = {{"_00", 1}, {"WAIT_DEPART", 20}, {"PLAY_01", 30}, {"_02", 40}, {"_01", 50}};
        for (const auto& [label, frame] : labels)
            rewrite(module / "A_REC122_02/A_REC122_02.movie",
                    std::string("<label name=\"") + label + "\" frame=\"" + std::to_string(frame) + "\"/>", "");
    });
    const auto error = startError(*capsule);
    EXPECT_NE(error.find("has no frame label"), std::string::npos) << error;
}

} // namespace
