/*
 * Checks how a module id is put together and how a partial change request is completed from the
 * active module. The table runs each request through the same steps: an active configuration is
 * built from an id, the request is completed against it, and every resulting field is compared.
 */
#include "engine/config/Config.h"
#include "hostforapp/ModuleIdRule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::ModuleCallerParameter;
using hostforapp::completeChangeRecord;
using platform::Record;

// Padding only fills up to two digits: 2 becomes 02, while 10 is left as it is.
TEST(ModuleIdRule, NumbersAreTwoDigitsOrMore) {
    EXPECT_EQ(hostforapp::moduleIdFor("REC", "122", 2), "REC122_02");
    EXPECT_EQ(hostforapp::moduleIdFor("REC", "122", 10), "REC122_10");
}

TEST(ModuleIdRule, ARequestIsCompletedFromTheActiveModule) {
    struct Case {
        const char* active;
        Record request;
        std::string id;
        std::optional<std::string> codeRub;
        int numMod;
    };
    // In the first row REC122_00 supplies REC and 122, and the requested number 1 completes them
    // to REC122_01.
    const Case cases[] = {
        {"REC122_00", Record{{"numMod", 1}}, "REC122_01", "REC", 1},
        {"REC122_05", Record{{"codeRub", "REC"}, {"numMod", 0}, {"label", "ATTENTE"}}, "REC122_00", "REC", 0},
        // An id is kept; its module number is not read from it.
        {"REC122_03", Record{{"id", "REC122_00"}}, "REC122_00", "REC", 0},
        {"REC122_02", Record{{"numMod", 10}}, "REC122_10", "REC", 10},
        {"REC122_02", Record{{"codeRub", "GEN"}, {"numMod", 0}}, "GEN122_00", "GEN", 0},
        // The project number is the active module's, whatever the host's own id.
        {"ABC777_04", Record{{"numMod", 5}}, "ABC777_05", "ABC", 5},
        {"REC122_01", Record{{"id", ""}, {"codeRub", ""}, {"numMod", 2}}, "REC122_02", "REC", 2},
    };
    for (const auto& c : cases) {
        // A new configuration for each row, so nothing carries over from the last active id.
        engine::Config active;
        active.applyModuleId(c.active);
        ModuleCallerParameter change(c.request);
        completeChangeRecord(change, active);
        EXPECT_EQ(change.id, c.id) << c.active;
        EXPECT_EQ(change.codeRub, c.codeRub) << c.active;
        EXPECT_EQ(change.numMod, c.numMod) << c.active;
        EXPECT_EQ(change.fromId, std::string(c.active));
        // Taking three characters works because every active id in the table begins with a
        // three-letter code.
        EXPECT_EQ(change.fromCodeRub, std::string(c.active).substr(0, 3));
        EXPECT_EQ(change.fromNumMod, static_cast<int>(active.moduleNum));
        EXPECT_EQ(change.get("type"), platform::Value("swf"));
        // Fields that the rule does not use must survive the completion unchanged.
        if (c.request.has("label")) {
            EXPECT_EQ(change.get("label"), platform::Value("ATTENTE"));
        }
    }
}
