/*
 * Builds request objects from loosely typed records and from XML, then reads back their typed
 * fields. Noise and comment objects refuse keys they don't know, while caller parameters keep them
 * as further values. Values convert on the way in, and toRecord turns an object back into a record
 * that leaves unset fields absent.
 */
#include "engine/errors/GameEngineError.h"
#include "engine/typeargument/CommentObject.h"
#include "engine/typeargument/ModuleCallerParameter.h"
#include "engine/typeargument/NoiseObject.h"

#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

using namespace engine;
using platform::Record;
using platform::Value;

TEST(NoiseObject, FieldsFromARecord) {
    int calls = 0;
    NoiseObject noise(Record{{"code", "B_PAS"}, {"loops", 100}});
    EXPECT_EQ(noise.code, "B_PAS");
    EXPECT_EQ(noise.loops, 100);
    EXPECT_FALSE(noise.callback);
    EXPECT_FALSE(noise.id);

    // Numeric text is converted, so "2" becomes 2 loops.
    NoiseObject withCallback(Record{{"code", "B_PAS"}, {"loops", "2"},
                                    {"callback", platform::Function([&](const platform::List&) { ++calls; return Value(); })}});
    EXPECT_EQ(withCallback.loops, 2);
    ASSERT_TRUE(withCallback.callback);
    withCallback.callback();
    EXPECT_EQ(calls, 1);

    // Round trip through an option record.
    Record r = withCallback.toRecord();
    EXPECT_EQ(r.get("code"), Value("B_PAS"));
    EXPECT_TRUE(r.get("id").isAbsent());
    // The callback travels through the record as a value, so calling the copy raises the same
    // counter to 2.
    NoiseObject again(r);
    again.callback();
    EXPECT_EQ(calls, 2);
}

// The message must contain the offending key. The first row's zapBlock is refused here although a
// CommentObject accepts it; the last has a known key with a value of the wrong type.
TEST(NoiseObject, UnknownOrMistypedKeysAreRefused) {
    struct Case { Record values; const char* named; };
    const Case cases[] = {
        {Record{{"code", "B_PAS"}, {"zapBlock", "NOZAP_NOBLOCK"}}, "zapBlock"},
        {Record{{"volume", 1}}, "volume"},
        {Record{{"callback", "not a function"}}, "callback"},
    };
    for (const auto& c : cases) {
        try {
            NoiseObject n(c.values);
            // FAIL returns from the test function, so the first accepted record ends the test and
            // the remaining rows are not tried.
            FAIL() << "accepted " << c.named;
        } catch (const GameEngineError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

TEST(CommentObject, ZapBlock) {
    CommentObject plain(Record{{"code", "00"}});
    EXPECT_EQ(plain.code, "00");
    EXPECT_FALSE(plain.zapBlock);
    EXPECT_EQ(plain.loops, 0);
    EXPECT_TRUE(plain.skippable());

    CommentObject fixed(Record{{"code", "JEU_01"}, {"zapBlock", "NOZAP_NOBLOCK"}});
    EXPECT_EQ(fixed.zapBlock, "NOZAP_NOBLOCK");
    // An unset zapBlock leaves the comment skippable; this value makes it not skippable.
    EXPECT_FALSE(fixed.skippable());
    EXPECT_EQ(fixed.toRecord().get("zapBlock"), Value("NOZAP_NOBLOCK"));

    EXPECT_THROW(CommentObject(Record{{"label", "x"}}), GameEngineError);
    // A comment can go where a noise is asked for.
    NoiseObject& asNoise = fixed;
    // Through the base reference the lookup still finds the field that only the comment has.
    EXPECT_EQ(asNoise.member("zapBlock"), Value("NOZAP_NOBLOCK"));
}

TEST(ModuleCallerParameter, FieldsFurtherValuesAndDefaults) {
    ModuleCallerParameter empty;
    EXPECT_FALSE(empty.id);
    EXPECT_FALSE(empty.codeRub);
    EXPECT_EQ(empty.numMod, 0);
    EXPECT_FALSE(empty.fromId);
    EXPECT_FALSE(empty.fromCodeRub);
    // The default is -1 rather than 0, so an origin that was never given differs from module
    // number 0.
    EXPECT_EQ(empty.fromNumMod, -1);
    EXPECT_TRUE(empty.further().empty());

    platform::TraceCapture trace;
    ModuleCallerParameter request(Record{{"codeRub", "REC"}, {"numMod", "2"}, {"label", "ATTENTE"}});
    EXPECT_TRUE(trace.contains("ModuleCallerParameter"));
    EXPECT_FALSE(request.id);
    EXPECT_EQ(request.codeRub, "REC");
    EXPECT_EQ(request.numMod, 2);
    EXPECT_EQ(request.fromNumMod, -1);
    // label matches no field, so it is kept as a further value and read by name; a key never
    // given, such as type, reads as absent.
    EXPECT_EQ(request.get("label"), Value("ATTENTE"));
    EXPECT_TRUE(request.get("type").isAbsent());

    // Fractions are cut toward zero: 4.7 gives 4, and -2.2 gives -2 where rounding down would give
    // -3.
    ModuleCallerParameter cut(Record{{"numMod", 4.7}, {"fromNumMod", -2.2}});
    EXPECT_EQ(cut.numMod, 4);
    EXPECT_EQ(cut.fromNumMod, -2);
}

TEST(ModuleCallerParameter, CancelledOnlyByExactlyTrue) {
    struct Case { Value annulation; bool cancelled; };
    const Case cases[] = {{Value(), false}, {Value(true), true}, {Value(false), false}, {Value("true"), false}, {Value(1), false}};
    for (const auto& c : cases) {
        ModuleCallerParameter p;
        // The first row leaves the key unset, which is the case of a request nobody touched. Only
        // the boolean true cancels; the text "true" and the number 1 do not.
        if (!c.annulation.isAbsent()) p.set("ANNULATION", c.annulation);
        EXPECT_EQ(p.cancelled(), c.cancelled) << c.annulation.toText();
    }
}

TEST(ModuleCallerParameter, RecordAndElementForms) {
    ModuleCallerParameter p(Record{{"id", "REC122_02"}, {"numMod", 2}, {"CallerParameters", Record{{"k", "v"}}}});
    // Fields assigned after construction appear in the record too, because toRecord reads the
    // current fields.
    p.fromId = "REC122_01";
    p.fromNumMod = 1;
    Record r = p.toRecord();
    EXPECT_EQ(r.get("id"), Value("REC122_02"));
    EXPECT_EQ(r.get("fromId"), Value("REC122_01"));
    EXPECT_EQ(r.get("fromNumMod"), Value(1));
    EXPECT_TRUE(r.get("codeRub").isAbsent());
    EXPECT_EQ(r.get("CallerParameters").asRecord().get("k"), Value("v"));

    pugi::xml_document doc;
    doc.load_string(R"(<Config><Param nom="numMod" valeur="3"/><Param nom="id" valeur="GEN153_00"/><Param nom="x" valeur="1"/></Config>)");
    // Each Param gives a key in nom and its text in valeur. numMod is converted to the number 3,
    // while x, which is no field, stays the text "1".
    ModuleCallerParameter fromXml(doc.document_element());
    EXPECT_EQ(fromXml.numMod, 3);
    EXPECT_EQ(fromXml.id, "GEN153_00");
    EXPECT_EQ(fromXml.get("x"), Value("1"));
}
