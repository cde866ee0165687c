/*
 * Checks the record tied to a movie clip, from its creation on first request to its end with the
 * clip. Options given in bulk or one at a time go to typed slots when their key is known and to a
 * generic store otherwise.
 */
#include "engine/timelines/ClipAttachments.h"
#include "platform/core/display/MovieClip.h"

#include <gtest/gtest.h>

using engine::ClipAttachments;
using platform::Record;
using platform::Value;

TEST(ClipAttachments, MadeOnFirstUseAndKeptWithTheClip) {
    auto clip = std::make_shared<platform::MovieClip>();
    EXPECT_EQ(ClipAttachments::find(*clip), nullptr);
    auto record = ClipAttachments::of(*clip);
    EXPECT_EQ(ClipAttachments::of(*clip), record);
    EXPECT_EQ(ClipAttachments::find(*clip), record);
    // Once the local pointer is dropped, only the clip can keep the record alive, so the weak
    // pointer tells whether the two share one lifetime.
    std::weak_ptr<ClipAttachments> weak = record;
    record.reset();
    EXPECT_FALSE(weak.expired());
    clip.reset();
    EXPECT_TRUE(weak.expired());
}

TEST(ClipAttachments, OptionsLandInTypedSlotsOrAsModuleData) {
    auto clip = std::make_shared<platform::MovieClip>();
    auto a = ClipAttachments::of(*clip);
    std::vector<std::string> calls;
    a->assign(Record{{"clickMode", "onDown"},
                     {"pressFrame", "E3"},
                     {"preventRoll", false},
                     {"changePos", false},
                     {"mc", Value(clip)},
                     {"onPress", Value(platform::Function([&](const platform::List& args) {
                          // A handler gets a single argument, a record whose "mc" entry is the
                          // clip passed to call().
                          const auto mc = args.at(0).asRecord().get("mc").objectAs<platform::MovieClip>();
                          calls.push_back(mc == clip ? "onPress(clip)" : "onPress(other)");
                          return Value();
                      }))},
                     {"pNum", 4},
                     {"pSonRoll", "B_ROLL"}});
    EXPECT_EQ(a->clickMode, "onDown");
    EXPECT_EQ(a->pressFrame, "E3");
    EXPECT_FALSE(a->rollOverFrame.has_value());
    // present although false: preventRoll counts by presence
    EXPECT_FALSE(a->preventRoll.isAbsent());
    // Never given, so absent, while changePos below was given as false and keeps that value.
    EXPECT_TRUE(a->changeDepth.isAbsent());
    EXPECT_EQ(a->changePos, Value(false));
    EXPECT_EQ(a->mc.lock(), clip);
    EXPECT_EQ(a->get("pNum"), Value(4));
    EXPECT_EQ(a->get("pSonRoll"), Value("B_ROLL"));
    EXPECT_TRUE(a->get("clickMode").isAbsent()) << "known slots are not module data";

    ClipAttachments::call(a->onPress, clip);
    ClipAttachments::call(a->onRollOver, clip); // absent: nothing
    EXPECT_EQ(calls, std::vector<std::string>{"onPress(clip)"});

    // Setting null or an absent value empties a slot. The handler, the optional string and the
    // module data each return to their unset state.
    a->set("onPress", Value::null());
    a->set("pressFrame", Value());
    a->set("pNum", Value());
    EXPECT_FALSE(a->onPress);
    EXPECT_FALSE(a->pressFrame.has_value());
    EXPECT_TRUE(a->get("pNum").isAbsent());
}
