/*
 * Checks, without starting a launcher, the rules that turn a request into a module id, decide
 * whether the menu shows and name the section events. Each test runs a table of cases through
 * plain functions, so a new rule is covered by adding a row.
 */
#include "engine/events/SectionEvents.h"
#include "launcher/LauncherModuleId.h"
#include "launcher/Module.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

namespace {

struct IdCase {
    const char* name;
    platform::Record request;
    platform::Record leaving; // identity of the module being left
    std::string projetNumStr;
    std::string id, codeRub;
};

// The module id rule under the launcher: the project number is the host's
// ("numMag"), never the module's own.
TEST(LauncherModuleId, CompletesRequestsFromTheModuleLeftAndTheHostProjectNumber) {
    platform::TraceCapture quiet;
    // The two identities share section and project and differ in number, so a result that wrongly
    // kept the number of the module left would show.
    const platform::Record rec03{{"id", "REC122_03"}, {"rubriqueCode", "REC"}, {"moduleNum", 3}};
    const platform::Record rec01{{"id", "REC122_01"}, {"rubriqueCode", "REC"}, {"moduleNum", 1}};
    // Section and number come from the request, the section falling back to the module left, and
    // the project always from the host. Leaving REC122_01 with numMod 2 under project 153 gives
    // REC153_02. An explicit id is taken whole, project included, and also decides codeRub:
    // GEN122_00 gives GEN even when REC was asked for.
    const std::vector<IdCase> cases{
        {"codeRub and numMod", {{"codeRub", "REC"}, {"numMod", 4}}, rec03, "122", "REC122_04", "REC"},
        {"numMod alone", {{"numMod", 0}}, rec03, "122", "REC122_00", "REC"},
        {"numMod from _01", {{"numMod", 2}}, rec01, "122", "REC122_02", "REC"},
        {"numMag 153 rewrites the project", {{"numMod", 2}}, rec01, "153", "REC153_02", "REC"},
        {"numMag 7 as three digits", {{"codeRub", "KIV"}, {"numMod", 0}}, rec01, "007", "KIV007_00", "KIV"},
        {"summary button", {{"codeRub", "KIV"}, {"numMod", 0}}, rec03, "153", "KIV153_00", "KIV"},
        {"quit button", {{"codeRub", "GEN"}, {"numMod", 0}}, rec03, "153", "GEN153_00", "GEN"},
        {"explicit id", {{"id", "GEN122_00"}}, rec01, "122", "GEN122_00", "GEN"},
        {"explicit id wins over codeRub", {{"id", "GEN122_00"}, {"codeRub", "REC"}}, rec01, "153", "GEN122_00", "GEN"},
        {"empty id is no id", {{"id", ""}, {"numMod", 5}}, rec01, "122", "REC122_05", "REC"},
        {"nothing left (first request)", {{"codeRub", "REC"}, {"numMod", 1}}, {}, "122", "REC122_01", "REC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, because completing a request fills in the object it is given.
        engine::ModuleCallerParameter request(c.request);
        launcher::completeLauncherRequest(request, c.leaving, c.projetNumStr);
        // An absent value becomes "?", which matches no expected id, so the comparison fails and
        // names the case instead of reading an empty optional.
        EXPECT_EQ(request.id.value_or("?"), c.id);
        EXPECT_EQ(request.codeRub.value_or("?"), c.codeRub);
        EXPECT_EQ(request.get("type").toText(), "swf");
        // An identity without an id stands for a first request: the from fields then stay unset,
        // with -1 as the module number.
        if (!c.leaving.get("id").isAbsent()) {
            EXPECT_EQ(request.fromId.value_or("?"), c.leaving.get("id").toText());
            EXPECT_EQ(request.fromCodeRub.value_or("?"), "REC");
            EXPECT_EQ(request.fromNumMod, static_cast<int>(c.leaving.get("moduleNum").toNumber(-9)));
        } else {
            EXPECT_FALSE(request.fromId);
            EXPECT_EQ(request.fromNumMod, -1);
        }
    }
}

TEST(LauncherModule, PadShowShowsTheMenuOnlyWhenAbsentOrExactlyTrue) {
    struct Case {
        bool given;
        const char* value;
        bool shows;
    };
    // Presence and value are separate because an empty attribute hides the menu while an absent
    // one shows it. The comparison is exact, so "TRUE" and "1" hide it too.
    const Case cases[] = {{false, "", true},     {true, "true", true}, {true, "false", false}, {true, "TRUE", false},
                          {true, "", false},     {true, "yes", false}, {true, "1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(launcher::Module::padShowOf(c.given, c.value), c.shows) << (c.given ? c.value : "(absent)");
}

// The names of the section events a change sends to the module left: its
// section code or the new one, and the project number of the module left.
TEST(LauncherSectionEvents, AreNamedByTheSectionAndTheLeavingModulesProjectNumber) {
    struct Case {
        const char* from;
        const char* to;
        const char* projet;
        const char* quit;
        const char* enter;
    };
    // The project number is handled as text: REC to KIV under "007" gives QUIT_RUBRIQUE_REC007 and
    // ENTER_RUBRIQUE_KIV007, leading zeros kept.
    const Case cases[] = {{"REC", "GEN", "122", "QUIT_RUBRIQUE_REC122", "ENTER_RUBRIQUE_GEN122"},
                          {"KIV", "REC", "153", "QUIT_RUBRIQUE_KIV153", "ENTER_RUBRIQUE_REC153"},
                          {"REC", "KIV", "007", "QUIT_RUBRIQUE_REC007", "ENTER_RUBRIQUE_KIV007"}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::quitRubriqueEventType(c.from, c.projet), c.quit);
        EXPECT_EQ(engine::enterRubriqueEventType(c.to, c.projet), c.enter);
    }
}

} // namespace
