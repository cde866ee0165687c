/*
 * Checks what the engine's events and its error class carry and say about themselves. Events are
 * built directly, then cloned and printed, so the tests can compare kind, flags, payload and text.
 * The section-change test instead goes through a sprite: listeners are added step by step, and one
 * dispatch call must reach them in a fixed order. The error test builds errors through their
 * factory functions and compares whole messages, so a change of wording there has to be made here
 * as well.
 */
#include "engine/errors/GameEngineError.h"
#include "engine/events/EcranEvent.h"
#include "engine/events/GenericEvent.h"
#include "engine/events/SectionEvents.h"
#include "engine/typeargument/ModuleCallerParameter.h"

#include "platform/core/display/Sprite.h"

#include <gtest/gtest.h>

using engine::GenericEvent;

// clone() is cast back because the concrete class must survive; a clone of a base type would give
// a null pointer here. The data travels with the copy, yet toString() must not reveal it.
TEST(EcranEvent, CloneKeepsItsKindAndItsTextLeavesOutTheData) {
    engine::EcranEvent event(engine::EcranEvent::SELECT, "BT", platform::Value("secret"), true, false);
    auto copy = std::dynamic_pointer_cast<engine::EcranEvent>(event.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->toolType(), "BT");
    EXPECT_EQ(copy->data(), platform::Value("secret"));
    EXPECT_TRUE(copy->bubbles());
    EXPECT_NE(event.toString().find("EcranEvent"), std::string::npos);
    EXPECT_EQ(event.toString().find("secret"), std::string::npos);
}

TEST(GenericEvent, DefaultsCloneAndText) {
    GenericEvent plain(GenericEvent::SELECT, "BT_MUSIC");
    EXPECT_TRUE(plain.data().isNull());
    EXPECT_FALSE(plain.bubbles());
    EXPECT_FALSE(plain.cancelable());

    platform::Value data(platform::Record{{"n", 1}});
    GenericEvent event("x", "tool", data, true, true);
    auto copy = std::dynamic_pointer_cast<GenericEvent>(event.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type(), "x");
    EXPECT_EQ(copy->toolType(), "tool");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    // The very same record, not a copy.
    platform::Value shared = copy->data();
    // A Value holding a record refers to it rather than owning a copy. Writing n = 2 through the
    // clone's data must therefore turn the 1 in the original into 2.
    shared.asRecord().set("n", 2);
    EXPECT_EQ(data.asRecord().get("n"), platform::Value(2));

    std::string text = event.toString();
    for (const char* part : {"GenericEvent", "type=\"x\"", "toolType=\"tool\"", "bubbles=true", "cancelable=true", "eventPhase"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
}

TEST(SectionEvents, SentOnlyToListenersQuitThenEnter) {
    auto capsule = std::make_shared<platform::Sprite>();
    auto change = std::make_shared<engine::ModuleCallerParameter>();
    std::vector<std::string> got;
    // Adds one more handler on each call, even for a type already listened to. An event with two
    // handlers would put two entries in `got`.
    auto listen = [&](const std::string& type) {
        capsule->on(type, [&got, change](platform::Event& e) {
            // The cast to a reference throws std::bad_cast if the dispatched event is of another
            // class.
            auto& g = dynamic_cast<GenericEvent&>(e);
            EXPECT_EQ(g.toolType(), "");
            EXPECT_EQ(g.data().objectAs<engine::ModuleCallerParameter>(), change);
            got.push_back(e.type());
        });
    };

    EXPECT_EQ(engine::quitRubriqueEventType("REC", "122"), "QUIT_RUBRIQUE_REC122");
    EXPECT_EQ(engine::enterRubriqueEventType("GEN", "122"), "ENTER_RUBRIQUE_GEN122");

    listen("ENTER_RUBRIQUE_GEN122");
    // The section left comes first, then the section entered, then the suffix common to both event
    // types. Nothing listens for the quit type yet, so just the enter event is recorded.
    engine::dispatchSectionChange(*capsule, "REC", "GEN", "122", change);
    EXPECT_EQ(got, std::vector<std::string>{"ENTER_RUBRIQUE_GEN122"});

    got.clear();
    listen("QUIT_RUBRIQUE_REC122");
    engine::dispatchSectionChange(*capsule, "REC", "GEN", "122", change);
    // The vector comparison is sensitive to order: quit has to arrive before enter.
    EXPECT_EQ(got, (std::vector<std::string>{"QUIT_RUBRIQUE_REC122", "ENTER_RUBRIQUE_GEN122"}));

    got.clear();
    listen("QUIT_RUBRIQUE_GEN122");
    listen("ENTER_RUBRIQUE_GEN122");
    // Leaving and entering the same section counts as no change, so neither event arrives although
    // both types have listeners.
    engine::dispatchSectionChange(*capsule, "GEN", "GEN", "122", change);
    EXPECT_TRUE(got.empty());
}

TEST(GameEngineError, NameAndMessages) {
    auto e = engine::GameEngineError::configFileNotFound("cannot read \"x.xml\": no such file");
    // name() and what() are compared with EXPECT_STREQ because EXPECT_EQ on C strings would
    // compare addresses, not text.
    EXPECT_STREQ(e.name(), "GameEngineError");
    EXPECT_EQ(e.message(),
              "config file not found, check localConfig.xml or _config.APP.configXMLPath : cannot read \"x.xml\": no such file");
    EXPECT_EQ(engine::GameEngineError::moduleInfoNotFound("REC122_09").message(),
              "Could not find info of module REC122_09. Check the ressource info is available in xml of the project.");
    EXPECT_STREQ(engine::GameEngineError::textArgumentMissing().what(), "argument id or text should exist");
}
